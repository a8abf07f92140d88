#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// An upright capsule that is moved by hand and stopped by solid colliders. It rests a hair above the floor.
class CharacterController final : public CapsuleCollider {
public:
    static void Describe(Type<CharacterController>& type);

    /// Moves the node, sliding along walls and climbing ramps and low steps without losing ground. No contact is
    /// delivered inside the call. A zero move, or one while disabled, changes nothing.
    void Move(Vec3 motion);

    /// Whether the last move was stopped from below.
    bool isGrounded() const { return grounded; }

    /// Switched off, the controller raises no trigger contacts of its own. `Move` still collides.
    bool detectCollisions() const { return detecting; }
    void setDetectCollisions(bool detect) { detecting = detect; }

private:
    std::vector<Shape> nearby;  // Kept between moves to spare an allocation.
    bool grounded = false;
    bool detecting = true;
};

}  // namespace engine

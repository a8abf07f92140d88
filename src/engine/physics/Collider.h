#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

/// A shape on a node: solid, or a trigger that things pass through.
///
/// Contacts are found for sensors only: a `CharacterController`, every collider at or under its node, and any collider
/// authored with `sensor: true`. A sensor and another collider, one of them a trigger, get `TriggerEntered` and
/// `TriggerExited` on all their nodes' components. Sensors never meet each other, and disabling raises no exit.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    bool isTrigger() const { return trigger; }
    Vec3 center() const { return localCenter; }
    void setCenter(Vec3 center);

    /// These two are current straight after a move, and also on an inactive node.
    virtual Shape shape() const = 0;
    Bounds bounds() const { return BoundsOf(shape()); }

protected:
    void Enabled() override;
    void Disabled() override;
    void Moved() override;

private:
    friend class CharacterController;
    friend class PhysicsWorld;

    Vec3 localCenter = kZero;
    bool trigger = false;
    bool sensor = false;
    int entry = -1;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 size() const { return localSize; }
    void setSize(Vec3 size);
    Shape shape() const override;

private:
    Vec3 localSize = kOne;
};

/// Stands along its node's y axis. The height includes both caps; one under two radii makes a sphere.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    double radius() const { return localRadius; }
    double height() const { return localHeight; }
    void setHeight(double height);
    Shape shape() const override;

private:
    double localRadius = 0.5;
    double localHeight = 0;
};

}  // namespace engine

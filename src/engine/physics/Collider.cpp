/*
 * Connects colliders on nodes with the physics world and works out their shapes in world space.
 * Enabling files a collider, disabling takes it out, and a move or a change of centre, size or
 * height marks the filed shape as out of date. The shape itself is computed from the node at each
 * call, so it needs no entry in the world.
 */
#include "engine/physics/Collider.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Type.h"

namespace engine {

ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(CapsuleCollider);

void Collider::Describe(Type<Collider>& type) {
    type.Field("center", &Collider::localCenter)
        .Field("trigger", &Collider::trigger)
        .Field("sensor", &Collider::sensor);
}

void Collider::setCenter(Vec3 center) {
    localCenter = center;
    Moved();
}

void Collider::Enabled() { PhysicsWorld::Instance().Add(*this, sensor || node().GetInParents<CharacterController>()); }

void Collider::Disabled() { PhysicsWorld::Instance().Remove(*this); }

void Collider::Moved() {
    // The entry is -1 while the collider isn't filed, and must not be used as an index then.
    // Adding it marks it stale anyway.
    if (entry >= 0) PhysicsWorld::Instance().MarkStale(*this);
}

void BoxCollider::Describe(Type<BoxCollider>& type) { type.Base<Collider>().Field("size", &BoxCollider::localSize); }

void BoxCollider::setSize(Vec3 size) {
    localSize = size;
    Moved();
}

Shape BoxCollider::shape() const {
    return OrientedBox{node().ToWorld(center()), glm::mat3_cast(node().rotation()),
                       glm::abs(localSize * node().worldScale()) / 2.0};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>().Field("radius", &CapsuleCollider::localRadius).Field("height", &CapsuleCollider::localHeight);
}

void CapsuleCollider::setHeight(double height) {
    localHeight = height;
    Moved();
}

Shape CapsuleCollider::shape() const {
    const Affine& world = node().world();
    // A capsule stays round under uneven scale, so the wider of the two level directions decides.
    const double radius = localRadius * std::max(glm::length(world.basis[0]), glm::length(world.basis[2]));
    // Height 2 and radius 0.5 leave 0.5 on each side of the middle. Height 0 would go negative,
    // and is held at 0 to make a sphere.
    const double halfSegment = std::max(localHeight * glm::length(world.basis[1]) / 2 - radius, 0.0);
    const Vec3 reach = Normalized(world.basis[1]) * halfSegment;
    const Vec3 middle = world * center();
    return Capsule{middle - reach, middle + reach, radius};
}

}  // namespace engine

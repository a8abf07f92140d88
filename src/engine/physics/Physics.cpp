/*
 * Answers queries by letting the physics world pick candidates by bounds; the downward ray then
 * sweeps a capsule of no radius against each solid, while the overlap query takes the candidates
 * as they are.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::optional<RayHit> Physics::RayDown(Vec3 origin, double maxDistance) {
    constexpr double kHeadStart = 0.01;  // So that a ray from a point on the floor hits that floor.
    const Vec3 start = origin + kUp * kHeadStart;
    std::optional<RayHit> nearest;
    const Bounds column{{origin.x, origin.y - maxDistance, origin.z}, start};
    PhysicsWorld::Instance().ForEachNear(column, [&](Collider& collider, const Shape& shape) {
        if (collider.isTrigger()) return;
        // Ends the ray just below this shape's lowest point, which keeps the sweep finite even
        // when the distance allowed is infinite.
        const double length = start.y - BoundsOf(shape).min.y + kHeadStart;
        const std::optional<SweepHit> hit = Sweep({start, start, 0}, -kUp * length, shape);
        if (!hit) return;
        // Measured from the origin, not the raised start, so a floor hit within the head start
        // counts as distance 0.
        const double distance = std::max(origin.y - hit->contact.point.y, 0.0);
        if (distance <= (nearest ? nearest->distance : maxDistance)) nearest = {collider, hit->contact.point, distance};
    });
    return nearest;
}

std::vector<Ref<Collider>> Physics::Overlapping(const Bounds& region) {
    std::vector<Ref<Collider>> found;
    PhysicsWorld::Instance().ForEachNear(region,
                                         [&found](Collider& collider, const Shape&) { found.push_back(collider); });
    return found;
}

}  // namespace engine

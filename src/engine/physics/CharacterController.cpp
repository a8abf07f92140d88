#include "engine/physics/CharacterController.h"

#include <glm/common.hpp>

#include <span>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

/// The gap kept from everything solid.
constexpr double kSkin = 0.05;
/// The y of the steepest normal that counts as floor: about 50 degrees of slope.
constexpr double kFloorNormal = 0.64;
constexpr double kHighestStep = 1;
/// How far down a level move feels for the floor.
constexpr double kFloorProbe = 1e-3;
constexpr int kMostSlides = 6;

Vec3 Level(Vec3 v) { return {v.x, 0, v.z}; }

/// One move of a capsule among the solids around it.
class Mover {
public:
    Mover(Capsule start, std::span<const Shape> solids) : start(start), solids(solids) {}

    /// Lifts a capsule that was placed partly inside the floor.
    void Surface() {
        for (const Shape& solid : solids) {
            const Separation now = Separate(capsule(), solid);
            const bool sunk = now.gap < -kSkin / 2 && (now.normal == kZero || now.normal.y >= kFloorNormal);
            if (!sunk) continue;
            const Vec3 lift = kUp * (start.to.y - start.from.y + 2 * start.radius) / 2.0;
            const std::optional<SweepHit> hit = Sweep(capsule(lift), -lift, solid);
            if (hit && hit->time > 0) moved += lift * (1 - hit->time);
        }
    }

    void Rise(double height) { Advance(kUp * height); }

    void Walk(Vec3 stride) {
        for (int slide = 0; slide < kMostSlides && stride != kZero; ++slide) {
            const std::optional<SweepHit> hit = Advance(stride);
            if (!hit) return;
            stride = Deflect(Level(stride) * (1 - hit->time), hit->contact);
        }
    }

    /// Tells whether a floor stopped it.
    bool Drop(double depth) {
        for (int slide = 0; slide < kMostSlides; ++slide) {
            const std::optional<SweepHit> hit = Advance(-kUp * depth);
            if (!hit) return false;
            const Vec3 normal = hit->contact.normal;
            if (normal.y >= kFloorNormal) return true;
            // Too steep to stand on: shift aside by what the rest of the drop needs, and fall on.
            depth *= 1 - hit->time;
            Advance(Normalized(Level(normal)) * std::min(depth * normal.y / glm::length(Level(normal)), start.radius));
        }
        return false;
    }

    Vec3 moved = kZero;

private:
    Capsule capsule(Vec3 further = kZero) const {
        return {start.from + moved + further, start.to + moved + further, start.radius};
    }

    /// Goes as far as the first solid allows.
    std::optional<SweepHit> Advance(Vec3 motion) {
        std::optional<SweepHit> first;
        for (const Shape& solid : solids) {
            const std::optional<SweepHit> hit = Sweep(capsule(), motion, solid);
            if (hit && (!first || hit->time < first->time)) first = hit;
        }
        moved += motion * (first ? first->time : 1);
        return first;
    }

    /// What is left of a level stride after a contact: all of it up a ramp or a step, and its slide along a wall.
    Vec3 Deflect(Vec3 stride, const Separation& contact) {
        if (contact.normal.y >= kFloorNormal)
            return stride - kUp * (glm::dot(stride, contact.normal) / contact.normal.y);
        const double step = contact.point.y - (capsule().from.y - start.radius);
        if (contact.normal.y > 0 && step <= kHighestStep) {
            Rise(step);
            return stride;
        }
        const Vec3 wall = Normalized(Level(contact.normal));
        return stride - wall * glm::dot(stride, wall);
    }

    Capsule start;
    std::span<const Shape> solids;
};

}  // namespace

ENGINE_COMPONENT(CharacterController);

void CharacterController::Describe(Type<CharacterController>& type) { type.Base<CapsuleCollider>(); }

void CharacterController::Move(Vec3 motion) {
    if (motion == kZero || !activeAndEnabled() || !std::isfinite(glm::length(motion))) return;
    Capsule body = std::get<Capsule>(shape());
    body.radius += kSkin;

    Bounds reach = BoundsOf(body);
    const double leeway = 2 * glm::length(Level(motion)) + height();
    reach = {reach.min + glm::min(motion, kZero) - leeway, reach.max + glm::max(motion, kZero) + leeway};
    nearby.clear();
    PhysicsWorld::Instance().ForEachNear(reach, [this](Collider& other, const Shape& form) {
        if (!other.isTrigger()) nearby.push_back(form);
    });

    Mover mover{body, nearby};
    mover.Surface();
    if (motion.y > 0) mover.Rise(motion.y);
    const double heightBefore = mover.moved.y;
    mover.Walk(Level(motion));
    // Coming down by what was climbed keeps it from being thrown off the top of a ramp.
    const double climbed = mover.moved.y - heightBefore;
    grounded = motion.y <= 0 && mover.Drop(climbed + (motion.y < 0 ? -motion.y : kFloorProbe));
    node().setPosition(node().position() + mover.moved);
}

}  // namespace engine

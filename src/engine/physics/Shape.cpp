/*
 * Computes bounds, gaps and times of first contact for capsules and oriented boxes. Capsules are
 * treated as segments with a radius: the closest points of segment and shape give a gap and a
 * normal, and a sweep steps forward by that gap until it touches. Two boxes are compared on their
 * separating axes instead, which gives a time but no contact point. Times are fractions of the
 * motion, from 0 to 1.
 */
#include "engine/physics/Shape.h"

#include <glm/common.hpp>

namespace engine {
namespace {

/// Gaps up to this count as contact.
constexpr double kTouching = 1e-5;
constexpr double kTiny = 1e-9;

struct ClosestPair {
    Vec3 onSegment;
    Vec3 onShape;
};

// Projects the point onto the segment: on one of length 4, a point 1 along it gives 4 / 16 = 0.25.
// A sphere or a ray has no length to divide by, so its single point is the answer.
Vec3 ClosestOnSegment(Vec3 point, const Capsule& segment) {
    const Vec3 along = segment.to - segment.from;
    const double squaredLength = glm::dot(along, along);
    if (squaredLength < kTiny) return segment.from;
    return Lerp(segment.from, segment.to, glm::dot(point - segment.from, along) / squaredLength);
}

// Starts from where the two endless lines come closest, then projects that point onto b, onto a
// and onto b again to bring it within both segments. Parallel lines have no such place, so the
// search starts at the beginning of a.
ClosestPair Closest(const Capsule& a, const Capsule& b) {
    const Vec3 alongA = a.to - a.from;
    const Vec3 alongB = b.to - b.from;
    const Vec3 across = glm::cross(alongA, alongB);
    const double skew = glm::dot(across, across);
    const double t = skew < kTiny ? 0 : glm::dot(glm::cross(b.from - a.from, alongB), across) / skew;
    const Vec3 onB = ClosestOnSegment(Lerp(a.from, a.to, t), b);
    const Vec3 onA = ClosestOnSegment(onB, a);
    return {onA, ClosestOnSegment(onA, b)};
}

/// Along the segment, the slope of the squared distance to a box rises in straight pieces that join where the
/// segment crosses the plane of a face. The closest point is where that slope passes zero.
double ClosestTime(Vec3 start, Vec3 along, Vec3 extents) {
    const auto slopeAt = [&](double t) {
        const Vec3 point = start + along * t;
        // Half the true slope, which is enough to find its sign and its zero. Inside the box it is
        // 0.
        return glm::dot(point - glm::clamp(point, -extents, extents), along);
    };
    double low = 0;
    double high = 1;
    // The distance doesn't shrink from the start on, so the start is closest. The next line is the
    // same case for the end.
    if (slopeAt(low) >= 0) return low;
    if (slopeAt(high) <= 0) return high;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) continue;
        for (const double face : {-extents[axis], extents[axis]}) {
            const double joint = (face - start[axis]) / along[axis];
            // The slope stays negative at the low end and not negative at the high end, so the two
            // never meet and the interpolation below has a difference to divide by.
            if (joint > low && joint < high) (slopeAt(joint) < 0 ? low : high) = joint;
        }
    }
    // No face is crossed between the two ends any more, so the slope is straight there. Slopes of
    // -3 at 0.2 and 1 at 0.6 put the zero at 0.5.
    return Lerp(low, high, InverseLerp(slopeAt(low), slopeAt(high), 0));
}

ClosestPair Closest(const Capsule& segment, const OrientedBox& box) {
    // A vector times the matrix is multiplied by its transpose, which for a rotation is the
    // inverse. This brings the segment into the box's own axes.
    const Vec3 start = (segment.from - box.center) * box.axes;
    const Vec3 along = (segment.to - segment.from) * box.axes;
    const Vec3 point = start + along * ClosestTime(start, along, box.extents);
    return {box.center + box.axes * point, box.center + box.axes * glm::clamp(point, -box.extents, box.extents)};
}

// Half the length of the box's shadow on a direction. A cube with extents of 1, turned 45 degrees
// about y, reaches about 1.41 along x.
double ReachAlong(const OrientedBox& box, Vec3 direction) {
    return glm::dot(glm::abs(direction * box.axes), box.extents);
}

/// Two boxes touch while their shadows overlap on every axis that could separate them.
std::optional<double> FirstTouchOfBoxes(const OrientedBox& mover, Vec3 motion, const OrientedBox& box) {
    // The span of the motion during which all axes tested so far overlap. Each axis can only
    // shrink it, and boxes that overlap from the outset keep 0.
    double first = 0;
    double last = 1;
    const auto narrow = [&](Vec3 axis) {
        const double reach = ReachAlong(mover, axis) + ReachAlong(box, axis) + kTiny;
        const double offset = glm::dot(box.center - mover.center, axis);
        const double speed = glm::dot(motion, axis);
        // Without movement along the axis, shadows that are apart stay apart, and -1 empties the
        // span. Parallel edges give a zero axis, where offset and speed are both 0 and nothing is
        // ruled out.
        if (std::abs(speed) < kTiny) {
            if (std::abs(offset) > reach) last = -1;
            return;
        }
        // With an offset of 10, a speed of 20 and a reach of 2, the shadows overlap from 0.4 to
        // 0.6.
        first = std::max(first, offset / speed - reach / std::abs(speed));
        last = std::min(last, offset / speed + reach / std::abs(speed));
    };
    for (int i = 0; i < 3; ++i) {
        narrow(mover.axes[i]);
        narrow(box.axes[i]);
        for (int j = 0; j < 3; ++j) narrow(glm::cross(mover.axes[i], box.axes[j]));
    }
    return first <= last ? std::optional(first) : std::nullopt;
}

std::optional<double> FirstTouchOfCapsule(const Capsule& capsule, Vec3 motion, const Shape& shape) {
    // The sweep reports nothing for a capsule that rests or moves away, even when it already
    // touches, so that case is settled first.
    if (Separate(capsule, shape).gap <= kTouching) return 0;
    const std::optional<SweepHit> hit = Sweep(capsule, motion, shape);
    return hit ? std::optional(hit->time) : std::nullopt;
}

}  // namespace

Bounds BoundsOf(const Shape& shape) {
    if (const auto* capsule = std::get_if<Capsule>(&shape)) {
        return {glm::min(capsule->from, capsule->to) - capsule->radius,
                glm::max(capsule->from, capsule->to) + capsule->radius};
    }
    const auto& box = std::get<OrientedBox>(shape);
    const Vec3 reach{ReachAlong(box, kRight), ReachAlong(box, kUp), ReachAlong(box, kForward)};
    return {box.center - reach, box.center + reach};
}

Shape Shifted(Shape shape, Vec3 offset) {
    if (auto* capsule = std::get_if<Capsule>(&shape)) {
        capsule->from += offset;
        capsule->to += offset;
    } else {
        std::get<OrientedBox>(shape).center += offset;
    }
    return shape;
}

// The normal points from the shape to the capsule, and a negative gap is the depth of overlap.
// When the capsule's segment meets the box or the other segment there is no direction, and the
// normal is zero.
Separation Separate(const Capsule& capsule, const Shape& shape) {
    const auto* other = std::get_if<Capsule>(&shape);
    const ClosestPair pair = other ? Closest(capsule, *other) : Closest(capsule, std::get<OrientedBox>(shape));
    const double otherRadius = other ? other->radius : 0;
    const double distance = glm::distance(pair.onSegment, pair.onShape);
    const Vec3 normal = distance > kTiny ? (pair.onSegment - pair.onShape) / distance : kZero;
    return {distance - capsule.radius - otherRadius, normal, pair.onShape + normal * otherRadius};
}

// Between convex shapes the gap never closes faster than it does now, so advancing by it can't overshoot.
std::optional<SweepHit> Sweep(const Capsule& capsule, Vec3 motion, const Shape& shape) {
    // If the steps run out, the place reached so far is returned as a hit, which errs towards
    // stopping early.
    constexpr int kMostSteps = 40;
    constexpr double kGrazing = 1e-6;
    // Scales with the motion, so that what counts as grazing depends on the angle. The lower limit
    // makes a zero motion miss and keeps the division below from blowing up.
    const double slowest = std::max(kGrazing * glm::length(motion), kTiny);
    SweepHit hit;
    for (int step = 0; step < kMostSteps; ++step) {
        const Vec3 moved = motion * hit.time;
        hit.contact = Separate({capsule.from + moved, capsule.to + moved, capsule.radius}, shape);
        const double closing = -glm::dot(hit.contact.normal, motion);
        // Tested before the gap, so a capsule that touches a wall can still slide along it or
        // leave it. A zero normal ends here too.
        if (closing < slowest) return std::nullopt;
        if (hit.contact.gap <= kTouching) break;
        // Stopping a little short keeps the normal defined for a ray, which has no radius.
        hit.time += (hit.contact.gap - kTouching / 2) / closing;
        if (hit.time > 1) return std::nullopt;
    }
    return hit;
}

std::optional<double> FirstTouch(const Shape& mover, Vec3 motion, const Shape& shape) {
    if (const auto* capsule = std::get_if<Capsule>(&mover)) return FirstTouchOfCapsule(*capsule, motion, shape);
    // A box moving towards a capsule meets it at the same time as the capsule moving the opposite
    // way towards the box.
    if (const auto* capsule = std::get_if<Capsule>(&shape)) return FirstTouchOfCapsule(*capsule, -motion, mover);
    return FirstTouchOfBoxes(std::get<OrientedBox>(mover), motion, std::get<OrientedBox>(shape));
}

}  // namespace engine

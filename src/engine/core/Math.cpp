/*
 * Helpers for numbers, vectors and rotations that give degenerate input, such as equal ends or a
 * zero vector, a plain result where a division would yield NaN. `FromEuler` and `ToEuler` are a
 * pair and must agree on the order of turns. The rotation code reads a matrix's columns as the
 * turned x, y and z axes.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include <limits>

namespace engine {
namespace {

constexpr double kTiny = 1e-12;

}  // namespace

Quat Slerp(Quat from, Quat to, double t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

double SmoothStep(double from, double to, double t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

double InverseLerp(double from, double to, double value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

double MoveTowards(double from, double to, double maxStep) {
    // A target within reach is returned itself, so repeated steps land on it exactly: from 0 to 10
    // by 4 goes 4, 8, 10.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, double maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

double SmoothDamp(double value, double target, double& speed, double smoothTime, double deltaTime) {
    constexpr double kShortestTime = 1e-4;
    if (deltaTime <= 0) return value;

    // The floor on the time keeps the frequency finite. What follows is the exact solution of the
    // spring over the step, so a long step doesn't make it blow up.
    const double frequency = 2 / std::max(smoothTime, kShortestTime);
    const double decay = std::exp(-frequency * deltaTime);
    const double gap = value - target;
    const double drift = (speed + frequency * gap) * deltaTime;
    const double nextGap = (gap + drift) * decay;
    // The gap changed sign, so the value passed the target: it stops there, with its speed
    // cleared.
    const bool overshot = gap * nextGap < 0;
    speed = overshot ? 0 : (speed - frequency * drift) * decay;
    return overshot ? target : target + nextGap;
}

double Repeat(double value, double length) {
    // `floor` rounds down for negative values as well, so -30 in 360 gives 330. The clamp catches
    // rounding that lands just outside.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or a double beyond the range of int is undefined, so both are dealt with before
    // the cast.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

Vec3 Normalized(Vec3 v) {
    const double length = glm::length(v);
    return length > kTiny ? v / length : kZero;
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor acts first. Another order would no longer match what `ToEuler` takes
    // apart.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(rotation);
    // Rounding can push the sine slightly past 1, where `asin` would give NaN.
    const double sinPitch = Clamp(-axes[2].y, -1, 1);
    // Looking straight up or down, yaw and roll turn about the same line and can't be told apart,
    // so yaw takes the whole turn and roll is 0.
    const bool straightUpOrDown = std::abs(sinPitch) > 1 - kTiny;
    const double yaw = straightUpOrDown ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const double roll = straightUpOrDown ? 0 : std::atan2(axes[0].y, axes[1].y);
    // A tiny negative angle would otherwise wrap to almost 360.
    const auto wrapped = [](double radians) { return std::abs(radians) < kTiny ? 0 : Repeat(Degrees(radians), 360); };
    return {wrapped(std::asin(sinPitch)), wrapped(yaw), wrapped(roll)};
}

Quat AngleAxis(double degrees, Vec3 axis) {
    return axis == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` runs along `forward` or is zero, so another sideways axis is needed. The right axis
    // serves unless `z` leans strongly toward it; then `kUp` can't be parallel to `z`.
    if (x == kZero) x = std::abs(z.x) < 0.5 ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    return glm::quat_cast(glm::dmat3(x, glm::cross(z, x), z));
}

bool Bounds::Overlaps(const Bounds& other) const {
    // Boxes that merely touch count as overlapping.
    return min.z <= other.max.z && max.z >= other.min.z && min.x <= other.max.x && max.x >= other.min.x &&
           min.y <= other.max.y && max.y >= other.min.y;
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

}  // namespace engine

#pragma once

#include <glm/ext/quaternion_double.hpp>
#include <glm/ext/vector_double2.hpp>
#include <glm/ext/vector_double3.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// x is to the right, y is up and z is forward. Angles are in degrees unless their name says otherwise.
using Vec2 = glm::dvec2;
using Vec3 = glm::dvec3;
using Quat = glm::dquat;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr double kPi = std::numbers::pi;

constexpr double Radians(double degrees) { return degrees * kPi / 180; }
constexpr double Degrees(double radians) { return radians * 180 / kPi; }

/// Unlike std::clamp, crossed bounds are harmless.
constexpr double Clamp(double value, double low, double high) { return value < low ? low : std::min(value, high); }
constexpr double Clamp01(double value) { return Clamp(value, 0, 1); }

/// The interpolations clamp `t` to 0..1.
constexpr double Lerp(double from, double to, double t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, double t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, double t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }
Quat Slerp(Quat from, Quat to, double t);
double SmoothStep(double from, double to, double t);
double InverseLerp(double from, double to, double value);

double MoveTowards(double from, double to, double maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, double maxStep);

/// One step of a critically damped spring. `speed` is carried from step to step; a step of no time changes nothing.
double SmoothDamp(double value, double target, double& speed, double smoothTime, double deltaTime);

/// `value` wrapped into 0..length.
double Repeat(double value, double length);

/// The conversions saturate, and give 0 for NaN. Halves round to the even neighbour.
int TruncateToInt(double value);
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

/// The unit vector along `v`, or zero when it has no length.
Vec3 Normalized(Vec3 v);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle is in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(double degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
inline Quat Inverse(Quat rotation) { return {rotation.w, -rotation.x, -rotation.y, -rotation.z}; }

/// An axis-aligned box.
struct Bounds {
    Vec3 min = kZero;
    Vec3 max = kZero;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0, center + size / 2.0}; }

    Vec3 center() const { return (min + max) / 2.0; }
    Vec3 size() const { return max - min; }
    Vec3 extents() const { return size() / 2.0; }
    bool Overlaps(const Bounds& other) const;
    void Include(Vec3 point);
};

}  // namespace engine

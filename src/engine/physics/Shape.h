#pragma once

#include <glm/ext/matrix_double3x3.hpp>

#include <optional>
#include <variant>

#include "engine/core/Math.h"

namespace engine {

/// All points within `radius` of a segment. With both ends alike it is a sphere.
struct Capsule {
    Vec3 from = kZero;
    Vec3 to = kZero;
    double radius = 0;
};

struct OrientedBox {
    Vec3 center = kZero;
    glm::dmat3 axes{1};
    Vec3 extents = kZero;
};

/// A collider's form in the world.
using Shape = std::variant<Capsule, OrientedBox>;

Bounds BoundsOf(const Shape& shape);
Shape Shifted(Shape shape, Vec3 offset);

/// How a capsule stands to a shape.
struct Separation {
    /// Negative where they overlap.
    double gap = 0;
    /// From the shape toward the capsule; zero when the capsule's segment is inside the shape.
    Vec3 normal = kZero;
    /// The nearest point of the shape.
    Vec3 point = kZero;
};

Separation Separate(const Capsule& capsule, const Shape& shape);

struct SweepHit {
    /// The share of the motion that is free.
    double time = 0;
    Separation contact;
};

/// Where a moving capsule first presses on a shape. Sliding along it, or moving out of it, is no hit.
std::optional<SweepHit> Sweep(const Capsule& capsule, Vec3 motion, const Shape& shape);

/// The share of the motion after which two shapes first touch; 0 if they do already.
std::optional<double> FirstTouch(const Shape& mover, Vec3 motion, const Shape& shape);

}  // namespace engine

#pragma once

#include <glm/ext/matrix_double4x4.hpp>

#include "engine/core/Math.h"

namespace engine {

class Node;

using Mat4 = glm::dmat4;

Mat4 WorldMatrixOf(const Node& node);
/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 Transformed(const Mat4& matrix, Vec3 point) { return matrix * glm::dvec4{point, 1}; }
/// The axis-aligned box around the moved box.
Bounds Transformed(const Mat4& matrix, const Bounds& bounds);
Vec3 ScaleOf(const Mat4& matrix);
/// Whether the matrix turns shapes inside out, as a negative scale does.
bool Mirrors(const Mat4& matrix);

}  // namespace engine

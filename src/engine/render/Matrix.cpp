/*
 * Builds matrices column by column, the three axes first and the position last, and reads size and
 * handedness back from those columns.
 */
#include "engine/render/Matrix.h"

#include "engine/scene/Node.h"

namespace engine {

Mat4 WorldMatrixOf(const Node& node) {
    Mat4 matrix{node.world().basis};
    matrix[3] = {node.world().origin, 1};
    return matrix;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    return {glm::dvec4{rotation * kRight * scale.x, 0}, glm::dvec4{rotation * kUp * scale.y, 0},
            glm::dvec4{rotation * kForward * scale.z, 0}, glm::dvec4{position, 1}};
}

Bounds Transformed(const Mat4& matrix, const Bounds& bounds) {
    const Vec3 size = bounds.size();
    Vec3 reach = kZero;
    // A box 2 by 2, turned 45 degrees, gets 1.41 from each axis and becomes 2.83 wide.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3{matrix[axis]}) * size[axis];
    return Bounds::Around(Transformed(matrix, bounds.center()), reach);
}

Vec3 ScaleOf(const Mat4& matrix) { return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])}; }

// The triple product is negative when an odd number of axes is flipped.
bool Mirrors(const Mat4& matrix) { return glm::dot(glm::cross(Vec3{matrix[0]}, Vec3{matrix[1]}), Vec3{matrix[2]}) < 0; }

}  // namespace engine

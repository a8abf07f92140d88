/*
 * Derives a camera's clip matrix and six culling planes from its pose and projection, then tests
 * world boxes against them. The planes take offsets from the eye, so `Sees` first subtracts the
 * eye from the box's centre.
 */
#include "engine/render/View.h"

#include <glm/matrix.hpp>

#include "engine/scene/Reader.h"

namespace engine {

ViewportRect ViewportRect::Read(const Reader& source) {
    const std::vector<Reader> items = source.Items();
    if (items.size() != 4) throw Error("four numbers are expected");
    return {items[0].Number(), items[1].Number(), items[2].Number(), items[3].Number()};
}

View::View(Vec3 eye, Quat rotation, const Mat4& projection)
    : eye(eye),
      rotation(rotation),
      forward(rotation * kForward),
      projection(projection),
      toClip(projection * glm::transpose(Compose(kZero, rotation, {1, 1, -1}))) {
    // A point is inside when -w <= x <= w, and likewise for y and z, so each plane is the w row
    // plus or minus an axis row.
    const Mat4 rows = glm::transpose(toClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool View::Sees(const Bounds& bounds, int layer, bool backdrop) const {
    if (!SeesLayer(layer)) return false;
    const Vec3 center = bounds.center() - eye;
    const Vec3 extents = bounds.extents();

    const double cullDistance = cullDistances[layer];
    // This is the depth of the box's nearest corner: a centre at 100 with a reach of 10 counts as
    // 90.
    if (cullDistance > 0 && glm::dot(center, forward) - glm::dot(extents, glm::abs(forward)) > cullDistance) {
        return false;
    }
    // The far plane's corners reach well beyond its middle, and in the fog nothing out there is missed.
    if (clear == ClearMode::Sky && !backdrop) {
        // The plane isn't normalised, so its w must be divided by its normal's length to give a
        // distance.
        const double farthest = planes.back().w / glm::length(Vec3{planes.back()});
        if (glm::length(glm::max(glm::abs(center) - extents, 0.0)) > farthest) return false;
    }
    // A box is out only if even its corner furthest along a plane's normal lies behind that plane.
    // A backdrop skips the last one.
    return std::none_of(planes.begin(), planes.end() - (backdrop ? 1 : 0), [&](const glm::dvec4& plane) {
        const Vec3 normal = plane;
        return glm::dot(normal, center) + glm::dot(glm::abs(normal), extents) + plane.w < 0;
    });
}

}  // namespace engine

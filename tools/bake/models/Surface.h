#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace bake {

using Points = std::vector<engine::Vec3>;

/// A convex polygon. It faces along the cross product of its first two edges.
struct Face {
    Points corners;
    int band = 0;    ///< How far along its shape it lies.
    int stripe = 0;  ///< How far around.

    /// The normal, as long as twice the area.
    engine::Vec3 AreaNormal() const;
};

/// The bare faces of one shape.
struct Surface {
    std::vector<Face> faces;

    /// Drops repeated corners, and the face itself if fewer than three are left.
    void Add(Face face);
    /// Joins each ring of points to the next. A closed ring repeats its first point.
    void Loft(std::span<const Points> rings);
    /// Fills a flat outline, which may be concave but does not cross itself.
    void Fill(Points outline);
    void TurnInsideOut();
};

/// A smooth curve through `points`, with `steps` pieces between each two.
Points Smoothed(const Points& points, int steps, bool closed);

}  // namespace bake

/*
 * Collects the faces of a shape and drops what collapses. Loft and Fill hand their polygons to
 * Add, so callers may pass rings that shrink to a point or coincide. Fill cuts a flat outline into
 * triangles, ear by ear. Smoothed works on bare points, which can then serve as outlines or paths.
 */
#include "bake/models/Surface.h"

namespace bake {

using engine::Vec3;

namespace {

// Loose enough for a circle whose last point meets its first only up to rounding.
constexpr double kTouching = 1e-7;

bool Touch(Vec3 a, Vec3 b) { return glm::distance(a, b) < kTouching; }

/// The corner at `index` with its two neighbours.
Points TriangleAt(const Points& outline, std::size_t index) {
    const std::size_t count = outline.size();
    return {outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
}

/// Whether a triangle of the outline's corners can be cut off it.
bool IsEar(const Points& triangle, const Points& outline, Vec3 normal) {
    const auto turn = [normal](Vec3 a, Vec3 b, Vec3 c) { return glm::dot(glm::cross(b - a, c - a), normal); };
    const Vec3 a = triangle[0], b = triangle[1], c = triangle[2];
    const auto isInside = [&](Vec3 p) {
        return p != a && p != b && p != c && std::min({turn(a, b, p), turn(b, c, p), turn(c, a, p)}) >= -kTouching;
    };
    // A corner that bends inward or is straight is no ear, nor is one whose triangle holds or
    // touches another corner.
    return turn(a, b, c) > kTouching && std::ranges::none_of(outline, isInside);
}

}  // namespace

Vec3 Face::AreaNormal() const {
    Vec3 sum = engine::kZero;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        // Triangles that wind the other way, as in a concave outline, are subtracted. A unit
        // square sums to length 2.
        sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return sum;
}

void Surface::Add(Face face) {
    Points& corners = face.corners;
    // Only neighbours are compared here, so the last corner is checked against the first below. A
    // quad pinched at a pole leaves a triangle.
    corners.erase(std::unique(corners.begin(), corners.end(), Touch), corners.end());
    if (Touch(corners.front(), corners.back())) corners.pop_back();
    if (corners.size() >= 3) faces.push_back(std::move(face));
}

void Surface::Loft(std::span<const Points> rings) {
    for (int band = 0; band + 1 < std::ssize(rings); ++band) {
        const Points& low = rings[band];
        const Points& high = rings[band + 1];
        // Points are matched by index, so a ring needs at least as many as the one before it.
        for (int i = 0; i + 1 < std::ssize(low); ++i) Add({{low[i], low[i + 1], high[i + 1], high[i]}, band, i});
    }
}

void Surface::Fill(Points outline) {
    const Vec3 normal = engine::Normalized(Face{outline}.AreaNormal());
    // Cutting the narrowest ear first keeps the triangles small, so that they follow a surface they are wrapped on.
    while (outline.size() >= 3) {
        std::size_t best = 0;
        double narrowest = INFINITY;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Points triangle = TriangleAt(outline, i);
            const double width = glm::distance(triangle[0], triangle[2]);
            if (width >= narrowest || !IsEar(triangle, outline, normal)) continue;
            best = i;
            narrowest = width;
        }
        // No ear is left, as when the rest lies on a line, and corner 0 must not be cut in its
        // place.
        if (std::isinf(narrowest)) return;
        Add({TriangleAt(outline, best)});
        outline.erase(outline.begin() + best);
    }
}

void Surface::TurnInsideOut() {
    for (Face& face : faces) std::ranges::reverse(face.corners);
}

Points Smoothed(const Points& points, int steps, bool closed) {
    const int count = std::ssize(points);
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Points curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            // A Catmull-Rom spline from b to c, with a and d setting the slopes. For values 0, 0,
            // 1, 1 at t = 0.5 it gives 0.25 * (1 + 0.5 * (3 - 1)) = 0.5. At step 0 it is b itself.
            curve.push_back(b + t / 2 * (c - a + t * (2.0 * a - 5.0 * b + 4.0 * c - d + t * (3.0 * (b - c) + d - a))));
        }
    }
    // Each piece leaves out its end, so 4 points with 3 steps give 9 points and this one.
    if (!closed) curve.push_back(points.back());
    return curve;
}

}  // namespace bake

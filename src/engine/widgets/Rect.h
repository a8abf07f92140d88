#pragma once

#include <glm/common.hpp>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

/// One of the nine points of a rectangle.
ENGINE_ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// Where the pivot lies, from (0, 0) at the bottom left to (1, 1) at the top right.
constexpr Vec2 FractionOf(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    const int row = index / 3;
    return {index % 3 * 0.5, 1 - row * 0.5};
}

struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0, center + size / 2.0}; }

    Vec2 size() const { return max - min; }
    Vec2 center() const { return At({0.5, 0.5}); }
    Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
    bool empty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).empty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    /// The box around the four points that `map` takes the corners to.
    template <class Map>
    Rect Mapped(Map map) const {
        const Vec2 a = map(min), b = map(max), c = map(Vec2{min.x, max.y}), d = map(Vec2{max.x, min.y});
        return Rect{glm::min(a, b), glm::max(a, b)}.Union({glm::min(c, d), glm::max(c, d)});
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine

#pragma once

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace engine {

class Texture;

/// A corner of a triangle that is made afresh on the processor: widgets, particles and trails.
struct FlatVertex {
    glm::vec3 position;
    glm::vec2 uv;
    /// Red, green, blue and alpha, premultiplied.
    std::array<std::uint8_t, 4> color;
};

/// The render queue that all widgets are drawn in.
inline constexpr int kWidgetQueue = 3000;

struct ClipRect {
    Vec2 min;
    Vec2 max;
};

/// Flat, blended triangles, seen from both sides and hidden by nothing. Batches are drawn from the lowest queue up,
/// and within a queue in the order they were added. The data is copied when the batch is added.
struct TriangleBatch {
    /// In the local space of the renderer's node.
    std::span<const FlatVertex> vertices;
    std::span<const std::uint32_t> indices;
    /// Plain white when null.
    const Texture* texture = nullptr;
    /// In the same space as the vertices.
    std::optional<ClipRect> clip;
    int queue = kWidgetQueue;
};

}  // namespace engine

#pragma once

#include <cstdint>

#include "bake/models/Catalogue.h"
#include "bake/models/Rig.h"

namespace bake {

/// A finished mesh, in the game's frame.
struct Model {
    struct Vertex {
        engine::Vec3 position;
        engine::Vec3 normal;
        engine::Color color;
        int bone;
    };

    /// Follows a recipe (docs/formats/models.md).
    static Model Build(const Yaml& recipe, const Catalogue& parts, const Catalogue& rigs);

    std::size_t triangleCount() const { return indices.size() / 3; }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Rig rig;  ///< Without bones for a rigid model.
};

}  // namespace bake

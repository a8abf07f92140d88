#pragma once

#include "bake/models/Model.h"
#include "bake/models/Surface.h"

namespace bake {

/// A face in its place in the model, with a colour for each corner.
struct Facet {
    Face face;
    std::vector<engine::Color> colors;
};

/// Adds one shape's facets as triangles. Those that meet at less than `crease` degrees are shaded as one curved
/// surface, and share their vertices.
void AddFacets(Model& model, std::span<const Facet> facets, double crease, int bone);

}  // namespace bake

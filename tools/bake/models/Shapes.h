#pragma once

#include "bake/common/Yaml.h"
#include "bake/models/Surface.h"

namespace bake {

/// One kind of shape in a recipe.
struct ShapeKind {
    std::string_view name;
    /// The keys that it takes besides those that any shape does.
    std::vector<std::string_view> options;
    /// `detail` scales the counts of sides and rings.
    Surface (*build)(const Yaml& shape, double detail);
};

/// The kind that the shape's keys name, or none.
const ShapeKind* KindOf(const Yaml& shape);

}  // namespace bake

#pragma once

#include <string>
#include <vector>

#include "bake/sprites/Sheet.h"

namespace bake {

struct PackedAtlas {
    Bitmap bitmap;
    /// JSON: for each sprite's name its "size", and its "uv" and "border" as left, top, right and bottom.
    std::string index;
};

/// Packs the sprites into one picture, where those that look alike share a place. Throws on a name used twice.
PackedAtlas Pack(const std::vector<DrawnSprite>& sprites);

/// A PNG file, which has straight alpha.
std::string EncodePng(Bitmap bitmap);

}  // namespace bake

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/widgets/Atlas.h"

namespace bake {

/// Sprites are drawn for a picture 1920 pixels high, which the screens divide into 569 units.
inline constexpr double kPixelsPerUnit = engine::kSpritePixelsPerUnit;

/// RGBA bytes with premultiplied alpha, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool operator==(const Bitmap&) const = default;
};

struct DrawnSprite {
    std::string name;
    /// "file:line".
    std::string where;
    /// In units, as is the border: left, top, right and bottom.
    engine::Vec2 size{};
    std::array<double, 4> border{};
    Bitmap bitmap;
};

/// Draws each `<symbol>` of an SVG text as a sprite. Throws, naming file and line, when one is malformed.
std::vector<DrawnSprite> DrawSheet(const std::string& svg, const std::string& styleSheet, const std::string& fileName);

}  // namespace bake

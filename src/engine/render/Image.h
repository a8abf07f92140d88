#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A picture in memory: four bytes a pixel (red, green, blue, straight alpha), the top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    /// The longest side a texture may have.
    static constexpr int kLargestSide = 8192;

    static Image Filled(int width, int height, Color color);
    /// Reads a PNG or a JPEG; none for anything else, or for a picture with a side longer than `largestSide`. A
    /// few bytes may claim a huge picture, so that is refused, and logged, before anything is decoded.
    static std::optional<Image> Decode(std::string_view file, int largestSide = kLargestSide);

    std::string EncodePng() const;

    std::uint8_t* at(int x, int y) { return &bytes.at(4 * (static_cast<std::size_t>(y) * width + x)); }
    const std::uint8_t* at(int x, int y) const { return const_cast<Image*>(this)->at(x, y); }
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// Copies `piece` in with its top left corner at x, y; throws unless it fits.
    void Paste(int x, int y, const Image& piece);
    /// Throws unless `piece` fits with its top left corner at x, y.
    void CheckRoom(int x, int y, const Image& piece) const;
    /// The picture `factor` times smaller, each pixel the mean of those it replaces, their colours weighed by alpha.
    Image Shrunk(int factor) const;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

/// A glyph's shape in white, and where its top left corner lies from the pen, in pixels with y up.
struct GlyphPicture {
    Image image;
    Vec2 corner{0, 0};
};

/// A typeface. Its measures are for a size of 1 and do not depend on the window, so text wraps alike everywhere.
class Font {
public:
    /// "heavy", for titles, numbers and buttons, or "body".
    static std::shared_ptr<Font> Load(std::string_view name);

    explicit Font(std::string_view name);
    ~Font();

    /// A letter that the font lacks is drawn as a question mark.
    double Advance(char32_t letter) const;
    /// What to add to the advance between these two.
    double Kerning(char32_t letter, char32_t next) const;
    double capitalHeight() const { return capitals; }

    /// The letter at `size` pixels, grown on every side by `outline` pixels, with its pen `shift` of a pixel to the
    /// right.
    GlyphPicture Rasterise(char32_t letter, double size, double outline, double shift) const;

private:
    struct Face;

    std::unique_ptr<Face> face;
    double capitals = 0;
    mutable std::unordered_map<char32_t, double> advances;
};

}  // namespace engine

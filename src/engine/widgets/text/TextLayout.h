#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

class Font;

/// What becomes of a text that is too large for its box: it is set smaller, or loses its end.
ENGINE_ENUM(Overflow, Shrink, Cut);

struct TextFormat {
    double fontSize = 16;
    /// A side of 0 is unlimited, and so is a `maxLines` of 0.
    Vec2 box{0, 0};
    int maxLines = 0;
    Overflow overflow = Overflow::Shrink;
    /// 0 sets the lines flush left, 0.5 centres them and 1 sets them flush right.
    double alignment = 0;
    /// Extra room between letters, as a share of the font size.
    double tracking = 0;
    bool evenDigits = false;
    bool markup = true;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedLetter {
    char32_t code;
    std::optional<Color> color;
    /// On the baseline, from the top left corner of the text, with y up.
    Vec2 pen;
};

struct TextLayout {
    std::vector<PlacedLetter> letters;
    Vec2 size{0, 0};
    /// Less than asked for when the text has been shrunk.
    double fontSize = 0;
    /// How many bytes of the text are shown.
    std::size_t shownLength = 0;
};

/// Breaks the text into lines, between words where it can, and places its letters.
TextLayout LayOutText(std::string_view text, const Font& font, const TextFormat& format);

}  // namespace engine

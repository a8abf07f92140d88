#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct Letter {
    char32_t code;
    /// None where the label's own colour holds.
    std::optional<Color> color;
    /// Where its bytes lie in the text.
    std::size_t begin;
    std::size_t end;
};

/// The letters of a UTF-8 text; a malformed byte reads as a question mark. With `markup`, "[rrggbb]" changes the
/// colour and "[-]" goes back to the one before; any other bracket is a letter.
std::vector<Letter> ReadLetters(std::string_view text, bool markup);

}  // namespace engine

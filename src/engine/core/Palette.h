#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Color.h"

namespace engine {

/// Reads a colour as content writes it: "rrggbb", "rrggbbaa" or a palette name. A shade may follow, below 1 toward
/// black and above 1 toward white ("teal*0.8"), and then an alpha ("ink/0.5").
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine

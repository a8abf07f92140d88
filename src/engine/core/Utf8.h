#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// Reads the character at `at` and moves past it. A malformed one reads as a question mark.
char32_t DecodeUtf8(std::string_view text, std::size_t& at);

}  // namespace engine

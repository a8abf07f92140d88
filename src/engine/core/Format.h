#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// A number or a text to put into a pattern.
struct FormatArgument {
    FormatArgument(std::integral auto whole) : value(static_cast<std::int64_t>(whole)) {}
    FormatArgument(double real) : value(real) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills in a pattern that is only known at run time, such as a translated text. "{1}" is the second argument,
/// "{{" and "}}" are braces, and arguments may go unused. A number takes a style after a colon:
///
///     {0:D2}  07        {0:N0}  1,234     {0:F1}   2.5     {0:P0}  33%
///     {0:00}  07        {0:#,0} 1,234     {0:0.0#} 2.5     {0:0%}  33%
///
/// Halves round away from zero. Throws when the pattern is malformed or names an argument that is not there.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace engine

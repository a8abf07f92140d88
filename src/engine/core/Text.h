#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Nothing here depends on the system's locale. Only ASCII letters have a case.
namespace engine {

std::string_view Trim(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The pieces between separators, empty ones too, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

/// The texts that `textOf` gives for the items, with `separator` between them.
template <class Items, class TextOf>
std::string Join(const Items& items, std::string_view separator, TextOf textOf) {
    std::string joined;
    std::string_view gap;
    for (const auto& item : items) {
        joined.append(gap).append(textOf(item));
        gap = separator;
    }
    return joined;
}

/// The parsers take the whole text, allowing white space around it and a sign. An overflow gives none.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
/// Finite numbers only.
std::optional<double> ParseDouble(std::string_view text);
/// "True" or "False", in any case.
std::optional<bool> ParseBool(std::string_view text);
constexpr std::string_view BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace engine

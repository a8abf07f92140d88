/*
 * Text helpers that know only ASCII letters and white space and don't depend on the locale. The
 * number parsers share `ParseNumber`, which accepts a text only when all of it, once trimmed, is
 * the number. `Trim` returns a view into the caller's text, while the other text functions return
 * new strings.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// Bytes outside a to z pass through unchanged, so UTF-8 sequences stay whole and the length is
// kept.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Mapped(std::string_view text, char (*map)(char)) {
    std::string mapped(text);
    std::ranges::transform(mapped, mapped.begin(), map);
    return mapped;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` refuses a leading plus, so one is dropped here. "+-5" keeps its plus and
    // therefore fails, where it would otherwise read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    // Rejects leftovers as in "12px", and numbers too large for the type.
    if (failure != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    // For blank text the `min` turns npos into the full length and removes everything. The next
    // search then gives npos, and adding 1 wraps it to 0: an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string ToUpper(std::string_view text) { return Mapped(text, Upper); }

std::string ToLower(std::string_view text) { return Mapped(text, Lower); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would match at 0 forever, so the loop is skipped and the text comes back
    // unchanged. Replacements aren't searched again: "aaa" with "aa" to "b" gives "ba".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0; (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The rest is always added, even when empty: "a,,b" gives three pieces, "a," two and an empty
    // text one.
    pieces.emplace_back(text);
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<std::int64_t> ParseLong(std::string_view text) { return ParseNumber<std::int64_t>(text); }

std::optional<double> ParseDouble(std::string_view text) {
    const std::optional<double> number = ParseNumber<double>(text);
    // `from_chars` also reads "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
    for (const bool value : {false, true}) {
        if (EqualsIgnoringCase(Trim(text), BoolText(value))) return value;
    }
    return std::nullopt;
}

}  // namespace engine

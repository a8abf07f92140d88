/*
 * Reads a colour from its end backwards: `TakeFactor` cuts off the alpha and then the shade, and
 * what remains is a palette name or hex digits. A failed part shows up as an empty optional,
 * checked once all are read.
 */
#include "engine/core/Palette.h"

#include <charconv>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kPalette[] = {
    {"sky", "3FA7E0"},   {"haze", "FFE3B8"},  {"ground", "B8946A"}, {"brick", "C8593F"}, {"teal", "1FA79A"},
    {"coral", "FF6B4A"}, {"sun", "FFC531"},   {"plum", "6B4FA3"},   {"cream", "FFF6E3"}, {"ink", "26233A"},
    {"white", "FFFFFF"}, {"black", "000000"}, {"leaf", "5DB83A"},
};

/// Cuts `mark` and the number after it off the end of `text`. Gives 1 without the mark, and none for a bad number.
std::optional<double> TakeFactor(std::string_view& text, char mark) {
    const std::size_t at = text.rfind(mark);
    if (at == std::string_view::npos) return 1;
    double factor = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data() + at + 1, end, factor);
    text = text.substr(0, at);
    // The number must fill the rest of the text, so "0.5x" and a mark with nothing after it both
    // fail.
    return failure == std::errc{} && stop == end ? std::optional(factor) : std::nullopt;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    // Alpha must go first, or the shade's number would still have it attached. "teal*0.8/0.5"
    // yields 0.5, then 0.8, and leaves "teal".
    const std::optional<double> alpha = TakeFactor(text, '/');
    const std::optional<double> shade = TakeFactor(text, '*');
    for (const auto& [name, hex] : kPalette) {
        if (name == text) text = hex;
    }
    const std::optional<Color> base = Color::FromHex(text);
    if (!base || !shade || !alpha) return std::nullopt;
    // A shade of 1.25 goes a quarter of the way to white. The alpha is set afterwards from the
    // base colour's own, so shading doesn't affect it.
    const Color shaded = *shade <= 1 ? Lerp(kBlack, *base, *shade) : Lerp(*base, kWhite, *shade - 1);
    return shaded.WithAlpha(base->a * *alpha);
}

}  // namespace engine

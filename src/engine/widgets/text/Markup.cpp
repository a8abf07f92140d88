/*
 * Turns text into letters that each know their colour and their bytes, by trying for a tag at each
 * position when markup is on and decoding a letter where there is none, with a stack of colours so
 * that tags can nest.
 */
#include "engine/widgets/text/Markup.h"

#include "engine/core/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view kColorPattern = "[rrggbb]";
constexpr std::string_view kColorEnd = "[-]";

/// Applies the tag that `text` starts with and gives its length, or 0 when there is none.
std::size_t TakeTag(std::string_view text, std::vector<Color>& colors) {
    if (text.starts_with(kColorEnd)) {
        // With nothing to close, the tag is still swallowed.
        if (!colors.empty()) colors.pop_back();
        return kColorEnd.size();
    }
    if (!text.starts_with('[') || text.find(']') != kColorPattern.size() - 1) return 0;
    const std::optional<Color> color = Color::FromHex(text.substr(1, kColorPattern.size() - 2));
    if (!color) return 0;
    colors.push_back(*color);
    return kColorPattern.size();
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool markup) {
    std::vector<Letter> letters;
    std::vector<Color> colors;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t begin = at;
        if (markup) at += TakeTag(text.substr(at), colors);
        // Goes round again because another tag may follow directly: in "[ff0000][-]A" the letter
        // begins at byte 11.
        if (at != begin) continue;
        const char32_t code = DecodeUtf8(text, at);
        if (code < U' ' && code != U'\n') continue;
        letters.push_back({code, colors.empty() ? std::nullopt : std::optional(colors.back()), begin, at});
    }
    return letters;
}

}  // namespace engine

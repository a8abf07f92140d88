/*
 * Scans bracketed keys and their values, and converts bytes to hex and colors to text and back. A
 * caller walks a text by passing each entry's `next` as the following start index. Keys and values
 * are views into that text, so it must outlive them.
 */
#include "foundation/text/StringUtility.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

int ParseByte(std::string_view text) {
    // -1 stands for text that is no number, so the one range check refuses both cases.
    const int value = ParseInt(text).value_or(-1);
    if (value < 0 || value > 255) throw Error("\"{}\" is not a number from 0 to 255", text);
    return value;
}

}  // namespace

std::optional<StringUtility::Entry> StringUtility::GetNextKeyValuePair(std::string_view text, std::size_t startIndex) {
    const std::size_t open = NonEscapedIndexOf(text, startIndex, '[');
    const std::size_t close = NonEscapedIndexOf(text, open, ']');
    // This covers a missing "[" as well, since a search that starts at `npos` finds nothing.
    if (close == kNotFound) return std::nullopt;
    const std::size_t next = std::min(NonEscapedIndexOf(text, close, '['), text.size());
    const auto between = [text](std::size_t from, std::size_t to) {
        return Trim(text.substr(from + 1, to - from - 1));
    };
    // In "[a] x [b] y" from 0, the brackets are at 0, 2 and 6, which gives "a", "x" and 6.
    return Entry{between(open, close), between(close, next), next};
}

std::size_t StringUtility::NonEscapedIndexOf(std::string_view text, std::size_t startIndex, char ch) {
    std::size_t at = text.find(ch, startIndex);
    while (at != kNotFound && at > 0 && text[at - 1] == '\\') at = text.find(ch, at + 1);
    return at;
}

std::string StringUtility::ToHexString(std::string_view bytes, bool lowerCase) {
    // Two digits per byte, so 10 becomes "0a".
    const std::string digits = Join(bytes, "", [](unsigned char byte) { return fmt::format("{:02x}", byte); });
    return lowerCase ? digits : ToUpper(digits);
}

std::string StringUtility::Color32ToString(Color color) {
    const auto [red, green, blue, alpha] = color.ToBytes();
    return fmt::format("{},{},{},{}", alpha, blue, green, red);
}

Color StringUtility::StringToColor32(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() != 4) return kClear;
    return Color::FromBytes(ParseByte(parts[3]), ParseByte(parts[2]), ParseByte(parts[1]), ParseByte(parts[0]));
}

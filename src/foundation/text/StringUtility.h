#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

/// The locale's entry scanner and two small text codecs.
class StringUtility {
public:
    /// One "[key] value" of a text, both trimmed.
    struct Entry {
        std::string_view key;
        std::string_view value;
        /// Where the next entry opens, or the text's length.
        std::size_t next;
    };

    /// None when no complete key follows `startIndex`.
    static std::optional<Entry> GetNextKeyValuePair(std::string_view text, std::size_t startIndex);
    /// Skips any `ch` that follows a backslash; `npos` when there is no other.
    static std::size_t NonEscapedIndexOf(std::string_view text, std::size_t startIndex, char ch);

    static std::string ToHexString(std::string_view bytes, bool lowerCase);

    /// Four bytes in decimal, in the order alpha, blue, green, red: "255,0,0,255" is red.
    static std::string Color32ToString(engine::Color color);
    /// Clear unless the text has four parts; throws when one of the four is no byte.
    static engine::Color StringToColor32(std::string_view text);
};

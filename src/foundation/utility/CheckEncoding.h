#pragma once

#include <string>
#include <string_view>

#include "engine/core/Enum.h"

class CheckEncoding {
public:
    /// UTF16 is little-endian. ASCII has a question mark for every other character.
    ENGINE_MEMBER_ENUM(Encoding, UTF8, UTF16, ASCII)

    /// The 20-byte digest of any bytes, and so of a text as the game holds it, in UTF-8.
    static std::string ComputeSHA1(std::string_view data);
    static std::string ComputeSHA1(std::string_view text, Encoding encoding);
};

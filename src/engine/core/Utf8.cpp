/*
 * Turns UTF-8 bytes into code points one call at a time, with the caller's index as the reading
 * position.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace engine {

char32_t DecodeUtf8(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, ++at) {
        // A byte that can't continue the character is left unread, so the next call starts on it.
        if (at == text.size() || (text[at] & 0xC0) != 0x80) return U'?';
        code = code << 6 | (text[at] & 0x3F);
    }
    return code;
}

}  // namespace engine

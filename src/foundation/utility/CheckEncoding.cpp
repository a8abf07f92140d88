/*
 * Hashes bytes as they are, or first re-encodes a UTF-8 text character by character, so that the
 * digest is that of the text in the chosen encoding.
 */
#include "foundation/utility/CheckEncoding.h"

#include "engine/core/Utf8.h"
#include "engine/platform/Sha1.h"

namespace {

void AppendUtf16(std::string& bytes, char32_t code) {
    constexpr char32_t kFirstPaired = 0x10000;
    const auto append = [&bytes](char32_t unit) { bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)}; };
    if (code < kFirstPaired) return append(code);
    // U+1F600 less 0x10000 is 0xF600, which gives the units 0xD83D and 0xDE00.
    append(0xD800 | (code - kFirstPaired) >> 10);
    append(0xDC00 | (code & 0x3FF));
}

void AppendAscii(std::string& bytes, char32_t code) { bytes += code < 0x80 ? static_cast<char>(code) : '?'; }

}  // namespace

std::string CheckEncoding::ComputeSHA1(std::string_view data) { return engine::Sha1(data); }

std::string CheckEncoding::ComputeSHA1(std::string_view text, Encoding encoding) {
    if (encoding == Encoding::UTF8) return ComputeSHA1(text);
    const auto append = encoding == Encoding::UTF16 ? AppendUtf16 : AppendAscii;
    std::string bytes;
    // DecodeUtf8 advances `at`, so the loop has no step of its own.
    for (std::size_t at = 0; at < text.size();) append(bytes, engine::DecodeUtf8(text, at));
    return ComputeSHA1(bytes);
}

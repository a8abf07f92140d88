/*
 * Appends ints and length-prefixed texts to a growing string, and decodes them by cutting views
 * off the front of the unread bytes. Reads of both kinds end in ReadBytes, whose bounds check
 * stops them at the end. The views last only as long as the bytes that the reader was given.
 */
#include "foundation/storage/ByteStream.h"

#include "engine/core/Error.h"

namespace {

constexpr int kIntBits = 32;
constexpr int kGroupBits = 7;
constexpr std::uint32_t kMoreFollows = 1U << kGroupBits;

}  // namespace

void ByteWriter::WriteInt(std::int32_t value) {
    for (int shift = 0; shift < kIntBits; shift += 8) written += static_cast<char>(value >> shift);
}

void ByteWriter::WriteText(std::string_view text) {
    std::size_t count = text.size();
    // A length of 300 becomes 0xAC 0x02: its low seven bits with the top bit set, then 300 >> 7 =
    // 2.
    for (; count >= kMoreFollows; count >>= kGroupBits) written += static_cast<char>(count | kMoreFollows);
    written += static_cast<char>(count);
    WriteBytes(text);
}

std::int32_t ByteReader::ReadInt() {
    std::uint32_t bits = 0;
    for (int shift = 0; shift < kIntBits; shift += 8) bits |= ReadByte() << shift;
    return static_cast<std::int32_t>(bits);
}

std::string_view ByteReader::ReadBytes(std::int64_t count) {
    if (count < 0 || count > std::ssize(rest)) throw engine::Error("The stream ends early");
    const std::string_view bytes = rest.substr(0, static_cast<std::size_t>(count));
    rest.remove_prefix(bytes.size());
    return bytes;
}

std::string_view ByteReader::ReadText() {
    std::int64_t count = 0;
    // The shifts run from 0 to 28, so a length has at most five groups. Those hold 35 bits, hence
    // the 64-bit count.
    for (int shift = 0; shift < kIntBits; shift += kGroupBits) {
        const std::uint32_t group = ReadByte();
        count |= std::int64_t{group & ~kMoreFollows} << shift;
        if (group < kMoreFollows) return ReadBytes(count);
    }
    throw engine::Error("A text's length is malformed");
}

// Going through unsigned char keeps bytes from 0x80 up from being sign-extended into the higher
// bits.
std::uint32_t ByteReader::ReadByte() { return static_cast<unsigned char>(ReadBytes(1).front()); }

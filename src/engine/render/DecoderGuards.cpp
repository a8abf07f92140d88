#include "engine/render/DecoderGuards.h"

#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kTableMarker{"\xFF\xC4", 2};
/// A table gives how many codes it has of each length, 1 to 16 bits, then their values.
constexpr int kLengths = 16;
constexpr int kMostCodes = 256;

constexpr std::size_t kPngSignature = 8;
/// A chunk's length and type come before its data, and a check after it.
constexpr std::size_t kChunkHead = 8;
constexpr std::size_t kChunkFraming = kChunkHead + 4;
constexpr std::string_view kLastChunk = "IEND";

/// As the decoder reads: nothing past the end.
std::uint32_t ByteAt(std::string_view file, std::size_t at) {
    return at < file.size() ? static_cast<unsigned char>(file[at]) : 0;
}

std::uint32_t BigEndianAt(std::string_view file, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | ByteAt(file, at + i);
    return value;
}

}  // namespace

bool HasOverfullCodeTable(std::string_view jpeg) {
    for (std::size_t marker = jpeg.find(kTableMarker); marker != jpeg.npos;
         marker = jpeg.find(kTableMarker, marker + 1)) {
        // The segment's length counts its own two bytes, and the segment may hold several tables.
        std::size_t at = marker + kTableMarker.size();
        int left = static_cast<int>(BigEndianAt(jpeg, at, 2)) - 2;
        for (at += 2; left > 0 && at < jpeg.size();) {
            int codes = 0;
            for (int length = 1; length <= kLengths; ++length) codes += static_cast<int>(ByteAt(jpeg, at + length));
            if (codes > kMostCodes) return true;
            const int tableSize = 1 + kLengths + codes;
            at += tableSize;
            left -= tableSize;
        }
    }
    return false;
}

bool HasChunkPastTheEnd(std::string_view png) {
    for (std::size_t at = kPngSignature; at + kChunkHead <= png.size();) {
        // The decoder stops at the last chunk, and reads no further, not even its check.
        if (png.substr(at + 4, 4) == kLastChunk) return false;
        const std::uint64_t length = BigEndianAt(png, at, 4);
        if (length + kChunkFraming > png.size() - at) return true;
        at += kChunkFraming + length;
    }
    return false;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Builds a record. An int is 32 bits, little-endian. A text is its byte count, in groups of 7 bits from the lowest
/// with the top bit set on all but the last, and then its bytes.
class ByteWriter {
public:
    void WriteInt(std::int32_t value);
    void WriteBytes(std::string_view raw) { written += raw; }
    void WriteText(std::string_view text);

    const std::string& bytes() const { return written; }

private:
    std::string written;
};

/// Reads what a `ByteWriter` wrote, as views into it. Throws at the end of the bytes, so no length is trusted.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}

    std::int32_t ReadInt();
    std::string_view ReadBytes(std::int64_t count);
    std::string_view ReadText();

private:
    std::uint32_t ReadByte();

    std::string_view rest;
};

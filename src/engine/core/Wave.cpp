/*
 * Converts between 16-bit samples in memory and the bytes of a WAV file. Decoding narrows views
 * into the caller's bytes, first to the RIFF body and then to the format and data chunks, and
 * copies out just the header and the samples. Encoding builds the same nesting from the inside
 * out, so each size is known when its chunk is written.
 */
#include "engine/core/Wave.h"

#include <bit>
#include <cstring>

#include "engine/core/Error.h"

namespace engine {

namespace {

static_assert(std::endian::native == std::endian::little, "The file's numbers are copied as they lie.");

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kSampleBytes = sizeof(std::int16_t);
constexpr std::size_t kTagBytes = 4;
constexpr std::size_t kChunkHeadBytes = 8;

// The fields lie in file order and add up to 16 bytes without padding, so the whole header can be
// copied at once in both directions.
struct Format {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

template <class T>
std::string_view BytesOf(const T* values, std::size_t count = 1) {
    return {reinterpret_cast<const char*>(values), count * sizeof(T)};
}

template <class T>
T Read(std::string_view bytes) {
    if (bytes.size() < sizeof(T)) throw Error("the WAV file is cut short");
    T value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

// Writes no pad byte, so the body must have an even size, as 16-byte headers and 2-byte samples
// do.
std::string Chunk(std::string_view tag, std::string_view body) {
    const auto size = static_cast<std::uint32_t>(body.size());
    return std::string(tag).append(BytesOf(&size)).append(body);
}

std::string_view FindChunk(std::string_view chunks, std::string_view tag) {
    while (chunks.size() >= kChunkHeadBytes) {
        const std::size_t size = Read<std::uint32_t>(chunks.substr(kTagBytes));
        // The loop condition guarantees 8 bytes here, so the subtraction can't wrap around.
        if (size > chunks.size() - kChunkHeadBytes) throw Error("the WAV file is cut short");
        if (chunks.starts_with(tag)) return chunks.substr(kChunkHeadBytes, size);
        // Chunks start at even offsets: one of 5 bytes takes 8 + 5 + 1 = 14. The minimum covers a
        // last chunk whose pad byte is absent.
        chunks.remove_prefix(std::min(chunks.size(), kChunkHeadBytes + size + size % 2));
    }
    throw Error("not a WAV file: it has no '{}' chunk", tag);
}

}  // namespace

Wave Wave::Decode(std::string_view file) {
    if (!file.starts_with("RIFF")) throw Error("not a WAV file");
    std::string_view chunks = FindChunk(file, "RIFF");
    if (!chunks.starts_with("WAVE")) throw Error("not a WAV file");
    chunks.remove_prefix(kTagBytes);

    const auto format = Read<Format>(FindChunk(chunks, "fmt "));
    // A rate too large for an int turns negative here and is refused by the check below.
    Wave wave{static_cast<int>(format.rate), format.channels};
    if (format.encoding != kPcm || format.bitsPerSample != 8 * kSampleBytes || wave.rate <= 0 ||
        (wave.channels != 1 && wave.channels != 2)) {
        throw Error("the WAV file is not 16-bit mono or stereo PCM");
    }
    const std::string_view data = FindChunk(chunks, "data");
    // Drops an incomplete last frame: 11 bytes of stereo make 5 samples, rounded down to 4. The
    // check above has ruled out zero channels.
    wave.samples.resize(data.size() / kSampleBytes / format.channels * format.channels);
    if (wave.samples.empty()) throw Error("the WAV file holds no sound");
    std::memcpy(wave.samples.data(), data.data(), wave.samples.size() * kSampleBytes);
    return wave;
}

std::string Wave::Encode() const {
    const Format format{
        .encoding = kPcm,
        .channels = static_cast<std::uint16_t>(channels),
        .rate = static_cast<std::uint32_t>(rate),
        .bytesPerSecond = static_cast<std::uint32_t>(rate * channels * kSampleBytes),
        .bytesPerFrame = static_cast<std::uint16_t>(channels * kSampleBytes),
        .bitsPerSample = 8 * kSampleBytes,
    };
    return Chunk("RIFF",
                 "WAVE" + Chunk("fmt ", BytesOf(&format)) + Chunk("data", BytesOf(samples.data(), samples.size())));
}

}  // namespace engine

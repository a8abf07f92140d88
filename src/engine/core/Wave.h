#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// 16-bit mono or stereo sound, and its form as a WAV file.
struct Wave {
    int rate = 0;
    int channels = 1;
    /// The channels are interleaved.
    std::vector<std::int16_t> samples;

    /// Throws on any other kind of file.
    static Wave Decode(std::string_view file);
    std::string Encode() const;

    int frames() const { return static_cast<int>(samples.size()) / channels; }
};

}  // namespace engine

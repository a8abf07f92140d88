/*
 * Holds sounds as float samples at one shared rate, and converts seconds and decibels.
 */
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace bake::sounds {

inline constexpr int kSampleRate = 32000;

using Signal = std::vector<float>;
using Stereo = std::array<Signal, 2>;

inline std::size_t SamplesIn(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }
// A factor for amplitude, not power: -20 dB gives 0.1 and 0 dB gives 1.
inline double GainOf(double decibels) { return std::pow(10.0, decibels / 20); }

}  // namespace bake::sounds

/*
 * Turns a two-channel mix into finished 16-bit samples. Each channel is first cleared of rumble
 * and cut to length, and the two are summed if the sound is mono. Only then is the loudness
 * measured, so that one gain fits what will be heard, and Limited rounds the peaks that the gain
 * raises.
 */
#include "bake/sounds/Master.h"

#include <limits>

#include "bake/sounds/Filter.h"
#include "engine/core/Math.h"

namespace bake::sounds {

namespace {

constexpr double kLowestHertz = 30;
constexpr double kLoudnessWindow = 0.1;
/// The share of a one-shot's length over which it is faded out.
constexpr double kFadeShare = 0.25;
/// Peaks above the knee are rounded so that they never reach the ceiling.
constexpr double kKnee = 0.6;
constexpr double kCeiling = 0.89;

void RemoveRumble(Signal& signal) {
    Filter filter(Filter::Pass::High);
    filter.Tune(kLowestHertz);
    for (float& sample : signal) sample = static_cast<float>(filter.Next(sample));
}

void WrapAround(Signal& signal, std::size_t length) {
    // The modulo lets a tail longer than the loop wrap more than once: with length 4, sample 9
    // lands on 1.
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

void FadeOut(Signal& signal, std::size_t length) {
    signal.resize(length);
    const double fade = kFadeShare * static_cast<double>(length);
    for (std::size_t i = 0; i < length; ++i) {
        // The factor is 1 until the last quarter and 0 at the final sample.
        signal[i] *= static_cast<float>(engine::SmoothStep(0, 1, static_cast<double>(length - 1 - i) / fade));
    }
}

double LoudestLevel(const Stereo& mix) {
    const std::size_t window = SamplesIn(kLoudnessWindow);
    const auto power = [&mix](std::size_t i) { return (mix[0][i] * mix[0][i] + mix[1][i] * mix[1][i]) / 2; };
    double energy = 0;
    // Above zero, so that Master can divide by the level of a silent mix.
    double most = std::numeric_limits<float>::min();
    for (std::size_t i = 0; i < mix[0].size(); ++i) {
        // A running sum: the newest sample enters as the one a window back leaves.
        energy += power(i) - (i >= window ? power(i - window) : 0);
        most = std::max(most, energy);
    }
    // Divides by a full window even if the sound is shorter, as if silence followed it.
    return std::sqrt(most / static_cast<double>(window));
}

std::int16_t Limited(double sample) {
    constexpr double kRoom = kCeiling - kKnee;
    const double excess = std::abs(sample) - kKnee;
    // The curve leaves the knee at the slope of the straight part: 0.89 comes out as about 0.82.
    if (excess > 0) sample = std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
    return static_cast<std::int16_t>(std::lround(sample * std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

engine::Wave Master(Stereo mix, const Finish& finish) {
    const std::size_t length = SamplesIn(finish.length);
    for (Signal& channel : mix) {
        RemoveRumble(channel);
        (finish.loop ? WrapAround : FadeOut)(channel, length);
    }
    if (!finish.stereo) {
        // Both channels get the sum, so LoudestLevel, which averages them, measures the mono
        // signal.
        for (std::size_t i = 0; i < length; ++i) mix[0][i] = mix[1][i] = mix[0][i] + mix[1][i];
    }

    const double gain = GainOf(finish.loudness) / LoudestLevel(mix);
    engine::Wave wave{kSampleRate, finish.stereo ? 2 : 1};
    for (std::size_t i = 0; i < length; ++i) {
        wave.samples.push_back(Limited(mix[0][i] * gain));
        if (finish.stereo) wave.samples.push_back(Limited(mix[1][i] * gain));
    }
    return wave;
}

}  // namespace bake::sounds

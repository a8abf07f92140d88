#include "bake/sounds/Room.h"

#include "bake/sounds/Filter.h"

namespace bake::sounds {

namespace {

/// Lengths in samples. They are primes, so that their echoes never line up.
constexpr std::array<std::size_t, 8> kPathLengths{601, 773, 947, 1153, 1327, 1549, 1801, 2063};
constexpr std::array<std::size_t, 3> kDiffuserLengths{113, 241, 379};
constexpr double kDiffusion = 0.6;
/// Seconds to fade by 60 dB.
constexpr double kDecayTime = 1.1;
constexpr double kWallHertz = 5000;
constexpr double kRumbleHertz = 220;
constexpr double kReturnGain = 0.35;

class Delay {
public:
    explicit Delay(std::size_t length) : samples(length) {}

    double oldest() const { return samples[at]; }
    void Push(double sample) {
        samples[at] = sample;
        at = (at + 1) % samples.size();
    }

private:
    std::vector<double> samples;
    std::size_t at = 0;
};

struct Path {
    explicit Path(std::size_t length)
        : delay(length), gain(GainOf(-60.0 * static_cast<double>(length) / (kDecayTime * kSampleRate))) {
        wall.Tune(kWallHertz);
    }

    Delay delay;
    double gain;
    Filter wall{Filter::Pass::Low};
};

/// An all-pass step: it smears a sharp attack without colouring it.
double Diffuse(Delay& delay, double sample) {
    const double delayed = delay.oldest();
    const double fed = sample + kDiffusion * delayed;
    delay.Push(fed);
    return delayed - kDiffusion * fed;
}

}  // namespace

void AddRoom(const Signal& sent, Stereo& mix) {
    std::vector<Delay> diffusers(kDiffuserLengths.begin(), kDiffuserLengths.end());
    std::vector<Path> paths(kPathLengths.begin(), kPathLengths.end());
    Filter rumble(Filter::Pass::High);
    rumble.Tune(kRumbleHertz);

    for (std::size_t i = 0; i < sent.size(); ++i) {
        double input = rumble.Next(sent[i]);
        for (Delay& diffuser : diffusers) input = Diffuse(diffuser, input);

        // Taking twice the mean from every path feeds each into all the others and neither adds nor loses energy.
        double mean = 0;
        for (const Path& path : paths) mean += path.delay.oldest() / kPathLengths.size();
        for (std::size_t p = 0; p < paths.size(); ++p) {
            Path& path = paths[p];
            const double echo = path.delay.oldest();
            mix[p % 2][i] += static_cast<float>(echo * kReturnGain);
            path.delay.Push(input + path.gain * path.wall.Next(echo - 2 * mean));
        }
    }
}

}  // namespace bake::sounds

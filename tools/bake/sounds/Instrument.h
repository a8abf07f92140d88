#pragma once

#include <vector>

#include "bake/common/Yaml.h"
#include "bake/sounds/Filter.h"
#include "bake/sounds/Signal.h"
#include "engine/core/Enum.h"

namespace bake::sounds {

ENGINE_ENUM(Waveform, sine, triangle, saw, square, noise);

/// A value over the seconds of a note: one number, or [time, value] points joined by straight lines.
class Sweep {
public:
    explicit Sweep(const Yaml& source);

    double At(double time) const;

private:
    std::vector<engine::Vec2> points;
};

struct Envelope {
    double attack;
    /// Seconds to fall nine tenths of the way to `sustain`; 0 holds full level.
    double decay;
    double sustain;
    double release;

    double At(double time, double held) const;
};

/// A slow swing of pitch or level.
struct Wobble {
    double hertz = 0;
    double depth = 0;
};

/// One oscillator, with its envelope and filters.
struct Layer {
    struct SweptFilter {
        Filter filter;
        Sweep hertz;
    };

    Waveform wave;
    double ratio;
    double level;
    double delay;
    Envelope envelope;
    /// In semitones.
    Sweep bend;
    Wobble vibrato;
    Wobble tremolo;
    std::vector<SweptFilter> filters;
};

/// Layers that sound together.
class Instrument {
public:
    explicit Instrument(const Yaml& source);

    /// One note, held for `held` seconds and then let ring out. `key` counts semitones, with middle C at 60.
    Signal Play(int key, double held) const;

private:
    std::vector<Layer> layers;
};

}  // namespace bake::sounds

/*
 * Filters one sample at a time, carrying state between calls, so each signal needs its own Filter,
 * tuned before use.
 */
#include "bake/sounds/Filter.h"

#include "bake/sounds/Signal.h"
#include "engine/core/Math.h"

namespace bake::sounds {

// The clamp stops short of half the sample rate, where the tangent has its pole.
void Filter::Tune(double hertz) { slope = std::tan(engine::kPi * engine::Clamp(hertz / kSampleRate, 0, 0.49)); }

double Filter::Next(double input) {
    // Solved first, since band and low follow from it.
    const double high = (input - (damping + slope) * bandState - lowState) / (1 + slope * (damping + slope));
    const double band = slope * high + bandState;
    const double low = slope * band + lowState;
    bandState = slope * high + band;
    lowState = slope * band + low;
    return pass == Pass::Low ? low : pass == Pass::Band ? band * damping : high;
}

}  // namespace bake::sounds

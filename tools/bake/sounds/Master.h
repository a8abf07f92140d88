#pragma once

#include "bake/sounds/Signal.h"
#include "engine/core/Wave.h"

namespace bake::sounds {

/// How a mix becomes a finished sound.
struct Finish {
    double length;
    /// What rings past the end of a loop is heard over its beginning; any other sound is faded out.
    bool loop;
    bool stereo;
    /// The mean level of the loudest tenth of a second, in decibels below full scale.
    double loudness;
};

engine::Wave Master(Stereo mix, const Finish& finish);

}  // namespace bake::sounds

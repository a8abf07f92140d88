#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;

/// One unbroken playing of a clip. Its position follows the engine's clock, whether or not anything is heard.
struct Voice {
    std::shared_ptr<AudioClip> clip;
    /// Sets the rest each frame. A voice may have none.
    Ref<AudioSource> source;
    /// Seconds into the clip.
    double position = 0;
    double pitch = 1;
    double gain = 1;
    /// From -1, left, to 1.
    double pan = 0;
    std::optional<double> cutoffHertz;
    bool loop = false;
    bool cutShort = false;

    bool sounding() const { return !cutShort && position < clip->length(); }
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace engine {

struct Voice;

/// How a sound fades between a source's two distances. `Custom` does not fade: it is for code that sets the volume.
ENGINE_ENUM(Rolloff, Logarithmic, Linear, Custom);

/// The ears. Without one in the scene, every source is heard as if it were right there.
class AudioListener final : public Component {
public:
    static Ref<AudioListener> current();

private:
    void Enabled() override;
};

/// Muffles the sources on its node.
class AudioLowPassFilter final : public Component {
public:
    static void Describe(Type<AudioLowPassFilter>& type);

    double cutoffFrequency = 900;
};

/// Plays a clip from its node. Disabling it stops the sound. The time scale does not affect it.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Resumes a paused source, and starts any other afresh, from the beginning or from a position set while silent.
    void Play();
    void Pause();
    void Stop();
    bool isPlaying() const;
    bool isPaused() const { return paused; }

    /// The position in the clip, in seconds and in samples.
    double time() const;
    void setTime(double seconds);
    int timeSamples() const;
    void setTimeSamples(int samples);

    /// Gives the voice this source's present settings, as the listener hears them.
    void Shape(Voice& voice) const;

    /// A new clip is heard from the next `Play`.
    std::shared_ptr<AudioClip> clip;
    double volume = 1;
    double pitch = 1;
    bool loop = false;
    bool playOnStart = false;
    /// From 0, heard alike everywhere, to 1, wholly placed in the world.
    double spatialBlend = 0;
    Rolloff rolloff = Rolloff::Logarithmic;
    double minDistance = 1;
    double maxDistance = 500;
    /// Switches off the node's low-pass filter for this source.
    bool bypassEffects = false;

private:
    void Enabled() override;
    void Disabled() override { Stop(); }

    double GainAt(double distance) const;

    std::shared_ptr<Voice> voice;
    /// Where the next `Play` begins.
    double cue = 0;
    bool paused = false;
};

}  // namespace engine

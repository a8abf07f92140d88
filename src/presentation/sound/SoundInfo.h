#pragma once

#include <string>

#include "presentation/sound/AudioClipInfo.h"

class SoundManager;

/// One voice of the sound manager's pool: a child node with an audio source.
class SoundInfo final : public engine::Object {
public:
    static constexpr std::string_view kNeverUsed = "empty";

    explicit SoundInfo(SoundManager& manager);
    ~SoundInfo() override { routine.Stop(); }

    /// The name of the clip that it holds.
    const std::string& name() const;
    bool available() const { return !routine.running(); }
    engine::Ref<engine::AudioSource> audioSource() const { return source; }

    /// Plays the sound there, in place of whatever this voice was playing.
    void Play(const AudioClipInfo& sound, engine::Vec3 position);
    /// Leaves the pool, which is the end of this object.
    void DestroySelf();

    bool destroyAfterPlay = false;

private:
    engine::Routine StopAfter(double seconds);

    SoundManager& manager;
    engine::Ref<engine::AudioSource> source;
    engine::Routine routine;
};

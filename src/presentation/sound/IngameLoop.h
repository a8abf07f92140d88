#pragma once

#include "engine/audio/AudioSource.h"
#include "presentation/sound/SoundLoop.h"

/// The music. It never stops: it is clear in a run, and muffled in the menus once there has been one.
class IngameLoop final : public SoundLoop {
public:
    static void Describe(engine::Type<IngameLoop>& type);

    void Play() override;
    void Stop() override;

    /// Lowers the music to silence, keeps it there for `pauseTime`, and brings it back to the run's volume.
    engine::Routine MusicFader(double fadeupTime, double pauseTime);
    static void SetGameSoundVolume();

private:
    void Created() override;

    void UpdateBackgroundMusic(double volume);

    std::shared_ptr<engine::AudioClip> bgclip;
    double menuMusicVolume = 0.3;
    double ingameMusicVolume = 0.3;
    double fadeDownTime = 0.5;
    engine::Ref<engine::AudioSource> backgroundMusic;
    bool hasPlayedIntro = false;
};

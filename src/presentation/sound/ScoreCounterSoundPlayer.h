#pragma once

#include "engine/audio/AudioSource.h"

/// Ticks while a counter counts up, rising by an octave as it goes.
class ScoreCounterSoundPlayer final : public engine::Component {
public:
    static void Describe(engine::Type<ScoreCounterSoundPlayer>& type);

    /// `countFactor` is how far the count has come, from 0 to 1.
    void PlayCoinSound(double countFactor);
    /// One last tick follows, at the top pitch.
    void StopScoreSound() { playScore = false; }

private:
    void Created() override;

    engine::Routine TickUntilStopped();
    void Tick(double octaves);

    std::shared_ptr<engine::AudioClip> scoreSound;
    double volume = 0.3;
    double stepDelay = 0.0625;
    engine::Ref<engine::AudioSource> scoreSource;
    engine::Routine ticking;
    double count = 0;
    bool playScore = false;
};

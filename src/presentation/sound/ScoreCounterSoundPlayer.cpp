/*
 * Turns a stream of progress reports into evenly spaced ticks. PlayCoinSound only stores the
 * latest value and makes sure that a ticking routine exists; the routine reads that value at its
 * own pace, so frequent calls do not add ticks.
 */
#include "presentation/sound/ScoreCounterSoundPlayer.h"

#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(ScoreCounterSoundPlayer);

void ScoreCounterSoundPlayer::Describe(Type<ScoreCounterSoundPlayer>& type) {
    type.Field("scoreSound", &ScoreCounterSoundPlayer::scoreSound)
        .Field("volume", &ScoreCounterSoundPlayer::volume)
        .Field("stepDelay", &ScoreCounterSoundPlayer::stepDelay)
        .Message("PlayCoinSound", &ScoreCounterSoundPlayer::PlayCoinSound)
        .Message("StopScoreSound", &ScoreCounterSoundPlayer::StopScoreSound);
}

void ScoreCounterSoundPlayer::Created() {
    scoreSource = node().Add<AudioSource>();
    scoreSource->clip = scoreSound;
    scoreSource->volume = volume;
}

void ScoreCounterSoundPlayer::PlayCoinSound(double countFactor) {
    count = countFactor;
    playScore = true;
    // A call that comes after a stop, but before the routine wakes, lets the same routine carry on
    // without the closing tick.
    if (!ticking) ticking = StartRoutine(TickUntilStopped());
}

Routine ScoreCounterSoundPlayer::TickUntilStopped() {
    while (playScore) {
        Tick(count);
        co_await Seconds{stepDelay};
    }
    Tick(1);
}

void ScoreCounterSoundPlayer::Tick(double octaves) {
    // Pitch doubles per octave: 0 gives 1, 0.5 gives about 1.41 and 1 gives 2.
    scoreSource->pitch = std::exp2(octaves);
    scoreSource->Play();
}

/*
 * Gives each sound its own audio source and splits the behaviour into two kinds. Power-up loops
 * repeat until stopped, while jingles play once and make the music fade around them. The concrete
 * classes add only their default timings and the names under which their inherited fields are
 * registered. Created has to run before Play or Stop, because it makes the source that both use.
 */
#include "presentation/sound/LoopPlayers.h"

#include "engine/core/Random.h"
#include "engine/scene/Type.h"
#include "presentation/sound/IngameLoop.h"
#include "presentation/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr double kSpatialBlend = 0.5;

}  // namespace

void SoundPlayer::Created() {
    source = node().Add<AudioSource>();
    source->clip = clip;
    // The volume is read once, so a later change to the field does not reach the source.
    source->volume = volume;
    source->spatialBlend = kSpatialBlend;
}

void SoundPlayer::Stop() { source->Stop(); }

void PowerupLoop::Play() {
    source->loop = true;
    // Drawn anew at each Play, between 0.8 and 1.1 by default.
    source->pitch = Random::Range(minPitch, maxPitch);
    source->Play();
}

void Jingle::Play() {
    source->Play();
    // Without an in-game music player the jingle still sounds, with no fade.
    if (const Ref<IngameLoop> music = SoundManager::Instance()->ingame()) {
        // MusicFader takes the fade-up time first, the reverse of Jingle's constructor. With a
        // pause of 1, a fade-up of 2 and the music's default fade-down of 0.5, the music is back
        // after about 3.5 seconds.
        StartRoutine(music->MusicFader(fadeUpTime, pauseTime));
    }
}

ENGINE_COMPONENT(FlybackLoop);

void FlybackLoop::Describe(Type<FlybackLoop>& type) {
    // The inherited members must be named through this class: they are protected, so
    // `&SoundPlayer::clip` would not compile here.
    type.Field("flypackLoop", &FlybackLoop::clip)
        .Field("flypackVolume", &FlybackLoop::volume)
        .Field("flypackMinPitch", &FlybackLoop::minPitch)
        .Field("flypackMaxPitch", &FlybackLoop::maxPitch);
}

ENGINE_COMPONENT(MagnetLoop);

void MagnetLoop::Describe(Type<MagnetLoop>& type) {
    type.Field("magnetLoop", &MagnetLoop::clip)
        .Field("magnetVolume", &MagnetLoop::volume)
        .Field("magnetMinPitch", &MagnetLoop::minPitch)
        .Field("magnetMaxPitch", &MagnetLoop::maxPitch);
}

ENGINE_COMPONENT(ReviveLoop);

void ReviveLoop::Describe(Type<ReviveLoop>& type) {
    type.Field("reviveSound", &ReviveLoop::clip)
        .Field("reviveVolume", &ReviveLoop::volume)
        .Field("revivePauseTime", &ReviveLoop::pauseTime)
        .Field("reviveFadeUpTime", &ReviveLoop::fadeUpTime);
}

ENGINE_COMPONENT(StartSound);

void StartSound::Describe(Type<StartSound>& type) {
    // The strings are the registered names, independent of the C++ members, so `startPuseTime`
    // must keep its spelling for any data stored under it.
    type.Field("startSound", &StartSound::clip)
        .Field("startVolume", &StartSound::volume)
        .Field("startPuseTime", &StartSound::pauseTime)
        .Field("startFadeUpTime", &StartSound::fadeUpTime);
}

ENGINE_COMPONENT(UnlockSound);

void UnlockSound::Describe(Type<UnlockSound>& type) {
    type.Field("unlockSound", &UnlockSound::clip)
        .Field("unlockSoundVolume", &UnlockSound::volume)
        .Field("pauseTime", &UnlockSound::pauseTime)
        .Field("fadeUpTime", &UnlockSound::fadeUpTime);
}

ENGINE_COMPONENT(ChestOpenSound);

void ChestOpenSound::Describe(Type<ChestOpenSound>& type) {
    type.Field("chestOpenSound", &ChestOpenSound::clip)
        .Field("chestVolume", &ChestOpenSound::volume)
        .Field("pauseTime", &ChestOpenSound::pauseTime)
        .Field("fadeUpTime", &ChestOpenSound::fadeUpTime);
}

ENGINE_COMPONENT(ChestShowSound);

void ChestShowSound::Describe(Type<ChestShowSound>& type) {
    type.Field("chestRewardShowSound", &ChestShowSound::clip)
        .Field("chestRewardVolume", &ChestShowSound::volume)
        .Field("pauseTime", &ChestShowSound::pauseTime)
        .Field("fadeUpTime", &ChestShowSound::fadeUpTime);
}

/*
 * Keeps one looping source playing from creation on and expresses game states through its volume
 * and filter alone. Play and Stop switch between a clear and a filtered sound without stopping the
 * source. MusicFader is a coroutine that another component starts, and it writes the same volume
 * frame by frame.
 */
#include "presentation/sound/IngameLoop.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Type.h"
#include "foundation/options/Settings.h"

using namespace engine;

namespace {

/// How much of a fade of that length one frame covers.
double FrameShareOf(double seconds) { return seconds > 0 ? Time::delta() / seconds : 1; }

}  // namespace

ENGINE_COMPONENT(IngameLoop);

void IngameLoop::Describe(Type<IngameLoop>& type) {
    type.Field("bgclip", &IngameLoop::bgclip)
        .Field("menuMusicVolume", &IngameLoop::menuMusicVolume)
        .Field("ingameMusicVolume", &IngameLoop::ingameMusicVolume)
        .Field("fadeDownTime", &IngameLoop::fadeDownTime);
}

void IngameLoop::Created() {
    backgroundMusic = node().Add<AudioSource>();
    node().GetOrAdd<AudioLowPassFilter>();
    backgroundMusic->clip = bgclip;
    backgroundMusic->loop = true;
    backgroundMusic->playOnStart = true;
    // The low-pass filter sits on the same node, so bypassing effects is what keeps the music
    // clear.
    backgroundMusic->bypassEffects = true;
    UpdateBackgroundMusic(ingameMusicVolume);
    SetGameSoundVolume();
    backgroundMusic->Play();
}

void IngameLoop::Play() {
    // The first call lets the music run on from where it is; later calls rewind it to the
    // beginning.
    if (std::exchange(hasPlayedIntro, true)) backgroundMusic->setTimeSamples(0);
    backgroundMusic->bypassEffects = true;
    UpdateBackgroundMusic(ingameMusicVolume);
}

void IngameLoop::Stop() {
    // Until the first Play the music stays clear, even in the menus.
    if (!hasPlayedIntro) return;
    backgroundMusic->bypassEffects = false;
    UpdateBackgroundMusic(menuMusicVolume);
}

Routine IngameLoop::MusicFader(double fadeupTime, double pauseTime) {
    const double start = backgroundMusic->volume;
    for (double factor = 0; factor < 1;) {
        UpdateBackgroundMusic(SmoothStep(start, 0, factor));
        // At 60 frames a second, a fade of 0.5 seconds advances by 1/30 a frame and takes about 30
        // frames; a length of zero finishes in one.
        factor += FrameShareOf(fadeDownTime);
        co_await NextFrame{};
    }
    // The loop ends before it applies a factor of 1, so silence has to be set here.
    UpdateBackgroundMusic(0);
    co_await Seconds{pauseTime};
    for (double factor = 0; factor < 1;) {
        factor += FrameShareOf(fadeupTime);
        UpdateBackgroundMusic(SmoothStep(0, ingameMusicVolume, factor));
        co_await NextFrame{};
    }
    UpdateBackgroundMusic(ingameMusicVolume);
}

void IngameLoop::SetGameSoundVolume() { Audio::SetMasterVolume(Settings::optionSound() ? 1 : 0); }

void IngameLoop::UpdateBackgroundMusic(double volume) { backgroundMusic->volume = volume; }

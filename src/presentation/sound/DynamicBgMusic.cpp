/*
 * Builds background music from a master loop that plays throughout and several layers that come
 * and go over it. Each layer runs its own endless routine: it takes a clip no layer holds, joins
 * at the master's position, fades in, plays, fades out and pauses. Random times and volumes keep
 * the mix changing. All of this needs more different clips than layers, which is checked before
 * any layer starts.
 */
#include "presentation/sound/DynamicBgMusic.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Type.h"

using namespace engine;

namespace {

constexpr std::string_view kTooFewClips = "DynamicBgMusic needs more different clips than it has layers";

}  // namespace

ENGINE_COMPONENT(DynamicBgMusic);

void DynamicBgMusic::Describe(Type<DynamicBgMusic>& type) {
    type.Field("audioClips", &DynamicBgMusic::audioClips)
        .Field("masterClip", &DynamicBgMusic::masterClip)
        .Field("layerCount", &DynamicBgMusic::layerCount)
        .Field("minFadeTime", &DynamicBgMusic::minFadeTime)
        .Field("maxFadeTime", &DynamicBgMusic::maxFadeTime)
        .Field("minPlayingTime", &DynamicBgMusic::minPlayingTime)
        .Field("maxPlayingTime", &DynamicBgMusic::maxPlayingTime)
        .Field("minPauseTime", &DynamicBgMusic::minPauseTime)
        .Field("maxPauseTime", &DynamicBgMusic::maxPauseTime)
        .Field("minPlayingVolume", &DynamicBgMusic::minPlayingVolume)
        .Field("maxPlayingVolume", &DynamicBgMusic::maxPlayingVolume)
        .Field("masterSourceVolume", &DynamicBgMusic::masterSourceVolume);
}

// Throws where Created only logs, so bad content can be caught early, while in the game the master
// still plays alone.
void DynamicBgMusic::CheckContent() const {
    if (!HasSpareClip()) throw Error("{}", kTooFewClips);
}

void DynamicBgMusic::Created() {
    masterSource = AddLoop(masterClip, masterSourceVolume);
    masterSource->Play();
    if (!HasSpareClip()) return Log::Error("{}", kTooFewClips);

    // These first clips may repeat and are never heard: each layer swaps its clip before it first
    // plays. They only fill the list that DrawUnheldClip searches.
    for (int i = 0; i < layerCount; ++i) audioSources.push_back(AddLoop(DrawClip(), 0));
    for (const Ref<AudioSource>& layer : audioSources) StartRoutine(RunLayer(layer));
}

bool DynamicBgMusic::HasSpareClip() const {
    // The set drops repeats: A, A, B, C counts as three, too few for three layers. The spare one
    // is what lets DrawUnheldClip finish.
    return std::ssize(std::set(audioClips.begin(), audioClips.end())) > layerCount;
}

Ref<AudioSource> DynamicBgMusic::AddLoop(Clip clip, double volume) {
    const Ref<AudioSource> source = node().Add<AudioSource>();
    source->clip = std::move(clip);
    source->volume = volume;
    source->loop = true;
    return source;
}

DynamicBgMusic::Clip DynamicBgMusic::DrawClip() const {
    return audioClips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(audioClips.size())))];
}

// Draws until it finds a free clip. The asking layer still holds its last clip, so it never gets
// the same one twice running.
DynamicBgMusic::Clip DynamicBgMusic::DrawUnheldClip() const {
    while (true) {
        Clip clip = DrawClip();
        const auto holdsIt = [&clip](const Ref<AudioSource>& layer) { return layer->clip == clip; };
        if (std::ranges::none_of(audioSources, holdsIt)) return clip;
    }
}

Routine DynamicBgMusic::RunLayer(Ref<AudioSource> layer) {
    while (true) {
        layer->Stop();
        layer->clip = DrawUnheldClip();
        // Joins at the master's present position and not at the beginning, so that the layer keeps
        // step with it.
        layer->setTime(masterSource->time());
        layer->Play();
        co_await Fade(layer, Random::Range(minPlayingVolume, maxPlayingVolume));
        co_await Seconds{Random::Range(minPlayingTime, maxPlayingTime)};
        co_await Fade(layer, 0);
        co_await Seconds{Random::Range(minPauseTime, maxPauseTime)};
    }
}

Routine DynamicBgMusic::Fade(Ref<AudioSource> layer, double target) {
    const double start = layer->volume;
    const double duration = Random::Range(minFadeTime, maxFadeTime);
    // A duration of zero skips the loop, and with it the division.
    for (double elapsed = 0; elapsed < duration;) {
        layer->volume = Lerp(start, target, elapsed / duration);
        elapsed += Time::delta();
        co_await NextFrame{};
    }
    // The loop stops short of the target: with a duration of 1 and frames of 0.4 it sets 0, 0.4
    // and 0.8 of the way, and this line completes the fade.
    layer->volume = target;
}

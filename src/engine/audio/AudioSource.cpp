/*
 * Plays one clip at a time from a node and works out how it sounds to the listener. `Play` makes a
 * new voice and shares it with `Audio`, and `Stop` flags that voice and lets go of it. The
 * position lives in the voice while it sounds and in `cue` otherwise. `Audio::Step` calls `Shape`
 * before mixing, so changed fields are heard in a sound that is already playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Type.h"

namespace engine {

namespace {

// Kept above 0 so that a voice always moves forward and a one-shot reaches its end.
constexpr double kLowestPitch = 0.01;

ClassWide<Ref<AudioListener>> latestListener;

}  // namespace

ENGINE_COMPONENT(AudioListener);
ENGINE_COMPONENT(AudioLowPassFilter);
ENGINE_COMPONENT(AudioSource);

Ref<AudioListener> AudioListener::current() { return *latestListener; }

// The listener enabled last replaces the one before.
void AudioListener::Enabled() { latestListener = this; }

void AudioLowPassFilter::Describe(Type<AudioLowPassFilter>& type) {
    type.Field("cutoffFrequency", &AudioLowPassFilter::cutoffFrequency);
}

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnStart", &AudioSource::playOnStart)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("rolloff", &AudioSource::rolloff)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("bypassEffects", &AudioSource::bypassEffects)
        .Message("Play", &AudioSource::Play)
        .Message("Stop", &AudioSource::Stop);
}

void AudioSource::Enabled() {
    if (playOnStart) Play();
}

void AudioSource::Play() {
    // Read before `Stop` sets it to 0. After `Pause` at 3.2 seconds this resumes at 3.2; during
    // normal play `cue` is 0, so the sound restarts.
    const double from = cue;
    Stop();
    // A call that ends here has still stopped the old sound and cleared `cue`.
    if (!clip || !enabled() || !node().activeInHierarchy()) return;
    // In a loop of 2 seconds, a start at 5 becomes 1.
    const double position = loop ? Repeat(from, clip->length()) : from;
    voice = std::make_shared<Voice>(Voice{.clip = clip, .source = this, .position = position});
    Audio::Add(voice);
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // The time is taken first because `Stop` discards the voice and clears both fields set below.
    const double reached = time();
    Stop();
    cue = reached;
    paused = true;
}

void AudioSource::Stop() {
    // `Audio` holds a share of the voice too, so dropping the pointer alone would not end the
    // sound.
    if (isPlaying()) voice->cutShort = true;
    voice.reset();
    cue = 0;
    paused = false;
}

bool AudioSource::isPlaying() const { return voice && voice->sounding(); }

double AudioSource::time() const { return isPlaying() ? voice->position : cue; }

void AudioSource::setTime(double seconds) {
    cue = std::max(0.0, seconds);
    // A playing sound jumps by starting a new voice at `cue`; otherwise the time waits for the
    // next `Play`.
    if (isPlaying()) Play();
}

// Half a second at a rate of 44100 gives 22050.
int AudioSource::timeSamples() const { return clip ? RoundToInt(time() * clip->rate()) : 0; }

void AudioSource::setTimeSamples(int samples) {
    if (clip) setTime(static_cast<double>(samples) / clip->rate());
}

void AudioSource::Shape(Voice& shaped) const {
    const Ref<AudioLowPassFilter> filter = bypassEffects ? nullptr : node().Get<AudioLowPassFilter>();
    shaped.cutoffHertz = filter ? std::optional(filter->cutoffFrequency) : std::nullopt;
    shaped.pitch = std::max(pitch, kLowestPitch);
    shaped.loop = loop;
    shaped.gain = Clamp01(volume);
    shaped.pan = 0;

    const Ref<AudioListener> listener = AudioListener::current();
    // Without a listener, or with no spatial share, the sound keeps its plain volume and stays in
    // the middle.
    if (!listener || spatialBlend <= 0) return;
    // Turned into the listener's own axes, so that x tells which side the source is on.
    const Vec3 away = Inverse(listener->node().rotation()) * (node().position() - listener->node().position());
    const double distantGain = GainAt(glm::length(away));
    // With a blend of 0.5 and a distant gain of 0.2, the volume is multiplied by 0.6.
    shaped.gain *= Lerp(1, distantGain, spatialBlend);
    // Only the placed share has a direction, so a far source is left with its flat share, in the middle.
    shaped.pan = Lerp(0, Normalized(away).x * distantGain, spatialBlend);
}

double AudioSource::GainAt(double distance) const {
    if (rolloff == Rolloff::Custom || distance <= minDistance) return 1;
    // From 1 at `minDistance` to 0 at `maxDistance`: with 1 and 11, distance 6 gives 0.5.
    if (rolloff == Rolloff::Linear) return 1 - InverseLerp(minDistance, maxDistance, distance);
    // With a `minDistance` of 2, distance 8 gives 0.25. Beyond `maxDistance` the gain stays at the
    // value reached there and does not fall to 0.
    return minDistance / Clamp(distance, minDistance, maxDistance);
}

}  // namespace engine

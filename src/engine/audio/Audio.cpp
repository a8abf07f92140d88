/*
 * Keeps the process-wide list of voices and moves them on in real time. Each `Step` drops the
 * voices that have ended, lets sources reshape theirs, hands the list to the mixer if there is
 * one, and then moves the positions. Positions are counted here and not read from the mixer, so
 * voices run and end alike without a sound device.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/ClassWide.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

namespace {

struct State {
    double masterVolume = 1;
    std::vector<std::shared_ptr<Voice>> voices;
    std::unique_ptr<Mixer> mixer;
    std::optional<Wave> recording;

    void Open(Mixer::Output output) {
        // The old mixer goes before the new one is made. If making it throws, no mixer is left and
        // `Mix` does nothing.
        recording.reset();
        mixer.reset();
        mixer = std::make_unique<Mixer>(output);
    }

    void Mix(std::span<const std::shared_ptr<Voice>> heard, double seconds) {
        if (mixer) mixer->Follow(heard, masterVolume);
        // A recording exists only alongside a mixer, so the mixer needs no check here:
        // `StartRecording` opens it first, and both `Open` and `FinishRecording` clear the
        // recording before the mixer.
        if (recording) mixer->Render(seconds, *recording);
    }
};

State& state() { return ProcessInstance<State>(); }

}  // namespace

double Audio::masterVolume() { return state().masterVolume; }

void Audio::SetMasterVolume(double volume) { state().masterVolume = Clamp01(volume); }

void Audio::OpenSpeakers() {
    try {
        state().Open(Mixer::Output::Speakers);
    } catch (const Error& error) {
        Log::Warning("There will be no sound: {}", error.what());
    }
}

void Audio::StartRecording() {
    state().Open(Mixer::Output::Memory);
    state().mixer->Render(0, state().recording.emplace());
}

Wave Audio::FinishRecording() {
    // Throws `std::bad_optional_access` when no recording is running.
    Wave recording = std::exchange(state().recording, std::nullopt).value();
    state().mixer.reset();
    return recording;
}

void Audio::Add(std::shared_ptr<Voice> voice) { state().voices.push_back(std::move(voice)); }

int Audio::CountVoices() { return static_cast<int>(state().voices.size()); }

void Audio::Step(double realSeconds) {
    std::vector<std::shared_ptr<Voice>>& voices = state().voices;
    std::erase_if(voices, [](const std::shared_ptr<Voice>& voice) { return !voice->sounding(); });
    for (const std::shared_ptr<Voice>& voice : voices) {
        // A voice without a source, such as a UI sound, keeps the values that it was made with.
        if (voice->source) voice->source->Shape(*voice);
    }
    state().Mix(voices, realSeconds);
    for (const std::shared_ptr<Voice>& voice : voices) {
        // Moved after mixing, so the mixer gets the position at the start of the step. At pitch
        // 1.5, a step of 0.02 seconds moves 0.03 on; in a loop of length 2, position 2.03 becomes
        // 0.03.
        voice->position += realSeconds * voice->pitch;
        if (voice->loop) voice->position = std::fmod(voice->position, voice->clip->length());
    }
}

void Audio::Hold(double realSeconds) { state().Mix({}, realSeconds); }

void PlayUiSound(const std::shared_ptr<AudioClip>& clip, double volume, double pitch) {
    if (clip) Audio::Add(std::make_shared<Voice>(Voice{.clip = clip, .pitch = pitch, .gain = volume}));
}

}  // namespace engine

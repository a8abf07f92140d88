#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <list>
#include <map>

#include "engine/core/Error.h"
#include "engine/core/Math.h"

namespace engine {

namespace {

constexpr int kRecordingRate = 48000;
constexpr int kRecordingChannels = 2;
/// OpenAL's low-pass is set by its gain at this frequency, and falls by 12 dB an octave on the way there.
constexpr double kFilterReferenceHertz = 5000;
/// OpenAL ramps a change of gain but clicks on a stop, so a silenced channel is kept for this many updates.
constexpr int kFadeUpdates = 6;

/// Owns one OpenAL object.
template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &name); }
    Handle(const Handle&) = delete;
    ~Handle() { Delete(1, &name); }

    operator ALuint() const { return name; }

private:
    ALuint name = 0;
};

using Buffer = Handle<alGenBuffers, alDeleteBuffers>;
using Filter = Handle<alGenFilters, alDeleteFilters>;
using Source = Handle<alGenSources, alDeleteSources>;

struct Channel {
    explicit Channel(std::shared_ptr<Voice> voice) : voice(std::move(voice)) {}

    std::shared_ptr<Voice> voice;
    Source source;
    int silentUpdates = 0;

    bool silenced() const { return silentUpdates > 0; }
    bool finished() const {
        ALint playing = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &playing);
        return playing != AL_PLAYING || silentUpdates > kFadeUpdates;
    }
};

}  // namespace

struct Mixer::Device {
    explicit Device(Output output) {
        device.reset(output == Output::Speakers ? alcOpenDevice(nullptr) : alcLoopbackOpenDeviceSOFT(nullptr));
        if (!device) throw Error("no sound device could be opened");

        std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
        if (output == Output::Memory) {
            attributes.insert(attributes.end(), {ALC_FREQUENCY, kRecordingRate, ALC_FORMAT_CHANNELS_SOFT,
                                                 ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT});
        }
        attributes.push_back(0);
        context.reset(alcCreateContext(device.get(), attributes.data()));
        if (!context || !alcMakeContextCurrent(context.get())) throw Error("the sound device refused to start");
        alDistanceModel(AL_NONE);
    }
    ~Device() { alcMakeContextCurrent(nullptr); }

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

struct Mixer::State {
    State() { alFilteri(lowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS); }

    ALuint BufferOf(const std::shared_ptr<AudioClip>& clip) {
        const auto [entry, isNew] = buffers.try_emplace(clip);
        if (isNew) {
            const Wave wave = clip->wave();
            alBufferData(entry->second, wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave.samples.data(),
                         static_cast<ALsizei>(std::span(wave.samples).size_bytes()), wave.rate);
        }
        return entry->second;
    }

    void Start(const std::shared_ptr<Voice>& voice) {
        const Channel& channel = channels.emplace_back(voice);
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferOf(voice->clip)));
        alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, voice->clip->channels() > 1);
        alSourcei(channel.source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);  // The finest.
        alSourcef(channel.source, AL_SEC_OFFSET, static_cast<float>(voice->position));
        Update(channel);
        // A loop begins in mid-wave, which would click: the next update ramps it up from silence.
        if (voice->loop) alSourcef(channel.source, AL_GAIN, 0);
        alSourcePlay(channel.source);
    }

    void Update(const Channel& channel) const {
        const Voice& voice = *channel.voice;
        const auto pan = static_cast<float>(voice.pan);
        alSourcef(channel.source, AL_GAIN, channel.silenced() ? 0 : static_cast<float>(voice.gain));
        alSourcef(channel.source, AL_PITCH, static_cast<float>(voice.pitch));
        alSourcei(channel.source, AL_LOOPING, voice.loop);
        alSource3f(channel.source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
        if (voice.cutoffHertz) {
            const double gain = std::pow(*voice.cutoffHertz / kFilterReferenceHertz, 2);
            alFilterf(lowPass, AL_LOWPASS_GAINHF, static_cast<float>(Clamp01(gain)));
        }
        alSourcei(channel.source, AL_DIRECT_FILTER, voice.cutoffHertz ? static_cast<ALint>(lowPass) : AL_FILTER_NULL);
    }

    /// A source copies the filter that it is given, so one serves them all.
    Filter lowPass;
    std::map<std::shared_ptr<AudioClip>, Buffer> buffers;
    std::list<Channel> channels;
};

Mixer::Mixer(Output output) : device(std::make_unique<Device>(output)), state(std::make_unique<State>()) {}

Mixer::~Mixer() = default;

void Mixer::Follow(std::span<const std::shared_ptr<Voice>> voices, double masterVolume) {
    alListenerf(AL_GAIN, static_cast<float>(masterVolume));
    const auto isListed = [voices](const Channel& channel) {
        return std::ranges::find(voices, channel.voice) != voices.end();
    };

    for (Channel& channel : state->channels) {
        // The device may lag the engine's clock, so a voice that has run its course is left to ring out.
        const bool ringingOut = !channel.voice->sounding() && !channel.voice->cutShort;
        if (channel.silenced() || !(isListed(channel) || ringingOut)) ++channel.silentUpdates;
        state->Update(channel);
    }
    // The device may also run ahead: a channel stays while its voice does, or the voice would be started again.
    state->channels.remove_if(
        [&](const Channel& channel) { return channel.finished() && (channel.silenced() || !isListed(channel)); });

    for (const std::shared_ptr<Voice>& voice : voices) {
        const auto carries = [&voice](const Channel& channel) { return channel.voice == voice && !channel.silenced(); };
        if (std::ranges::none_of(state->channels, carries)) state->Start(voice);
    }
}

void Mixer::Render(double seconds, Wave& recording) {
    recording.rate = kRecordingRate;
    recording.channels = kRecordingChannels;
    const int frames = RoundToInt(seconds * kRecordingRate);
    const std::size_t end = recording.samples.size();
    recording.samples.resize(end + static_cast<std::size_t>(frames) * kRecordingChannels);
    alcRenderSamplesSOFT(device->device.get(), recording.samples.data() + end, frames);
}

}  // namespace engine

/*
 * Registers a sound's clip, ranges and rolloff with the engine's type descriptions; the key
 * "Rollof" must keep its spelling to match existing content.
 */
#include "presentation/sound/AudioClipInfo.h"

#include "engine/scene/Type.h"

void AudioClipInfo::Describe(engine::Type<AudioClipInfo>& type) {
    type.Field("Clip", &AudioClipInfo::Clip)
        .Field("minPitch", &AudioClipInfo::minPitch)
        .Field("maxPitch", &AudioClipInfo::maxPitch)
        .Field("minVolume", &AudioClipInfo::minVolume)
        .Field("maxVolume", &AudioClipInfo::maxVolume)
        .Field("Rollof", &AudioClipInfo::Rollof);
}

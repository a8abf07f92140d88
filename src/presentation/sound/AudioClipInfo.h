#pragma once

#include "engine/audio/AudioSource.h"

/// A one-shot sound, with the ranges from which each playing draws its pitch and volume.
struct AudioClipInfo {
    static void Describe(engine::Type<AudioClipInfo>& type);

    std::shared_ptr<engine::AudioClip> Clip;
    double minPitch = 0.8;
    double maxPitch = 1.1;
    double minVolume = 0.5;
    double maxVolume = 0.7;
    engine::Rolloff Rollof = engine::Rolloff::Linear;
};

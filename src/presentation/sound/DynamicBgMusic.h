/*
 * Holds the clips, sources and random ranges of layered background music. One master source stands
 * apart from the list of layer sources, and two separate coroutines take a layer as their
 * argument, one to run it and one to fade it.
 */
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

/// Music that never repeats: over a base loop, layers fade in and out, each time with another clip.
class DynamicBgMusic final : public engine::Component {
public:
    static void Describe(engine::Type<DynamicBgMusic>& type);

private:
    using Clip = std::shared_ptr<engine::AudioClip>;

    void Created() override;
    void CheckContent() const override;

    bool HasSpareClip() const;
    engine::Ref<engine::AudioSource> AddLoop(Clip clip, double volume);
    Clip DrawClip() const;
    Clip DrawUnheldClip() const;
    engine::Routine RunLayer(engine::Ref<engine::AudioSource> layer);
    engine::Routine Fade(engine::Ref<engine::AudioSource> layer, double target);

    std::vector<Clip> audioClips;
    Clip masterClip;
    int layerCount = 5;
    // The settings from here to the volumes come in pairs, a lower bound and then an upper one; by
    // default, even the quietest layer, at 0.3, is set above the master's 0.2.
    double minFadeTime = 8;
    double maxFadeTime = 16;
    double minPlayingTime = 4;
    double maxPlayingTime = 10;
    double minPauseTime = 0;
    double maxPauseTime = 4;
    double minPlayingVolume = 0.3;
    double maxPlayingVolume = 0.6;
    double masterSourceVolume = 0.2;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    engine::Ref<engine::AudioSource> masterSource;
};

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Pose.h"
#include "engine/scene/Component.h"

namespace engine {

/// One clip's playback on one player. Whatever is written here is sampled at the next tick, with no need for `Play`.
class ClipState final : public Object {
public:
    const std::string& name() const { return stateName; }
    const ClipAsset& clip() const { return asset; }
    /// In seconds at speed 1.
    double length() const { return asset->length(); }
    /// Time in lengths; it goes on rising through loops.
    double normalizedTime() const { return length() > 0 ? time / length() : 1; }
    void setNormalizedTime(double share) { time = share * length(); }
    /// Limits the clip to that node and its descendants.
    void SetMixingNode(Ref<Node> node);

    bool enabled = false;
    double weight = 0;
    double time = 0;
    double speed = 1;
    int layer = 0;
    Wrap wrap = Wrap::Once;

private:
    friend class ClipPlayer;

    bool finished() const;
    bool fadingOut() const { return fadeRate < 0; }
    void Stop();

    std::string stateName;
    ClipAsset asset;
    Ref<Node> mixingNode;
    std::optional<std::vector<int>> targets;  // For each channel, its place in the pose; found when first sampled.
    double fadeRate = 0;                      // Weight per second.
};

/// Plays clips on its node's descendants, on game time, after the routines and before the late hooks.
/// Weights are normalised within a layer, and higher layers take their share first. An unknown name does nothing.
class ClipPlayer final : public Component {
public:
    static constexpr double kDefaultFade = 0.3;

    static void Describe(Type<ClipPlayer>& type);
    static void AdvanceAll();

    /// Registers a clip, under its own name unless given another. A name already there keeps its state.
    void AddClip(const ClipAsset& clip, std::string_view name = {});
    void RemoveClip(std::string_view name);
    bool HasClip(std::string_view name) { return static_cast<bool>(State(name)); }
    /// Empty for an unknown name.
    Ref<ClipState> State(std::string_view name);
    std::vector<Ref<ClipState>> States();

    /// At full weight at once, stopping the others of its layer. A playing clip restarts; a stopped one begins at the
    /// time that it was given.
    void Play(std::string_view name);
    void PlayDefault();
    /// Fades the clip in and the others of its layer out. A loop that is playing carries on; a one-shot restarts.
    void CrossFade(std::string_view name, double fade = kDefaultFade);
    /// The same once the layer's clip has finished. A layer has one such entry, which playing or fading clears.
    void CrossFadeQueued(std::string_view name, double fade = kDefaultFade);
    void PlayQueued(std::string_view name) { CrossFadeQueued(name, 0); }
    /// Disables, with weight and time 0. With nothing enabled the pose holds.
    void Stop(std::string_view name);
    void StopAll();

    bool IsPlaying(std::string_view name);
    bool isPlaying() const;
    /// Whether a queued entry is waiting for a one-shot on that layer to finish.
    bool IsQueueWaitingOnOneShot(int layer = 0) const;

    /// Poses the nodes now, without moving time on.
    void Sample();

    ClipAsset defaultClip;

private:
    struct Queued {
        Ref<ClipState> state;
        double fade = 0;
    };

    void Enabled() override;
    void Disabled() override;
    void Started() override;

    void RegisterAuthoredClips();
    void FadeTo(ClipState& state, double fade);
    void ClearQueue(int layer);
    bool IsLayerBusy(int layer) const;

    void Advance(double deltaTime);
    void AdvanceState(ClipState& state, double deltaTime);
    void CollectCues(const ClipState& state, double from);
    void StartQueued();
    void SendCue(const AnimationClip::Cue& cue);
    void Blend(ClipState& state, double weight);

    std::vector<ClipAsset> clips;
    /// Whether the default clip plays when the player starts.
    bool playOnStart = true;

    std::vector<std::unique_ptr<ClipState>> states;
    std::vector<Queued> queue;
    std::vector<AnimationClip::Cue> dueCues;
    std::vector<ClipState*> playing;  // Kept between samples to spare an allocation.
    Pose pose;
    bool registered = false;
};

}  // namespace engine

/*
 * Decides which clip states run and at what weight. The calls here only set flags, times, fade
 * rates and queue entries; the tick turns those into motion. Lookups by name go through `State`,
 * which registers the authored clips first. `Play` and `CrossFade` both end in `FadeTo`, which
 * touches one layer only, while `CrossFadeQueued` leaves an entry that `StartQueued` starts once
 * nothing holds that layer.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/scene/Type.h"

namespace engine {

ENGINE_COMPONENT(ClipPlayer);

void ClipState::SetMixingNode(Ref<Node> node) {
    mixingNode = node;
    // The cached targets were chosen under the old limit, so they are dropped and `Blend` looks
    // them up again.
    targets.reset();
}

bool ClipState::finished() const {
    constexpr double kRounding = 1e-6;
    // A loop or a standing clip never finishes. With length 2, speed 1 finishes from time 1.999999
    // on, and speed -1 from 0.000001 down.
    if (wrap == Wrap::Loop || speed == 0) return false;
    return speed > 0 ? time >= length() - kRounding : time <= kRounding;
}

void ClipState::Stop() {
    enabled = false;
    // A negative fade rate left behind would make a state that is later enabled by hand fade
    // straight out again.
    weight = time = fadeRate = 0;
}

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Field("clips", &ClipPlayer::clips)
        .Field("defaultClip", &ClipPlayer::defaultClip)
        .Field("playOnStart", &ClipPlayer::playOnStart)
        .Message("Play", &ClipPlayer::Play);
}

void ClipPlayer::Started() {
    // A clip that was started before this hook ran is not cut off by the default one.
    if (playOnStart && !isPlaying()) PlayDefault();
}

// On first use rather than at creation: others may call on a player whose node has never been active.
void ClipPlayer::RegisterAuthoredClips() {
    // The flag must be set before the loop: `AddClip` calls `State`, which calls back into this
    // method and would otherwise recurse without end.
    if (std::exchange(registered, true)) return;
    for (const ClipAsset& clip : clips) AddClip(clip);
    AddClip(defaultClip);
}

void ClipPlayer::AddClip(const ClipAsset& clip, std::string_view name) {
    if (!clip) return;
    if (name.empty()) name = clip->name();
    Ref<ClipState> state = State(name);
    if (!state) {
        state = *states.emplace_back(std::make_unique<ClipState>());
        state->stateName = name;
    }
    // The default clip may also be in `clips`; its second registration ends here. A different
    // asset under a known name keeps time, weight and enabled, but takes the new wrap and drops
    // the targets, which are indexed by the old clip's channels.
    if (state->asset == clip) return;
    state->asset = clip;
    state->wrap = clip->wrap;
    state->targets.reset();
}

void ClipPlayer::RemoveClip(std::string_view name) {
    const ClipState* removed = State(name).get();
    std::erase_if(states, [removed](const std::unique_ptr<ClipState>& state) { return state.get() == removed; });
}

Ref<ClipState> ClipPlayer::State(std::string_view name) {
    RegisterAuthoredClips();
    const auto found = std::ranges::find(states, name, &ClipState::stateName);
    return found == states.end() ? nullptr : found->get();
}

std::vector<Ref<ClipState>> ClipPlayer::States() {
    RegisterAuthoredClips();
    std::vector<Ref<ClipState>> all;
    for (const std::unique_ptr<ClipState>& state : states) all.push_back(*state);
    return all;
}

void ClipPlayer::Play(std::string_view name) {
    const Ref<ClipState> state = State(name);
    if (!state) return;
    if (state->enabled) state->time = 0;
    FadeTo(*state, 0);
}

void ClipPlayer::PlayDefault() {
    if (defaultClip) Play(defaultClip->name());
}

void ClipPlayer::CrossFade(std::string_view name, double fade) {
    const Ref<ClipState> state = State(name);
    if (!state) return;
    if (state->enabled && state->wrap != Wrap::Loop) state->time = 0;
    FadeTo(*state, fade);
}

void ClipPlayer::FadeTo(ClipState& state, double fade) {
    ClearQueue(state.layer);
    // A clip played backwards from 0 would count as finished at once, so it starts from its end:
    // at speed -1, a clip of length 2 starts at 2.
    if (state.speed < 0 && state.time <= 0 && state.wrap != Wrap::Loop) state.time = state.length();
    // Only a state that was off starts from weight 0. One caught fading out at 0.4 turns round and
    // rises from 0.4.
    if (!std::exchange(state.enabled, true)) state.weight = 0;
    for (const std::unique_ptr<ClipState>& other : states) {
        if (other.get() == &state || other->layer != state.layer || !other->enabled) continue;
        if (fade > 0) {
            // A fade of 0.5 gives -2 per second, so a clip at full weight is gone after 0.5
            // seconds and one at half weight after 0.25.
            other->fadeRate = -1 / fade;
        } else {
            other->Stop();
        }
    }
    state.fadeRate = fade > 0 ? 1 / fade : 0;
    if (fade <= 0) state.weight = 1;
}

void ClipPlayer::CrossFadeQueued(std::string_view name, double fade) {
    const Ref<ClipState> state = State(name);
    if (!state) return;
    ClearQueue(state->layer);
    queue.push_back({state, fade});
    StartQueued();
}

void ClipPlayer::StartQueued() {
    for (std::size_t i = queue.size(); i-- > 0;) {
        // `CrossFade` clears the started entry, and dead ones with it, so the queue can shrink by
        // more than one: if three entries become one, index 1 no longer exists. For the same
        // reason the entry is copied, not referenced.
        if (i >= queue.size()) continue;
        const Queued next = queue[i];
        if (next.state && !IsLayerBusy(next.state->layer)) CrossFade(next.state->name(), next.fade);
    }
}

void ClipPlayer::ClearQueue(int layer) {
    std::erase_if(queue, [layer](const Queued& entry) { return !entry.state || entry.state->layer == layer; });
}

bool ClipPlayer::IsLayerBusy(int layer) const {
    return std::ranges::any_of(states, [layer](const std::unique_ptr<ClipState>& state) {
        // A clip that is fading out no longer holds its layer. A loop holds it until it is stopped
        // or faded out.
        return state->enabled && state->layer == layer && !state->fadingOut() && !state->finished();
    });
}

bool ClipPlayer::IsQueueWaitingOnOneShot(int layer) const {
    const auto isQueued = [layer](const Queued& entry) { return entry.state && entry.state->layer == layer; };
    // Loops are left out because they have no end to wait for.
    const auto isOneShot = [layer](const std::unique_ptr<ClipState>& state) {
        return state->enabled && state->layer == layer && !state->fadingOut() && state->wrap != Wrap::Loop;
    };
    return std::ranges::any_of(queue, isQueued) && std::ranges::any_of(states, isOneShot);
}

void ClipPlayer::Stop(std::string_view name) {
    // The queue is left alone, so an entry waiting on this layer can start at the next tick,
    // whereas `StopAll` drops the queue as well.
    if (const Ref<ClipState> state = State(name)) state->Stop();
}

void ClipPlayer::StopAll() {
    queue.clear();
    for (const std::unique_ptr<ClipState>& state : states) state->Stop();
}

bool ClipPlayer::IsPlaying(std::string_view name) {
    const Ref<ClipState> state = State(name);
    return state && state->enabled;
}

// No registration is needed here, since a clip that is not yet registered cannot be enabled.
bool ClipPlayer::isPlaying() const { return std::ranges::any_of(states, &ClipState::enabled); }

}  // namespace engine

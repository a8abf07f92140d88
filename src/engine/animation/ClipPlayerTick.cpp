/*
 * Moves the enabled players on by one tick and poses their nodes. For each player, `Advance` moves
 * times and fades and collects the cues passed, starts queued clips, samples, stops one-shots that
 * have ended, and sends the cues. Sampling comes before the stopping, so that a clip's last pose
 * still reaches the nodes. Cues go last because their receivers may play or stop clips.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/TypeInfo.h"

namespace engine {
namespace {

ClassWide<std::vector<Ref<ClipPlayer>>> enabledPlayers;

constexpr int kNoTarget = -1;

/// Whether a clip going from one time to another passes `mark`, which in a loop comes round every `period`.
bool Crosses(double from, double to, double mark, double period) {
    // Backward play is mirrored: from 2 to 1 with a mark at 2 becomes -2 to -1 with a mark at -2,
    // which counts as passed.
    if (to < from) return Crosses(-from, -to, -mark, period);
    // Moves the mark to its first round at or after `from`. With period 2, a mark at 0 and a step
    // from 3.9 to 4.1, it becomes 4 and is passed.
    if (period > 0) mark += std::ceil((from - mark) / period) * period;
    // The range is half open, so a mark right on the border of two ticks is passed in one of them,
    // not both.
    return from <= mark && mark < to;
}

}  // namespace

void ClipPlayer::Enabled() { enabledPlayers->push_back(*this); }

// Only emptied here, since a clip's event may disable a player while the list is being walked.
void ClipPlayer::Disabled() { std::ranges::replace(*enabledPlayers, Ref<ClipPlayer>(this), Ref<ClipPlayer>()); }

void ClipPlayer::AdvanceAll() {
    // Emptied entries are removed here, before the walk begins.
    std::erase(*enabledPlayers, Ref<ClipPlayer>());
    // The count is fixed first, so a player enabled during the walk waits for the next tick. The
    // index stays usable if `push_back` moves the list.
    for (std::size_t i = 0, count = enabledPlayers->size(); i < count; ++i) {
        ClipPlayer* player = (*enabledPlayers)[i].get();
        if (player) player->Guarded([player] { player->Advance(Time::delta()); });
    }
}

void ClipPlayer::Advance(double deltaTime) {
    for (const std::unique_ptr<ClipState>& state : states) {
        if (state->enabled) AdvanceState(*state, deltaTime);
    }
    // Between advancing and sampling, so that a queued clip takes over in the very tick in which
    // the one before it finishes.
    StartQueued();
    Sample();
    for (const std::unique_ptr<ClipState>& state : states) {
        // A one-shot that ends while fading out is left to its fade; stopping it now would make
        // the blend jump.
        if (state->enabled && state->wrap == Wrap::Once && !state->fadingOut() && state->finished()) state->Stop();
    }
    // The list is emptied before a receiver runs, so no cue is left over for the next tick.
    for (const AnimationClip::Cue& cue : std::exchange(dueCues, {})) SendCue(cue);
}

void ClipPlayer::AdvanceState(ClipState& state, double deltaTime) {
    constexpr double kWeightless = 1e-9;
    // A `Clamp` clip stays enabled past its end and would otherwise send its end cues at each
    // tick. Time 0 is exempt so that a clip of length 0, finished before it begins, still sends
    // its cues.
    const bool wasFinished = state.finished() && state.time != 0;
    const double from = std::exchange(state.time, state.time + state.speed * deltaTime);
    if (!state.fadingOut() && !wasFinished) CollectCues(state, from);

    if (state.fadeRate == 0) return;
    // Fades ignore `speed`: a clip at double speed fades no faster.
    state.weight = Clamp01(state.weight + state.fadeRate * deltaTime);
    if (state.fadingOut() && state.weight < kWeightless) state.Stop();
    // Once full weight is reached the fade lets go, so a weight written by hand afterwards is not
    // driven back up.
    if (state.weight == 1 && !state.fadingOut()) state.fadeRate = 0;
}

void ClipPlayer::CollectCues(const ClipState& state, double from) {
    // A clip that ends in this tick also passes the cues at its very end.
    const double to = state.finished() ? state.time + state.speed * Time::kStep : state.time;
    for (const AnimationClip::Cue& cue : state.asset->events) {
        // Period 0 means that the mark does not come round again.
        if (Crosses(from, to, cue.time, state.wrap == Wrap::Loop ? state.length() : 0)) dueCues.push_back(cue);
    }
}

// A cue's receiver is seldom on the rig, so the search widens from the player to the whole scene.
void ClipPlayer::SendCue(const AnimationClip::Cue& cue) {
    const Argument argument = cue.value ? Argument{*cue.value} : Argument{};
    const auto deliverUnder = [&](const Node& scope) {
        for (const Ref<Component>& component : scope.GetAllInChildren<Component>()) {
            const bool wanted = cue.component.empty() || component->typeInfo().name == cue.component;
            if (wanted && component->Receive(cue.message, argument)) return true;
        }
        return false;
    };
    // Each step up searches a larger subtree, so a nearer receiver wins. The first component to
    // accept the message ends the search.
    for (Ref<Node> scope = node(); scope; scope = scope->parent()) {
        if (deliverUnder(*scope)) return;
    }
    deliverUnder(Scene::root());
}

void ClipPlayer::Sample() {
    playing.clear();
    for (const std::unique_ptr<ClipState>& state : states) {
        if (!state->enabled || state->weight <= 0) continue;
        // Sorted from the highest layer down, with equals in the order of `states`: layers 0, 2, 0
        // become 2, 0, 0.
        playing.insert(std::ranges::upper_bound(playing, state->layer, std::greater{}, &ClipState::layer), state.get());
    }
    // `Apply` would now send the nodes back to rest; leaving early holds the last pose.
    if (playing.empty()) return;

    for (auto first = playing.begin(), last = first; first != playing.end(); first = last) {
        double total = 0;
        for (; last != playing.end() && (*last)->layer == (*first)->layer; ++last) total += (*last)->weight;
        // The lowest layer fills whatever the others leave.
        const double scale = 1 / (last == playing.end() ? total : std::max(total, 1.0));
        // If an upper layer has weight 0.4, it takes 0.4. Two clips at 0.2 in the lowest layer are
        // scaled by 2.5 to 0.5 each, and so share the remaining 0.6 equally.
        for (auto state = first; state != last; ++state) Blend(**state, (*state)->weight * scale);
        pose.EndLayer();
    }
    pose.Apply();
}

void ClipPlayer::Blend(ClipState& state, double weight) {
    const std::vector<AnimationClip::Channel>& channels = state.asset->channels;
    // Looked up once for each state. A node that is missing now stays without a target until the
    // targets are reset.
    if (!state.targets) {
        state.targets.emplace();
        for (const AnimationClip::Channel& channel : channels) {
            const Ref<Node> target = channel.node == "." ? node() : node().FindDescendant(channel.node);
            const bool driven = target && (!state.mixingNode || target->IsAtOrUnder(*state.mixingNode));
            state.targets->push_back(driven ? pose.Target(*target, channel.property) : kNoTarget);
        }
    }
    // Only the sampled time is wrapped; `state.time` goes on rising, as `Crosses` and
    // `normalizedTime` expect.
    const double time = state.wrap == Wrap::Loop ? Repeat(state.time, state.length()) : state.time;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (const int target = (*state.targets)[i]; target != kNoTarget)
            pose.Add(target, channels[i].Sample(time), weight);
    }
}

}  // namespace engine

/*
 * Crossfades to the clip named for the requested state. A clip that does not loop starts a routine
 * of the clip's length, and while that runs SetState() drops further requests. Nothing is queued
 * and no idle follows by itself, so the caller has to ask again afterwards.
 */
#include "presentation/model/AnimationCtrl.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Type.h"

using namespace engine;

namespace {

Routine Wait(double seconds) { co_await Seconds{seconds}; }

}  // namespace

ENGINE_COMPONENT(AnimationCtrl);

void AnimationCtrl::Describe(Type<AnimationCtrl>& type) {
    type.Field("state", &AnimationCtrl::state)
        .Field("idleName", &AnimationCtrl::idleName)
        .Field("enterName", &AnimationCtrl::enterName)
        .Field("selectName", &AnimationCtrl::selectName)
        .Field("quitName", &AnimationCtrl::quitName)
        .Message("PlayEnterAni", &AnimationCtrl::PlayEnterAni)
        .Message("PlayIdleAni", &AnimationCtrl::PlayIdleAni)
        .Message("PlaySelectAni", &AnimationCtrl::PlaySelectAni)
        .Message("PlayQuitAni", &AnimationCtrl::PlayQuitAni);
}

void AnimationCtrl::SetState(AniState newstate) {
    if (!activeAndEnabled() || IsInAnimation()) return;
    // Set before the lookup, so `state` changes even when the player has no such clip.
    state = newstate;
    ClipPlayer& player = *node().Get<ClipPlayer>();
    const Ref<ClipState> clip = player.State(ClipOf(state));
    if (!clip) return;
    player.CrossFade(clip->name());
    // A one-shot of 0.8 seconds ignores a request at 0.5 and takes one at 1. A loop does not hold
    // up the next request.
    if (clip->wrap != Wrap::Loop) oneShot = StartRoutine(Wait(clip->length()));
}

std::string AnimationCtrl::ClipOf(AniState wanted) const {
    switch (wanted) {
        case AniState::enter: return enterName;
        case AniState::idle: return idleName;
        case AniState::selected: return selectName;
        case AniState::quit: return quitName;
        case AniState::none: break;
    }
    return {};
}

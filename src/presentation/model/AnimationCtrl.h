/*
 * Declares a component that maps each requested state to an authored clip name, with Play methods
 * that all go through SetState().
 */
#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

/// Switches a menu object among four clips. Requests are ignored while a one-shot plays.
class AnimationCtrl final : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(AniState, none, enter, idle, selected, quit)

    static void Describe(engine::Type<AnimationCtrl>& type);

    void PlayEnterAni() { SetState(AniState::enter); }
    void PlayIdleAni() { SetState(AniState::idle); }
    void PlaySelectAni() { SetState(AniState::selected); }
    void PlayQuitAni() { SetState(AniState::quit); }
    void SetState(AniState newstate);
    bool IsInAnimation() const { return oneShot.running(); }

private:
    std::string ClipOf(AniState wanted) const;

    std::string idleName;
    std::string enterName;
    std::string selectName;
    std::string quitName;

    AniState state = AniState::none;
    // Lasts as long as the current one-shot clip and does nothing else; IsInAnimation() reads it
    // as the lock.
    engine::Routine oneShot;
};

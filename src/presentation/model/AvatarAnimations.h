#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class AnimationClip;
class ClipPlayer;
class Material;
class Renderer;
}  // namespace engine

/// Blinks, by showing a mesh of closed eyes for a moment now and then.
class AvatarEyeAnimation final : public engine::Component {
public:
    static void Describe(engine::Type<AvatarEyeAnimation>& type);

    void StartAnimatingEyes();
    void StopAnimatingEyes();
    void ForceBlink();
    bool IsAnimating() const { return animating; }
    void ChangeMat(const std::shared_ptr<engine::Material>& mat);

private:
    void Step() override;
    void ScheduleBlink();
    void ShowClosedEyes(bool closed);

    engine::Ref<engine::Renderer> closedEyes;
    double blinkTime = 0.1;
    double blinkWaitTimeMax = 5.7;
    double blinkWaitTimeMin = 0.6;

    bool animating = false;
    /// When the next blink starts.
    double waitForBlinkEndTime = 0;
};

/// Plays a body's idles at random: between breaths, back to back in a popup, or turning on the spot for an unlock.
class AvatarAnimations final : public engine::Component {
public:
    static void Describe(engine::Type<AvatarAnimations>& type);

    void StartIdleAnimations() { Start(/*popup=*/false, /*unlock=*/false); }
    void StartIdlePopupAnimations() { Start(/*popup=*/true, /*unlock=*/false); }
    void StartUnlockAnimations() { Start(/*popup=*/false, /*unlock=*/true); }
    void StopIdleAnimations();

private:
    using Clip = std::shared_ptr<engine::AnimationClip>;

    void Started() override;
    void Step() override;

    void Start(bool popup, bool unlock);
    engine::Routine PlayIdles();
    engine::Routine PlayThrough(Clip clip);
    const std::vector<Clip>& currentIdles() const { return usePopupIdles ? IdlesPopup : Idles; }
    engine::Ref<engine::ClipPlayer> Target() const;

    /// Authored true, the idles start by themselves.
    bool PlayIdleAnimations = false;
    bool usePopupIdles = false;
    bool useUnlockIdles = false;
    Clip Breath;
    /// Played once, before the first breath.
    Clip startClip;
    std::vector<Clip> Idles;
    std::vector<Clip> IdlesPopup;

    engine::Routine routine;
};

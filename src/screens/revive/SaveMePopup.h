#pragma once

#include "engine/core/Math.h"
#include "ui/navigator/UIBaseScreen.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// The revive offer's dial.
class SaveMeAnimateClock final : public engine::Component {
public:
    static void Describe(engine::Type<SaveMeAnimateClock>& type);

    /// The share of the time that is left.
    void FillSpriteAmount(double amount);

private:
    engine::Ref<engine::Sprite> clockSprite;
    engine::Ref<engine::Label> timeLabel;
};

/// Offers a dead runner a revive, for keys or for a video, until its clock runs out.
class SaveMePopup final : public UIBaseScreen {
public:
    static void Describe(engine::Type<SaveMePopup>& type);

    double getAnimationTimeLeft() const { return timeLeft; }
    static double getAnimationDuration() { return kAnimationDuration; }

private:
    static constexpr double kAnimationDuration = 10;

    void Created() override;
    void Enabled() override;
    void ArrangeOffers();
    engine::Routine RunClock();

    engine::Ref<SaveMeAnimateClock> saveMeAnimateClock;
    engine::Ref<engine::Label> saveMeButtonLabel;
    engine::Ref<engine::Node> WatchVideoBtn;
    engine::Ref<engine::Node> UseKeysBtn;

    double timeLeft = kAnimationDuration;
    /// Where the two offers stand when both are made.
    engine::Vec3 videoPlace = engine::kZero;
    engine::Vec3 keysPlace = engine::kZero;
};

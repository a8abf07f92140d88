#pragma once

#include <string>
#include <vector>

#include "engine/core/ClassWide.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "ui/navigator/UIBaseScreen.h"

namespace engine {
class Label;
class Tween;
}  // namespace engine

/// The front menu. Until the tutorial is done it offers little but the play button.
class MainScreen final : public UIBaseScreen {
public:
    static void Describe(engine::Type<MainScreen>& type);

    /// Also brings up whichever first-time popup or screen is due.
    void Show() override;

    static void StartGame();
    void TapStartOnClick() { StartGame(); }
    void FreeRewardOnClick() { OfferGift(); }
    void FreeCoinsOnClick();
    void ShowHLInterstitial();
    void UpdatehelmLabel();

    // The gift, whose clock the game-over screen shares.
    /// Offers coins or a key, unless it is cooling down. Only taking the offer starts the next cool-down.
    static void OfferGift(void (*onTaken)() = SetFreeTime);
    static void SetFreeTime();
    static bool IsCoolingDownOver();
    /// Minutes and seconds, as "02:59".
    static std::string GetCoolingDownTime();
    /// The stored form of `NextFreeDTime`.
    static std::string NextFreeTimeStr();
    static void SetNextFreeTimeStr(const std::string& text);
    /// On the local clock.
    static inline engine::ClassWide<engine::DateTime> NextFreeDTime;

    static bool HaveButtonsTweened() { return *buttonsHaveTweened; }
    static inline engine::ClassWide<engine::Event<>> tweensHaveFinishedAnimating;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Step() override;

    void FlyIn();
    static void FinishFlyIn();

    engine::Ref<engine::Node> topLeft;
    engine::Ref<engine::Node> topRight;
    engine::Ref<engine::Node> bottomLeft;
    engine::Ref<engine::Node> bottomCenter;
    engine::Ref<engine::Node> bottomRight;
    /// Stands in for the corner groups before the tutorial.
    engine::Ref<engine::Node> bottomPlay;
    /// They spring from where they are authored to their parents' origins.
    std::vector<engine::Ref<engine::Node>> gameobjectsToTween;
    engine::Ref<engine::Label> tasksButtonLabel;
    engine::Ref<engine::Label> dailyChallengeLabel;
    engine::Ref<engine::Label> helmetNumLabel;
    engine::Ref<engine::Node> FreeRewardBtn;
    engine::Ref<engine::Label> FreeDelayTime;

    /// The wobble of a gift that is ready.
    engine::Ref<engine::Tween> freeBtnTweenScale;
    engine::Ref<engine::Tween> freeBtnTweenRotate;
    static inline engine::ClassWide<bool> buttonsHaveTweened;
};

#pragma once

#include <optional>
#include <string>

#include "services/ads/QuorvSdk.h"
#include "ui/navigator/UIBaseScreen.h"

namespace engine {
class Label;
class Sprite;
class TouchArea;
class TweenScale;
}  // namespace engine

/// The screen after a run: it settles the score, banks the coins, and offers to double them.
class GameOverScreen final : public UIBaseScreen {
public:
    static void Describe(engine::Type<GameOverScreen>& type);

    void Init() override;
    void Show() override;
    void Hide() override;

    /// The navigator calls the first after `Show`, and the second at once or when the celebration closes.
    void SetupBeforeChest();
    /// Banks the run's coins, once for each `SetupBeforeChest`.
    void SetupAfterChest();
    void StopCoinsCountUp();

    void SetDoubleBtnActive(bool active);
    void DoubleOnClick();
    /// Banks the run's coins a second time.
    void DoubleCoinsSet();

    void FreeRewardOnClick();
    static void GetBtnOnClick();

    void BadBtnOnClick();
    void GoodBtnOnClick() { BadBtnOnClick(); }
    void SubmitBtnOnClick();

private:
    void Created() override { WritePlayCaption(); }
    void Enabled() override;
    void Disabled() override;
    void Step() override;

    void WritePlayCaption();
    void SettleScore();
    void ShowBestScore(bool isNew);
    engine::Routine CountUpCoins();
    void RewardAdSuc(QuorvSdk::AdEventType type, int id, const std::string& tag);
    engine::Routine ShowDoubledCoins();
    void OnCharacterSelected();

    engine::Ref<engine::Label> scoreLabel;
    engine::Ref<engine::Label> collectedCoinLabel;
    engine::Ref<engine::Sprite> doubleCoinSprite;
    engine::Ref<engine::Label> doubcoinlable;
    engine::Ref<engine::TouchArea> doubleBtnBox;
    engine::Ref<engine::TouchArea> giftBtnBox;
    engine::Ref<engine::TweenScale> gifttween;
    engine::Ref<engine::Label> FreeDelayTime;
    engine::Ref<engine::Sprite> playButtonFill;
    engine::Ref<engine::Label> playButtonLabel;
    engine::Ref<engine::Node> iconsParrent;
    engine::Ref<engine::Node> RatePanel;
    engine::Ref<engine::Node> RateSubmitPanel;
    engine::Ref<engine::Label> bestScoreLabel;
    /// After a run that sets a new best, a clone of the template, in the holder, takes the place of the row.
    engine::Ref<engine::Node> bestScoreRow;
    engine::Ref<engine::Node> newBestTemplate;
    engine::Ref<engine::Node> newBestHolder;

    /// Worked out once a run: a task set completed on this screen raises the multiplier that it depends on.
    std::optional<int> finalScore;
    /// The coins are still to be banked.
    bool hasBeenSetupAfterAGame = false;
    bool giftEnable = false;
};

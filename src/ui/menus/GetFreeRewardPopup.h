#pragma once

#include <memory>

#include "ui/navigator/UIBaseScreen.h"

struct FreeRewardPopupData;

namespace engine {
class Label;
class Sprite;
class TouchArea;
}  // namespace engine

/// Shows the gift that `FreeRewardManager` prepared, and grants it when it is taken.
class GetFreeRewardPopup final : public UIBaseScreen {
public:
    static void Describe(engine::Type<GetFreeRewardPopup>& type);

    void Init() override;
    void Show() override;
    void Hide() override;

    void GetBtnOnClick();
    void CloseBtnOnClick();
    void ShowHLInterstitial();

private:
    void ShowGift();
    void EnableButtons(bool enable);
    void Grant();
    engine::Routine Reveal();
    engine::Routine Withdraw();
    engine::Routine FadeMask(double from, double to);

    engine::Ref<engine::Sprite> RewardMask;
    engine::Ref<engine::Node> RewardBG;
    engine::Ref<engine::Label> FreeMessageLabel;
    /// The picture that goes with the label.
    engine::Ref<engine::Sprite> prize;
    /// For a power-up, in place of the label. It holds the other two.
    engine::Ref<engine::Node> ShowRewardIcon;
    engine::Ref<engine::Node> RewardHeadstartIcons;
    engine::Ref<engine::Node> RewardScoreboosterIcons;
    engine::Ref<engine::TouchArea> closeBtn;
    engine::Ref<engine::TouchArea> getBtn;
    engine::Ref<engine::Node> finger;
    /// From the end of the fade to the interstitial of a gift that has one, in seconds.
    double delayGiftClick = 0.5;

    /// Empty unless the gift is on offer.
    std::shared_ptr<const FreeRewardPopupData> popupData;
    engine::Routine revealing;
};

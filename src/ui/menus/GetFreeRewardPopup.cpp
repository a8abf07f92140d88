/*
 * Presents one gift and hands it over. Show takes the gift's data from FreeRewardManager, fills in
 * the widgets and starts Reveal, which darkens the mask and only then enables the buttons. A tap
 * on either button ends in ClosePopup, and Hide drops the data and fades the mask back. The shared
 * state is popupData: while it is null both buttons ignore taps, which keeps a gift from being
 * granted twice.
 */
#include "ui/menus/GetFreeRewardPopup.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "foundation/motion/myTween.h"
#include "foundation/profile/PlayerInfo.h"
#include "progression/rewards/FreeRewardManager.h"
#include "services/ads/QuorvSdk.h"
#include "ui/menus/MainScreen.h"
#include "ui/navigator/ScreenNames.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;
using enum FreeRewardType;

ENGINE_COMPONENT(GetFreeRewardPopup);

namespace {

constexpr Vec3 kHiddenPlace{0, 330, 0};
constexpr Vec3 kShownPlace{0, 30, 0};
constexpr Vec3 kShownPlaceAfterRun{0, 0, 0};
constexpr double kClearMask = 0.1;
constexpr double kDarkMask = 0.5;
constexpr double kFadeSeconds = 0.3;

// Power-ups reach the default as well, but ShowGift disables the picture for them.
std::string_view PictureOf(FreeRewardType kind) {
    switch (kind) {
        case coins: return "jinbi1";
        case viewcoins:
        case doublecoins: return "jinbi2";
        case keys: return "prize_key";
        case viewkeys: return "diamond1";
        default: return "prize_chest";
    }
}

}  // namespace

void GetFreeRewardPopup::Describe(Type<GetFreeRewardPopup>& type) {
    using Self = GetFreeRewardPopup;
    type.Base<UIBaseScreen>()
        .Field("RewardMask", &Self::RewardMask)
        .Field("RewardBG", &Self::RewardBG)
        .Field("FreeMessageLabel", &Self::FreeMessageLabel)
        .Field("prize", &Self::prize)
        .Field("ShowRewardIcon", &Self::ShowRewardIcon)
        .Field("RewardHeadstartIcons", &Self::RewardHeadstartIcons)
        .Field("RewardScoreboosterIcons", &Self::RewardScoreboosterIcons)
        .Field("closeBtn", &Self::closeBtn)
        .Field("getBtn", &Self::getBtn)
        .Field("finger", &Self::finger)
        .Field("delayGiftClick", &Self::delayGiftClick)
        .Message("GetBtnOnClick", &Self::GetBtnOnClick)
        .Message("CloseBtnOnClick", &Self::CloseBtnOnClick)
        .Message("ShowHLInterstitial", &Self::ShowHLInterstitial);
}

void GetFreeRewardPopup::Init() {
    UIBaseScreen::Init();
    RewardBG->setLocalPosition(kHiddenPlace);
    // The buttons stay off until Reveal has finished its fade.
    EnableButtons(false);
}

void GetFreeRewardPopup::Show() {
    UIBaseScreen::Show();
    popupData = FreeRewardManager::Instance()->GetRewardPopupData();
    // With no gift prepared, a default one stands in, so ShowGift, Grant and Reveal can read
    // popupData without a check.
    if (!popupData) popupData = std::make_shared<const FreeRewardPopupData>();
    ShowGift();
    // The gift sits at height 0 over the game-over screen and at 30 over others.
    const bool afterRun = UIScreenController::Instance()->GetTopScreenName() == screen_names::kGameOver;
    RewardBG->setLocalPosition(afterRun ? kShownPlaceAfterRun : kShownPlace);
    RewardBG->SetActive(true);
    revealing = StartRoutine(Reveal());
}

void GetFreeRewardPopup::Hide() {
    // Has to come before the reset: Reveal reads popupData after its fade and would find it null.
    revealing.Stop();
    popupData.reset();
    EnableButtons(false);
    RewardBG->SetActive(false);
    HideAfter(Withdraw());
}

void GetFreeRewardPopup::GetBtnOnClick() {
    if (!popupData) return;
    // Copied out because closing can lead to Hide, which lets go of popupData before the callback
    // is due.
    const std::function<void()> callback = popupData->getCallback;
    Grant();
    // Closed first, since the callback may put a celebration in front.
    UIScreenController::Instance()->ClosePopup(node());
    if (callback) callback();
    // The gift's cool-down is on the disk already.
    PlayerInfo::Instance().SaveIfDirty();
}

void GetFreeRewardPopup::CloseBtnOnClick() {
    if (!popupData) return;
    // Turning down a gift that is tied to a new run still starts the run, just without the gift.
    if (popupData->startGame) MainScreen::StartGame();
    UIScreenController::Instance()->ClosePopup(node());
}

void GetFreeRewardPopup::ShowHLInterstitial() { QuorvSdk::Instance().ShowAd(""); }

void GetFreeRewardPopup::ShowGift() {
    const FreeRewardType kind = popupData->rewardType;
    // Sets every widget both ways, on and off, so nothing is left over from an earlier gift of
    // another kind.
    const bool powerUp = kind == headstart2000 || kind == scorebooster;
    FreeMessageLabel->setText(popupData->popupDescription);
    FreeMessageLabel->SetEnabled(!powerUp);
    prize->spriteName = PictureOf(kind);
    prize->SetEnabled(!powerUp);
    ShowRewardIcon->SetActive(powerUp);
    RewardHeadstartIcons->SetActive(kind == headstart2000);
    RewardScoreboosterIcons->SetActive(kind == scorebooster);
    closeBtn->node().SetActive(popupData->useCloseBtn);
}

void GetFreeRewardPopup::EnableButtons(bool enable) {
    closeBtn->SetEnabled(enable);
    getBtn->SetEnabled(enable);
    finger->SetActive(enable);
}

void GetFreeRewardPopup::Grant() {
    PlayerInfo& player = PlayerInfo::Instance();
    const int amount = popupData->num;
    if (popupData->startGame) {
        UIScreenController::isGetBtnPressed = true;
        // With startGame set, the ad and the gift both depend on the network: without it this
        // returns before either, with isGetBtnPressed already set. Other gifts skip this block and
        // need no connection here.
        if (!UIScreenController::CheckNetwork()) return;
        ShowHLInterstitial();
    }
    // The amount is added to what the player has, so 40 coins and a num of 10 make 50. The view
    // kinds pay out like the plain ones, while doublecoins and notset add nothing here.
    switch (popupData->rewardType) {
        case coins:
        case viewcoins: return player.setAmountOfCoins(player.amountOfCoins() + amount);
        case keys:
        case viewkeys: return player.setAmountOfKeys(player.amountOfKeys() + amount);
        case headstart2000: return player.IncreaseUpgradeAmount(PropType::headstart2000, amount);
        case scorebooster: return player.IncreaseUpgradeAmount(PropType::scorebooster, amount);
        case doublecoins:
        case notset: return;
    }
}

Routine GetFreeRewardPopup::Reveal() {
    co_await FadeMask(kClearMask, kDarkMask);
    EnableButtons(true);
    // The delay starts when the fade ends: 0.3 seconds of fade and the default 0.5 put the ad
    // about 0.8 seconds after Show, at normal game speed.
    if (popupData->showAdDelay) CallAfter("ShowHLInterstitial", delayGiftClick, [this] { ShowHLInterstitial(); });
}

Routine GetFreeRewardPopup::Withdraw() {
    // Hide has already switched RewardBG off, so only the mask is seen fading, and the move back
    // to the hidden place goes unnoticed.
    co_await FadeMask(kDarkMask, kClearMask);
    RewardBG->setLocalPosition(kHiddenPlace);
}

/// On real time: a video's reward can arrive just as a run is paused, and its buttons wait for this.
Routine GetFreeRewardPopup::FadeMask(double from, double to) {
    return myTween::RealtimeTo(kFadeSeconds, from, to, [this](double alpha) { RewardMask->setAlpha(alpha); });
}

/*
 * Shows what the player is short of and sets the buy button up for one of two situations. Show
 * first fills in the texts and pictures from the pending shortage, then checks whether a revive is
 * waiting in the run. In the menus the button closes the popup and a screen link leads to the
 * store; over a revive it goes to OnBuyClicked, which settles the waiting run through
 * SaveMeManager.
 */
#include "ui/store/NotEnoughCurencyPopup.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "foundation/profile/PlayerInfo.h"
#include "progression/shop/InAppManager.h"
#include "run/game/SaveMeManager.h"
#include "services/ads/QuorvSdk.h"
#include "ui/navigator/Buttons.h"
#include "ui/navigator/ScreenNames.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

ENGINE_COMPONENT(NotEnoughCurencyPopup);

namespace {

// The popup title is what tells the two currencies apart, so a title about keys has to contain
// this exact word.
constexpr std::string_view kWordForKeys = "Gems";
constexpr std::string_view kStore = "CoinsUI_shop";

void CloseCurrentPopup() {
    if (UIScreenController::isInstanced()) UIScreenController::Instance()->ClosePopup();
}

/// The store takes the top screen's place, unless that is the front menu, which every way back needs.
void LeadToStore(UIButtonChangeScreen& link) {
    using enum UIButtonChangeScreen::ScreenChangeType;
    // Over the front menu the store is pushed on top, so the menu stays beneath it; elsewhere it
    // replaces the current screen.
    const bool overFront = UIScreenController::Instance()->GetTopScreenName() == screen_names::kFront;
    link.screenChangeType = overFront ? PushScreen : SwitchScreen;
    link.ScreenNameToOpen = kStore;
}

}  // namespace

void NotEnoughCurencyPopup::Describe(Type<NotEnoughCurencyPopup>& type) {
    using Self = NotEnoughCurencyPopup;
    type.Base<UIBaseScreen>()
        .Field("popupTitle", &Self::popupTitle)
        .Field("popupDescription", &Self::popupDescription)
        .Field("buy", &Self::buy)
        .Field("coinsPicture", &Self::coinsPicture)
        .Field("keysPicture", &Self::keysPicture)
        .Field("storeCaption", &Self::storeCaption)
        .Field("reviveCaption", &Self::reviveCaption)
        .Message("WatchVideo", &Self::WatchVideo)
        .Message("OnCancelClicked", &Self::OnCancelClicked);
}

void NotEnoughCurencyPopup::Show() {
    UIBaseScreen::Show();
    ShowShortage();
    SetUpBuyButton(UIScreenController::Instance()->GetTopScreenName() == screen_names::kIngame &&
                   *SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME);
}

void NotEnoughCurencyPopup::WatchVideo() {
    QuorvSdk::Instance().ShowRewardAd("default", isnoenoughcoin ? QuorvSdk::kRewardCoins : QuorvSdk::kRewardKeys);
}

// If a revive costs 4 keys, a player who holds 5 by now is revived, and one who holds 3 has the
// revive skipped. Without a network neither happens: this popup stays open under the notice and
// the run goes on waiting.
void NotEnoughCurencyPopup::OnBuyClicked() {
    if (!UIScreenController::CheckNetwork()) return UIScreenController::Instance()->PushPopup("NoNetworkPopup");
    CloseCurrentPopup();
    // The crashed run is waiting for one answer or the other.
    if (PlayerInfo::Instance().amountOfKeys() >= SaveMeManager::GetNumberOfKeysToSaveMe()) {
        SaveMeManager::SendReviveIfPurchaseSucceeded();
    } else {
        SaveMeManager::SkipReviveIfPurchaseFailed();
    }
}

void NotEnoughCurencyPopup::OnOkClicked() { CloseCurrentPopup(); }

// Counts as a failed purchase, so that a run waiting on the revive gets its answer. OnOkClicked
// closes the popup without giving one.
void NotEnoughCurencyPopup::OnCancelClicked() {
    SaveMeManager::SkipReviveIfPurchaseFailed();
    CloseCurrentPopup();
}

void NotEnoughCurencyPopup::ShowShortage() {
    // With no shortage pending, the texts and the currency of the last showing stay. The currency
    // starts out as coins.
    if (const std::optional<InAppManagerPopupData>& shortage = InAppManager::instance()->GetPopupData()) {
        popupTitle->setText(shortage->popupTitle);
        popupDescription->setText(shortage->popupDescription);
        // "Not enough Gems" contains the word and means keys; a title without it means coins.
        // WatchVideo picks its reward by the same flag.
        isnoenoughcoin = shortage->popupTitle.find(kWordForKeys) == std::string::npos;
    }
    coinsPicture->SetActive(isnoenoughcoin);
    keysPicture->SetActive(!isnoenoughcoin);
}

void NotEnoughCurencyPopup::SetUpBuyButton(bool forRevive) {
    if (!forRevive) {
        LeadToStore(*buy->GetOrAdd<UIButtonChangeScreen>());
    } else if (const Ref<UIButtonChangeScreen> link = buy->Get<UIButtonChangeScreen>()) {
        // A link left on the button from a showing in the menus would still lead to the store, so
        // it is removed for a revive.
        link->Destroy();
    }
    // Replaced on each showing, because the same button serves both situations.
    buy->Get<TouchArea>()->clickHandler = [this, forRevive] { forRevive ? OnBuyClicked() : OnOkClicked(); };
    storeCaption->SetActive(!forRevive);
    reviveCaption->SetActive(forRevive);
}

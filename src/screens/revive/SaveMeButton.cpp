/*
 * Handles the buttons of the revive offer that pay with keys, start a video or open the store. A
 * payment in keys takes the price from the profile and goes straight on to ReviveGameSuc. With too
 * few keys the popup closes and the purchase handler takes over, with two shared flags marking
 * that the purchase came from a run. Starting a video revives nobody by itself.
 */
#include "screens/revive/SaveMeButton.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "foundation/profile/PlayerInfo.h"
#include "progression/shop/PurchaseHandler.h"
#include "progression/tasks/TasksManager.h"
#include "run/game/Revive.h"
#include "run/game/SaveMeManager.h"
#include "screens/ingame/IngameScreen.h"
#include "screens/revive/SaveMePopup.h"
#include "services/ads/QuorvSdk.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

namespace {

// The two flags are set and cleared together: raised before the player goes off to buy keys,
// lowered when a revive is done.
void MarkPurchaseFromRun(bool underWay) {
    SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = underWay;
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME = underWay;
}

}  // namespace

ENGINE_COMPONENT(SaveMeButton);
ENGINE_COMPONENT(SaveMeCoinScreenButton);

void SaveMeButton::Describe(Type<SaveMeButton>& type) {
    type.Field("saveMePrice", &SaveMeButton::saveMePrice)
        .Field("saveMePopup", &SaveMeButton::saveMePopup)
        .Message("OnClick", &SaveMeButton::OnClick)
        .Message("WatchVideoOnClick", &SaveMeButton::WatchVideoOnClick);
}

void SaveMeButton::ReviveGameSuc() {
    IngameScreen::SetPauseButtonVisibilityIfOnTop(true);
    Revive::Instance()->SendRevive();
    // Raises the price of the next offer, so the price of this one must have been read and paid
    // before.
    SaveMeManager::IncrementNumberOfUsedKeys();
    UIScreenController::Instance()->ClosePopup();
    MarkPurchaseFromRun(false);
}

void SaveMeButton::OnClick() {
    // Read once, so that the check, the payment and the task report agree on the amount.
    const int price = SaveMeManager::GetNumberOfKeysToSaveMe();
    PlayerInfo& player = PlayerInfo::Instance();
    // Exactly enough will do: 2 keys at a price of 2 pay and leave 0.
    if (player.amountOfKeys() < price) {
        // Marked before the popup closes and the purchase starts, so that both find the flags set.
        MarkPurchaseFromRun(true);
        UIScreenController::Instance()->ClosePopup();
        return PurchaseHandler::Instance().PurchaseKeysIfNeeded(price);
    }
    player.setAmountOfKeys(player.amountOfKeys() - price);
    TasksManager::Instance().PlayerDidThis(TaskTarget::SpendKeys, price);
    ReviveGameSuc();
}

void SaveMeButton::WatchVideoOnClick() { QuorvSdk::Instance().ShowRewardAd("default", QuorvSdk::kRewardRevive); }

// Refreshed at every appearance, because the price grows with each revive.
void SaveMeButton::Enabled() { saveMePrice->setText(std::to_string(SaveMeManager::GetNumberOfKeysToSaveMe())); }

void SaveMeCoinScreenButton::Describe(Type<SaveMeCoinScreenButton>& type) {
    type.Field("keysLabel", &SaveMeCoinScreenButton::keysLabel).Message("OnClick", &SaveMeCoinScreenButton::OnClick);
}

void SaveMeCoinScreenButton::OnClick() {
    UIScreenController& navigator = *UIScreenController::Instance();
    // The offer is closed first and then queued behind the store, so the store comes up before it.
    // It returns as a new showing, which restarts its clock.
    navigator.ClosePopup();
    navigator.QueuePopup("CoinsUI_quick");
    navigator.QueuePopup("SaveMePopup");
}

void SaveMeCoinScreenButton::Enabled() { keysLabel->setText(std::to_string(PlayerInfo::Instance().amountOfKeys())); }

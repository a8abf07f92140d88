#include "run/game/SaveMeManager.h"

#include <limits>

#include "engine/core/Log.h"
#include "foundation/profile/PlayerInfo.h"
#include "progression/tasks/TasksManager.h"
#include "run/game/Revive.h"
#include "screens/ingame/IngameScreen.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

namespace {

constexpr std::string_view kRunScreen = "IngameUI";

void SendToRevive(void (Revive::*request)()) {
    if (const Ref<Revive> revive = Revive::Instance()) return ((*revive).*request)();
    Log::Warning("SaveMeManager: reviveInstance is null");
}

}  // namespace

void SaveMeManager::IncrementNumberOfUsedKeys() {
    price = *price <= 0 ? kFirstPrice : 2 * std::min(*price, std::numeric_limits<int>::max() / 2);
}

/// Tells whether there was such a purchase to close.
bool SaveMeManager::ClosePurchaseFromRun() {
    const Ref<UIScreenController> navigator = UIScreenController::Instance();
    if (!navigator) {
        Log::Warning("SaveMeManager: UIScreenController instance null");
        return false;
    }
    if (navigator->GetTopScreenName() != kRunScreen || !*IS_PURCHASE_MADE_FROM_INGAME) return false;
    IS_PURCHASE_MADE_FROM_INGAME = false;
    IS_PURCHASE_RUNNING_INGAME = false;
    return true;
}

void SaveMeManager::SkipReviveIfPurchaseFailed() {
    if (ClosePurchaseFromRun()) SendToRevive(&Revive::SendSkipRevive);
}

void SaveMeManager::SendReviveIfPurchaseSucceeded() {
    if (!ClosePurchaseFromRun()) return;
    PlayerInfo& player = PlayerInfo::Instance();
    if (player.amountOfKeys() >= *price) {
        player.setAmountOfKeys(player.amountOfKeys() - *price);
        TasksManager::Instance().PlayerDidThis(TaskTarget::SpendKeys, *price);
    }
    SendToRevive(&Revive::SendRevive);
    IncrementNumberOfUsedKeys();

    IngameScreen::SetPauseButtonVisibilityIfOnTop(true);
}

void SaveMeManager::HasShownKeysPopup() { PlayerInfo::Instance().setHasShownKeysPopup(true); }

bool SaveMeManager::IsSaveMePopupEnabled() { return PlayerInfo::Instance().isSaveMePopupEnabled(); }

/*
 * Turns a press of the back key into one action for the screen or popup that the component sits
 * on. `Step` looks for the key and calls `Send`, which drops the press during a celebration or on
 * a covered popup. Otherwise it declines a popup directly, or sends the name of `screenChangeType`
 * as a message. For a push, the navigator then reads `ScreenNameToOpen` back from this component,
 * so the name must be set before the key is pressed.
 */
#include "ui/navigator/BackBtn.h"

#include "engine/platform/Input.h"
#include "engine/scene/Type.h"
#include "run/game/SaveMeManager.h"
#include "screens/revive/SaveMeCancelButton.h"
#include "ui/navigator/MessageCenter.h"
#include "ui/navigator/ScreenNames.h"
#include "ui/navigator/UIBaseScreen.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;
using namespace screen_names;

ENGINE_COMPONENT(BackBtn);

namespace {

/// The run controller takes the same key as a wish to quit, unless it still finds the revive offer open.
constexpr int kAfterTheRunController = 100;

// Back from these pushes `FrontUI`. When that is already in the stack, the navigator cuts back to
// it and does not stack it again.
constexpr std::string_view kScreensOffTheFrontMenu[] = {
    "FriendsUI",    "AwardsScreen", "LeaderhelmUI", "CharacterScreen", "UpgradesUI_shop",
    "CoinsUI_shop", "GameoverUI",   "HelmScreen",   "EarnCoinsScreen", "TopRunUI"};

/// Closing would take away the popup in front, and leave this one behind.
bool IsOnCoveredPopup(const Node& node) {
    const UIScreenController& navigator = *UIScreenController::Instance();
    const std::vector<std::string>& popups = navigator.popupQueue();
    // With popups A and B queued in that order, a button inside B is covered and one inside A is
    // not. A button on a plain screen matches neither. The test of `popup` keeps two empty
    // references from counting as equal.
    return std::ranges::any_of(popups, [&](const std::string& name) {
        const Ref<UIBaseScreen> popup = navigator.GetScreenFromCache(name);
        return name != popups.front() && popup && popup == node.GetInParents<UIBaseScreen>();
    });
}

void CloseNotEnoughCurrency() {
    UIScreenController::Instance()->ClosePopup();
    // Copied before the skip, because the skip may clear the flag. The revive state is reset only
    // when the flag went from true to false here.
    const bool reviveWasWaiting = *SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME;
    SaveMeManager::SkipReviveIfPurchaseFailed();
    if (reviveWasWaiting && !*SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME) SaveMeManager::ResetSaveMeForNewRun();
}

}  // namespace

void BackBtn::Describe(Type<BackBtn>& type) {
    type.Field("screenChangeType", &BackBtn::screenChangeType)
        .Field("ScreenNameToOpen", &BackBtn::ScreenNameToOpen)
        .Field("target", &BackBtn::target)
        .Order(kAfterTheRunController);
}

void BackBtn::Send() {
    if (!activeAndEnabled() || UIScreenController::Instance()->GetCurrentPopupName() == kCelebration) return;
    if (IsOnCoveredPopup(node())) return;
    switch (screenChangeType) {
        case ScreenChangeType::SaveMePopup: return SaveMeCancelButton::CloseSaveMe();
        case ScreenChangeType::NotEnoughCurrency: return CloseNotEnoughCurrency();
        // The enumerator's name is the message text, so renaming a member changes what is sent.
        default: return MessageCenter::Deliver(NameOf(screenChangeType), node(), target);
    }
}

void BackBtn::SetUpFor(std::string_view screenName) {
    // Other screens keep the default `PushScreen` and differ only in the name. A screen that
    // matches nothing here keeps the name it had, which is empty on a new component.
    if (screenName == kFront) screenChangeType = ScreenChangeType::ExitGame;
    if (screenName == kPause) ScreenNameToOpen = kIngame;
    if (screenName == kIngame) ScreenNameToOpen = kPause;
    if (std::ranges::count(kScreensOffTheFrontMenu, screenName) > 0) ScreenNameToOpen = kFront;
}

void BackBtn::Step() {
    if (Input::KeyPressed(Key::Escape)) Send();
}

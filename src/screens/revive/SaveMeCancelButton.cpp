/*
 * Declines the revive offer, by button or when the clock calls CloseSaveMe directly. Only the
 * button is subject to the opening lock.
 */
#include "screens/revive/SaveMeCancelButton.h"

#include "engine/scene/Type.h"
#include "run/game/Revive.h"
#include "run/game/SaveMeManager.h"
#include "screens/revive/SaveMePopup.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

namespace {

constexpr double kLockedSeconds = 1;

}  // namespace

ENGINE_COMPONENT(SaveMeCancelButton);

void SaveMeCancelButton::Describe(Type<SaveMeCancelButton>& type) {
    type.Field("saveMePopup", &SaveMeCancelButton::saveMePopup).Message("OnClick", &SaveMeCancelButton::OnClick);
}

void SaveMeCancelButton::CloseSaveMe() {
    UIScreenController::Instance()->ClosePopup();
    Revive::Instance()->SendSkipRevive();
    SaveMeManager::ResetSaveMeForNewRun();
}

void SaveMeCancelButton::OnClick() {
    if (!saveMePopup) return;
    // With 10 seconds in all, a tap at 9.5 left is ignored and one at 8.9 closes the offer. The
    // clock stands still while another popup covers it, and so does the lock.
    if (saveMePopup->getAnimationTimeLeft() < SaveMePopup::getAnimationDuration() - kLockedSeconds) CloseSaveMe();
}

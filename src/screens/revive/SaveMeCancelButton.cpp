#include "screens/revive/SaveMeCancelButton.h"

#include "engine/scene/Type.h"
#include "run/game/Revive.h"
#include "run/game/SaveMeManager.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

ENGINE_COMPONENT(SaveMeCancelButton);

void SaveMeCancelButton::CloseSaveMe() {
    UIScreenController::Instance()->ClosePopup();
    Revive::Instance()->SendSkipRevive();
    SaveMeManager::ResetSaveMeForNewRun();
}

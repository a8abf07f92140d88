/*
 * Stops game time when the question comes up over a run, and gives it back through Close. Both
 * answers go through Dismiss first, so a tap on a popup that is already leaving does nothing.
 */
#include "ui/menus/EXITPopup.h"

#include "engine/Engine.h"
#include "engine/scene/Type.h"
#include "ui/navigator/ScreenNames.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

ENGINE_COMPONENT(EXITPopup);

namespace {

bool IsRunOnScreen() { return UIScreenController::Instance()->GetTopScreenName() == screen_names::kIngame; }

}  // namespace

void EXITPopup::Describe(Type<EXITPopup>& type) {
    type.Base<FadingPopup>().Message("EXit", &EXITPopup::EXit).Message("Close", &EXITPopup::Close);
}

void EXITPopup::Show() {
    // Over other screens the scale is left alone, so Close has nothing to restore there.
    if (IsRunOnScreen()) Time::setScale(0);
    FadingPopup::Show();
}

void EXITPopup::EXit() {
    if (Dismiss()) App::RequestQuit();
}

void EXITPopup::Close() {
    if (!Dismiss() || !IsRunOnScreen()) return;
    UIScreenController::Instance()->PushScreen(screen_names::kPause);
    // A crashed run can't be paused, and has to play on to its end.
    if (IsRunOnScreen()) Time::setScale(1);
}

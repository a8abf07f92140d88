/*
 * Lets a menu button give a first-time hint before it does its usual job. Enabled checks the
 * player's profile and raises showIcon if the hint is due. The next tap lowers it, queues the
 * tutorial popup and records the hint as shown; taps after that go to OpenTarget.
 */
#include "ui/menus/GuidelineButton.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "foundation/profile/PlayerInfo.h"
#include "ui/navigator/ScreenNames.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;
using enum GuidelineButton::GuidelineButtonType;

ENGINE_COMPONENT(GuidelineButton);

namespace {

// Hands back the flag it was given and logs only when it is true. Callers put it last in their
// conditions, so the log appears only for a hint that was itself due and unseen.
bool YieldsTo(bool earlierHintDue, std::string_view earlierHint) {
    if (earlierHintDue) Log::Info("Tried to show collect guideline icon when {} was active", earlierHint);
    return earlierHintDue;
}

}  // namespace

void GuidelineButton::Describe(Type<GuidelineButton>& type) {
    type.Field("guidelineButtonType", &GuidelineButton::guidelineButtonType)
        .Message("OnClick", &GuidelineButton::OnClick);
}

void GuidelineButton::Enabled() {
    // Never lowers the flag: a hint once found due waits for the tap, even if the profile changes
    // in between.
    if (ShouldInfoIconShow()) showIcon = true;
}

bool GuidelineButton::ShouldInfoIconShow() const {
    const PlayerInfo& player = PlayerInfo::Instance();
    switch (guidelineButtonType) {
        case helmet: return player.shouldShowHelmetPopup() && !player.hasShownHelmetPopup();
        case task1:
            return player.shouldShowTask1Popup() && !player.hasShownTask1Popup() &&
                   !YieldsTo(player.shouldShowHelmetPopup(), "helmet");
        // With the helmet and task hints both pending, this one is held back until both flags are
        // cleared, and it is asked again when the button is next enabled.
        case playerMenuIntroduction:
            return player.shouldShowPlayerMenuPopup() && !player.hasShownPlayerMenuPopup() &&
                   !YieldsTo(player.shouldShowHelmetPopup() || player.shouldShowTask1Popup(), "helmet or task");
        case _notSet: Log::Error("A guideline button wiggler is not set properly."); return false;
        // The shop button has no hint, so its taps always open the shop.
        default: return false;
    }
}

void GuidelineButton::OnClick() {
    if (!std::exchange(showIcon, false)) return OpenTarget();
    UIScreenController::Instance()->QueuePopup("TutorialPopup");
    MarkHintShown();
}

void GuidelineButton::OpenTarget() const {
    UIScreenController& screens = *UIScreenController::Instance();
    switch (guidelineButtonType) {
        case helmet: return screens.QueuePopup("HelmetPopup");
        case task1: return screens.QueuePopup("Task_popup");
        case playerMenuIntroduction: return screens.PushScreen(screen_names::kCharacters);
        case shopMenuIntroduction: return screens.PushScreen("UpgradesUI_shop");
        case _notSet: return;
    }
}

// Clearing the should-show flag is what lets later hints through, since ShouldInfoIconShow tests
// the earlier ones by that flag alone.
void GuidelineButton::MarkHintShown() const {
    PlayerInfo& player = PlayerInfo::Instance();
    switch (guidelineButtonType) {
        case helmet: player.setHasShownHelmetPopup(true); return player.setShouldShowHelmetPopup(false);
        case task1: player.setHasShownTask1Popup(true); return player.setShouldShowTask1Popup(false);
        case playerMenuIntroduction:
            player.setHasShownPlayerMenuPopup(true);
            return player.setShouldShowPlayerMenuPopup(false);
        default: return;
    }
}

/*
 * Shows a popup with a blinking tip that the player can dismiss by touch or key. `Show` starts the
 * blinking, which ends by itself after three seconds or earlier through `Hide`. Both ways of
 * dismissing meet in `Dismiss`, which also tells the ranking screen.
 */
#include "ui/ranking/RankLoadingPopup.h"

#include "engine/platform/Input.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/Tween.h"
#include "ui/navigator/UIScreenController.h"
#include "ui/ranking/RankScreen.h"

using namespace engine;

ENGINE_COMPONENT(RankLoadingPopup);

namespace {

constexpr std::string_view kRankScreen = "RankScreen";
constexpr double kTipSeconds = 3;

}  // namespace

void RankLoadingPopup::Describe(Type<RankLoadingPopup>& type) {
    type.Base<UIBaseScreen>().Field("bgBtn", &RankLoadingPopup::bgBtn).Field("tipLbl", &RankLoadingPopup::tipLbl);
}

void RankLoadingPopup::Init() {
    UIBaseScreen::Init();
    bgBtn->pressHandler = [](bool isPressed) {
        // The handler is told of presses and releases; acting on both would close a second popup.
        if (isPressed) Dismiss();
    };
    blink = tipLbl->node().Get<TweenAlpha>();
    // Keeps the tween still until `BlinkTip` plays it.
    blink->SetEnabled(false);
}

void RankLoadingPopup::Show() {
    UIBaseScreen::Show();
    StartRoutine(BlinkTip());
}

void RankLoadingPopup::Hide() {
    UIBaseScreen::Hide();
    HideTip();
}

void RankLoadingPopup::Step() {
    if (Input::KeyPressed(Key::Escape) || Input::KeyPressed(Key::Home)) Dismiss();
}

Routine RankLoadingPopup::BlinkTip() {
    tipLbl->SetEnabled(true);
    blink->PlayForward();
    co_await Seconds{kTipSeconds};
    HideTip();
}

void RankLoadingPopup::HideTip() {
    blink->Stop();
    tipLbl->SetEnabled(false);
}

void RankLoadingPopup::Dismiss() {
    UIScreenController& navigator = *UIScreenController::Instance();
    navigator.ClosePopup();
    // Popups aren't in the stack, so this is the screen beneath. Under another screen there is no
    // ranking to cancel.
    if (navigator.GetTopScreenName() != kRankScreen) return;
    navigator.GetScreenFromCache(kRankScreen).As<RankScreen>()->SetCancelShow();
}

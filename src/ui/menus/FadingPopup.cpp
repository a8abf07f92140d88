/*
 * Fades a popup by moving its panel's alpha between 0.1 and 1 on real time, so it still moves
 * while game time is stopped. Hide stops a fade-in under way and continues from the alpha it had
 * reached.
 */
#include "ui/menus/FadingPopup.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Panel.h"
#include "foundation/motion/myTween.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

namespace {

constexpr double kFaintest = 0.1;

}  // namespace

void FadingPopup::Describe(Type<FadingPopup>& type) {
    type.Base<UIBaseScreen>()
        .Field("panel", &FadingPopup::panel)
        .Field("duation", &FadingPopup::duation)
        .Message("Dismiss", &FadingPopup::Dismiss);
}

void FadingPopup::Init() {
    UIBaseScreen::Init();
    if (!panel) panel = node().Get<Panel>();
    panel->alpha = 0;
}

void FadingPopup::Show() {
    UIBaseScreen::Show();
    fadingIn.Stop();
    fadingIn = StartRoutine(Fade(kFaintest, 1, duation));
}

void FadingPopup::Hide() {
    fadingIn.Stop();
    // The time shrinks with the distance, which keeps the speed constant: from alpha 0.55 with a
    // duation of 0.3 it is 0.3 * 0.45 / 0.9 = 0.15 seconds.
    HideAfter(Fade(panel->alpha, kFaintest, duation * (panel->alpha - kFaintest) / (1 - kFaintest)));
}

bool FadingPopup::Dismiss() {
    if (!isActive()) return false;
    UIScreenController::Instance()->ClosePopup(node());
    return true;
}

Routine FadingPopup::Fade(double from, double to, double seconds) {
    return myTween::RealtimeTo(seconds, from, to, [this](double alpha) { panel->alpha = alpha; });
}

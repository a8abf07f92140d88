/*
 * Shows a notice for a fixed time and then closes it. Show starts Linger, which fades the notice
 * and its background in, waits, and asks the navigator to close the popup; Hide ends that wait and
 * fades the background out.
 */
#include "ui/menus/NoNetworkPopup.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "foundation/motion/myTween.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

ENGINE_COMPONENT(NoNetworkPopup);

namespace {

constexpr double kClearBackground = 0.1;
constexpr double kDarkBackground = 0.8;

}  // namespace

void NoNetworkPopup::Describe(Type<NoNetworkPopup>& type) {
    type.Base<UIBaseScreen>()
        .Field("tween", &NoNetworkPopup::tween)
        .Field("background", &NoNetworkPopup::background)
        .Field("duartion", &NoNetworkPopup::duartion);
}

void NoNetworkPopup::Init() {
    UIBaseScreen::Init();
    if (!tween) tween = node().GetInChildren<TweenAlpha>(Inactive::Include);
}

void NoNetworkPopup::Show() {
    UIBaseScreen::Show();
    lingering = StartRoutine(Linger());
}

void NoNetworkPopup::Hide() {
    // If something else hides the notice, Linger must not go on to darken the background or close
    // the popup again.
    lingering.Stop();
    tween->Stop();
    HideAfter(FadeBackground(kDarkBackground, kClearBackground));
}

Routine NoNetworkPopup::Linger() {
    tween->PlayForward();
    co_await FadeBackground(kClearBackground, kDarkBackground);
    // The fade has already used part of the time: with a duartion of 1.5 and a tween of 0.3
    // seconds, 1.2 are left.
    co_await RealSeconds{duartion - tween->duration};

    // The navigator closes whatever is in front, so wait for any popup that has been pushed over this one.
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (!screens) co_return;
    while (screens->GetScreenFromCache(screens->GetCurrentPopupName()) != Ref<UIBaseScreen>{this}) co_await NextFrame{};
    screens->ClosePopup(node());
}

Routine NoNetworkPopup::FadeBackground(double from, double to) {
    return myTween::RealtimeTo(tween->duration, from, to, [this](double alpha) { background->setAlpha(alpha); });
}

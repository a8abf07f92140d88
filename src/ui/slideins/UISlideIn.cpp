/*
 * Moves a panel between posOff and posOn with a spring, on real time. SlideIn starts a stay of 3
 * seconds, counted from the start of the movement; SlideOut then allows 1 second for leaving.
 * ReadyForNewMessage finally hides the panel and tells the controller that the next may come.
 */
#include "ui/slideins/UISlideIn.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Spring.h"
#include "ui/slideins/UISliderInController.h"

using namespace engine;

ENGINE_COMPONENT(UISlideIn);

namespace {

constexpr double kSpringStrength = 10;
constexpr double kArrivalSeconds = 0.5;
constexpr double kStaySeconds = 3;
constexpr double kLeaveSeconds = 1;

}  // namespace

void UISlideIn::Describe(Type<UISlideIn>& type) {
    type.Field("posOff", &UISlideIn::posOff).Field("posOn", &UISlideIn::posOn);
}

void UISlideIn::Created() {
    node().setLocalPosition(posOff);
    if (!inUse) node().SetActive(false);
}

Routine UISlideIn::PreloadSlideIn() {
    node().SetActive(true);
    co_await NextFrame{};
    co_await NextFrame{};
    // SlideIn may have been called during the two frames, and its panel must stay visible.
    if (!inUse) node().SetActive(false);
}

void UISlideIn::SlideIn(std::function<void()> onDidShowCallback) {
    // Set before the node is activated, so that Created, should it run only then, does not switch
    // it off again.
    inUse = true;
    node().SetActive(true);
    MoveTo(posOn, StayThenSlideOut());
    if (onDidShowCallback) StartRoutine(InvokeDidShowCallback(std::move(onDidShowCallback)));
}

void UISlideIn::SlideOut() { MoveTo(posOff, MakeWay()); }

void UISlideIn::ReadyForNewMessage() {
    inUse = false;
    node().SetActive(false);
    UISliderInController::Instance()->ReadyForNextSlide();
}

void UISlideIn::MoveTo(Vec3 place, Routine countdown) {
    Spring::Begin(node(), place, kSpringStrength, /*realTime=*/true);
    // Without this, a SlideIn during the leaving second would be cut short by the old MakeWay
    // hiding the panel.
    timer.Stop();
    timer = StartRoutine(std::move(countdown));
}

Routine UISlideIn::StayThenSlideOut() {
    co_await RealSeconds{kStaySeconds};
    SlideOut();
}

Routine UISlideIn::MakeWay() {
    co_await RealSeconds{kLeaveSeconds};
    ReadyForNewMessage();
}

Routine UISlideIn::InvokeDidShowCallback(std::function<void()> callback) {
    co_await RealSeconds{kArrivalSeconds};
    callback();
}

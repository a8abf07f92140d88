/*
 * Shows one message at a time and reports when the line is free again. ShowMessage lights the
 * label and starts FadeOut, which waits, squashes the node flat, resets it and calls
 * ReadyForNextMessage on the controller. Hiding the label does not stop that routine.
 */
#include "ui/slideins/UIMessageHelper.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "foundation/motion/myTween.h"
#include "ui/slideins/UISliderInController.h"

using namespace engine;

ENGINE_COMPONENT(UIMessageHelper);

namespace {

constexpr double kShownSeconds = 2;
constexpr double kSquashSeconds = 0.2;
constexpr double kGapSeconds = 0.5;

}  // namespace

void UIMessageHelper::Describe(Type<UIMessageHelper>& type) { type.Field("shownColor", &UIMessageHelper::shownColor); }

void UIMessageHelper::Created() {
    label = node().Get<Label>();
    label->setAlpha(0);
    node().SetActive(false);
}

void UIMessageHelper::ShowMessage(std::string message, bool /*bigText*/) {
    wasPermanentlyHidden = false;
    node().SetActive(true);
    label->SetEnabled(true);
    label->setText(std::move(message));
    label->color = shownColor;
    StartRoutine(FadeOut());
}

void UIMessageHelper::DisableShowLabel() {
    // Remembered so that SetTemporaryHidden(false) does not bring back a message that was put away
    // for good; ShowMessage clears it.
    wasPermanentlyHidden = !label->text().empty();
    label->SetEnabled(false);
}

void UIMessageHelper::SetTemporaryHidden(bool hidden) { label->SetEnabled(!hidden && !wasPermanentlyHidden); }

Routine UIMessageHelper::FadeOut() {
    co_await Seconds{kShownSeconds};
    // Kept because the squash ends at height 0, from which the next message could not recover its
    // size.
    const Vec3 scale = node().localScale();
    co_await myTween::To(kSquashSeconds, scale.y, 0, [this, scale](double height) {
        node().setLocalScale({scale.x, height, scale.z});
    });
    co_await Seconds{kGapSeconds};
    label->setText("");
    node().setLocalScale(scale);
    node().SetActive(false);
    // Comes last, so that the resets above cannot wipe a message shown from within this call.
    UISliderInController::Instance()->ReadyForNextMessage();
}

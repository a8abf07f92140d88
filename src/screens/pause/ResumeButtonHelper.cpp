/*
 * Switches the resume button between usable and waiting, with text and look to match. Leaving the
 * app disables it, and the return starts a timed routine that enables it again. The flag
 * buttonEnabled guards both switches, so repeated calls don't redo the label.
 */
#include "screens/pause/ResumeButtonHelper.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "ui/widgets/UIButtonOverlayOff.h"

using namespace engine;

namespace {

constexpr double kMinWaitTime = 1;

}  // namespace

ENGINE_COMPONENT(ResumeButtonHelper);

void ResumeButtonHelper::Describe(Type<ResumeButtonHelper>& type) { type.Field("label", &ResumeButtonHelper::label); }

void ResumeButtonHelper::EnableButton() {
    // If the button is enabled directly during a wait, the routine still runs on and ends here
    // without effect.
    if (std::exchange(buttonEnabled, true)) return;
    label->setText(Strings::Get(LanguageKey::RESUME_BUTTON_HELPER_RESUME));
    if (const Ref<UIButtonOverlayOff> look = node().Get<UIButtonOverlayOff>()) look->GoToNormalState();
}

void ResumeButtonHelper::DisableButton() {
    // Comes before the check, so that a pending wait is cancelled even if the button is already
    // disabled. Otherwise an older wait could enable it too early.
    wait.Stop();
    if (!std::exchange(buttonEnabled, false)) return;
    label->setText(Strings::Get(LanguageKey::RESUME_BUTTON_HELPER_WAIT));
    if (const Ref<UIButtonOverlayOff> look = node().Get<UIButtonOverlayOff>()) look->GoToNotAvailableState();
}

void ResumeButtonHelper::DisableForAMoment() {
    DisableButton();
    wait = StartRoutine(EnableAfterWait());
}

void ResumeButtonHelper::AppPaused(bool paused) { paused ? DisableButton() : DisableForAMoment(); }

Routine ResumeButtonHelper::EnableAfterWait() {
    // Counts real time, so a paused run doesn't hold the wait up.
    co_await RealSeconds{kMinWaitTime};
    co_await NextFrame{};
    EnableButton();
}

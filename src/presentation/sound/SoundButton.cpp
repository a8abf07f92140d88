/*
 * Ties the sound controls to one stored setting. The toggle takes its initial state from that
 * setting, and the handlers write changes back to it.
 */
#include "presentation/sound/SoundButton.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Toggle.h"
#include "foundation/options/Settings.h"

using namespace engine;

ENGINE_COMPONENT(SoundButton);

void SoundButton::Describe(Type<SoundButton>& type) {
    type.Field("on", &SoundButton::on)
        .Message("ToggleValueChange", &SoundButton::ToggleValueChange)
        .Message("ClickON", &SoundButton::ClickON)
        .Message("ClickOFF", &SoundButton::ClickOFF);
}

void SoundButton::Created() { on->setValue(Settings::optionSound()); }

// The value comes from the toggle that is reporting a change, not from `on`, so this must run
// inside a change callback.
void SoundButton::ToggleValueChange() { Settings::setOptionSound(Toggle::JustChanged()->value()); }

void SoundButton::ClickON() {
    if (!Settings::optionSound()) Settings::setOptionSound(true);
}

void SoundButton::ClickOFF() {
    if (Settings::optionSound()) Settings::setOptionSound(false);
}

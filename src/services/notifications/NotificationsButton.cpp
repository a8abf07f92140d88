/*
 * Flips one stored option on a click and redraws the button from it. Enabling the component and
 * clicking both end in SetupButton, which reads the setting afresh, so the component keeps no copy
 * of the choice. Click only changes the setting, and disabling the component is the moment when it
 * calls on Settings to pass a change on.
 */
#include "services/notifications/NotificationsButton.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "foundation/options/Settings.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"

using namespace engine;

ENGINE_COMPONENT(NotificationsButton);

void NotificationsButton::Describe(Type<NotificationsButton>& type) {
    type.Field("normalFillSprite", &NotificationsButton::normalFillSprite)
        .Field("iconOff", &NotificationsButton::iconOff)
        .Field("reminderLabel", &NotificationsButton::reminderLabel)
        .Field("btnNotification", &NotificationsButton::btnNotification)
        .Field("buttonOverlayGO", &NotificationsButton::buttonOverlayGO)
        .Message("Click", &NotificationsButton::Click);
}

void NotificationsButton::Created() {
    // SetupButton writes this colour back to the sprite on each redraw, so it has to be taken from
    // the sprite beforehand.
    if (normalFillSprite) fillColor = normalFillSprite->color;
}

void NotificationsButton::Disabled() { Settings::UpdateOptionMessagesIfNeeded(); }

void NotificationsButton::Click() {
    Settings::setOptionMessages(!Settings::optionMessages());
    SetupButton();
}

void NotificationsButton::SetupButton() {
    const Ref<TouchArea> touchArea = btnNotification ? btnNotification->Get<TouchArea>() : nullptr;
    // The required widgets are checked together before one is touched, so a missing one leaves the
    // button's look unchanged. A click has flipped the setting by then all the same.
    if (!normalFillSprite || !iconOff || !reminderLabel || !touchArea) {
        return Log::Error("NotificationsButton on {} lacks a sprite, its label or its touch area", node().path());
    }
    const bool on = Settings::optionMessages();
    reminderLabel->setText(
        Strings::Get(on ? LanguageKey::SETTINGS_POPUP_MESSAGES_ON : LanguageKey::SETTINGS_POPUP_MESSAGES_OFF));
    iconOff->SetEnabled(!on);
    if (buttonOverlayGO) buttonOverlayGO->SetActive(true);
    normalFillSprite->color = fillColor;
    touchArea->SetEnabled(true);
}

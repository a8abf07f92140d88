/*
 * Fills the settings popup from the player's profile and handles a change of name in two steps.
 * SubmitNameClick keeps the typed name in inputName, and SubmitNameClickListener makes it the
 * player's only after an answer with status 1. SettingsReminderBtn works apart from this and
 * mirrors a single stored option.
 */
#include "ui/menus/SettingsPopup.h"

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "foundation/options/Settings.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "ui/slideins/UISliderInController.h"

using namespace engine;

ENGINE_COMPONENT(SettingsPopup);
ENGINE_COMPONENT(SettingsReminderBtn);

namespace {

constexpr int kAccepted = 1;
constexpr const char* kUnreadableAnswer = "Return Data Error.";

void ShowTip(std::string tip) {
    UISliderInController::Instance()->QueueSlideIn({UISliderInController::SlideInType::TopRunTip, std::move(tip)});
}

}  // namespace

void SettingsPopup::Describe(Type<SettingsPopup>& type) {
    using Self = SettingsPopup;
    type.Base<FadingPopup>()
        .Field("playerNameLbl", &Self::playerNameLbl)
        .Field("weeklyHighestScoreLbl", &Self::weeklyHighestScoreLbl)
        .Field("countrySpr", &Self::countrySpr)
        .Field("changeNamePanel", &Self::changeNamePanel)
        .Field("inputField", &Self::inputField)
        .Message("OnChangeNameClick", &Self::OnChangeNameClick)
        .Message("OnChangeNameCloseClick", &Self::OnChangeNameCloseClick)
        .Message("SubmitNameClick", &Self::SubmitNameClick)
        .Message("SubmitNameClickListener", &Self::SubmitNameClickListener);
}

void SettingsPopup::Show() {
    FadingPopup::Show();
    PlayerInfo& player = PlayerInfo::Instance();
    playerNameLbl->setText(player.topRunData().playerName);
    weeklyHighestScoreLbl->setText(std::to_string(player.weeklyHighestScore()));
    countrySpr->spriteName = player.topRunData().country + "@2x";
}

void SettingsPopup::OnChangeNameClick() {
    changeNamePanel->SetActive(true);
    // Starts from the current name at each opening, which discards an edit that was abandoned.
    inputField->setValue(PlayerInfo::Instance().topRunData().playerName);
}

void SettingsPopup::OnChangeNameCloseClick() { changeNamePanel->SetActive(false); }

void SettingsPopup::SubmitNameClick() {
    changeNamePanel->SetActive(false);
    // A name of nothing but spaces becomes empty here, and AdoptSubmittedName then ignores it.
    inputName = Trim(inputField->value());
}

void SettingsPopup::SubmitNameClickListener(const std::string& answer) {
    if (answer.empty()) return ShowTip("Net Error.");
    // An answer without the quoted word is dropped without a tip, even if it isn't JSON at all.
    if (answer.find("\"status\"") == std::string::npos) return;

    // Text that can't be parsed becomes a null value, which is no object, so it gets the same tip
    // as a bare list or number.
    const Json reply = ParseJson(answer).value_or(Json{});
    if (!reply.is_object()) return ShowTip(kUnreadableAnswer);
    // The search above also matches a nested key: {"data":{"status":1}} gets past it and stops
    // here.
    if (!reply.contains("status")) return;
    const Json& status = reply["status"];
    const Json message = reply.value("msg", Json{});
    // A missing "msg" arrives as null and fails this test, as does a status sent as text, such as
    // "1".
    if (!status.is_number_integer() || !message.is_string()) return ShowTip(kUnreadableAnswer);

    if (status == kAccepted) AdoptSubmittedName();
    // Refusals pass here too: any other whole number leaves the name alone but still shows the
    // message.
    ShowTip(message);
}

void SettingsPopup::AdoptSubmittedName() {
    // An answer to nothing must not wipe the name.
    if (inputName.empty()) return;
    // Edits the profile's own record in place, so TopRunDataHasChanged has to follow the
    // assignment.
    PlayerInfo::Instance().topRunData().playerName = inputName;
    playerNameLbl->setText(inputName);
    PlayerInfo::Instance().TopRunDataHasChanged();
}

void SettingsReminderBtn::Describe(Type<SettingsReminderBtn>& type) {
    type.Field("iconOff", &SettingsReminderBtn::iconOff)
        .Field("reminderLabel", &SettingsReminderBtn::reminderLabel)
        .Message("Click", &SettingsReminderBtn::Click);
}

void SettingsReminderBtn::Click() {
    Settings::setOptionReminder(!Settings::optionReminder());
    // Reads the option back from Settings, so the label and icon follow what is stored. The same
    // call sets them up at creation.
    SetupButton();
}

void SettingsReminderBtn::SetupButton() {
    const bool on = Settings::optionReminder();
    reminderLabel->setText(
        Strings::Get(on ? LanguageKey::SETTINGS_POPUP_REMINDER_ON : LanguageKey::SETTINGS_POPUP_REMINDER_OFF));
    iconOff->SetEnabled(!on);
}

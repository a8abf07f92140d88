#pragma once

#include <string>

#include "ui/menus/FadingPopup.h"

namespace engine {
class Label;
class Sprite;
class TextInput;
}  // namespace engine

/// The options, and the player's name in the ranking.
class SettingsPopup final : public FadingPopup {
public:
    static void Describe(engine::Type<SettingsPopup>& type);

    void Show() override;

    void OnChangeNameClick();
    void OnChangeNameCloseClick();
    /// Only remembers the name, which becomes the player's when the ranking service agrees.
    void SubmitNameClick();
    /// The service's answer: a JSON object with "status", 1 for success, and a "msg" for the player.
    void SubmitNameClickListener(const std::string& answer);

private:
    void AdoptSubmittedName();

    engine::Ref<engine::Label> playerNameLbl;
    engine::Ref<engine::Label> weeklyHighestScoreLbl;
    engine::Ref<engine::Sprite> countrySpr;
    engine::Ref<engine::Node> changeNamePanel;
    engine::Ref<engine::TextInput> inputField;

    std::string inputName;
};

/// The settings button of the reminder option.
class SettingsReminderBtn final : public engine::Component {
public:
    static void Describe(engine::Type<SettingsReminderBtn>& type);

    void Click();

private:
    void Created() override { SetupButton(); }
    void SetupButton();

    engine::Ref<engine::Sprite> iconOff;
    engine::Ref<engine::Label> reminderLabel;
};

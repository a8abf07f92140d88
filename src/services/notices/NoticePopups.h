#pragma once

#include "screens/introductions/CharacterPopup.h"

namespace engine {
class Label;
class Toggle;
}  // namespace engine

/// Announces a new version, and offers the game's store page.
class UpdateApp final : public CharacterPopup {
public:
    static void Describe(engine::Type<UpdateApp>& type);

    void Show() override;
    void OkClicked();
    void CloseClicked();

private:
    void Created() override;

    /// Three words that read as one title; all are written, or none.
    engine::Ref<engine::Label> updateLabel;
    engine::Ref<engine::Label> theLabel;
    engine::Ref<engine::Label> appLabel;
    engine::Ref<engine::Label> changeListLabel;
};

/// Asks for a rating, and notes in the profile whether to ask again. It opens no page.
class RatingPopup final : public CharacterPopup {
public:
    static void Describe(engine::Type<RatingPopup>& type);

    void Show() override;
    void OkClicked();
    void CancelClicked();

private:
    static void Answer(bool neverAskAgain);

    engine::Ref<engine::Label> bigLabel;
    engine::Ref<engine::Label> pleaseLabel;
    engine::Ref<engine::Label> rateButtonLabel;
    engine::Ref<engine::Label> cancelButtonLabel;
    engine::Ref<engine::Label> notAgainLabel;
    engine::Ref<engine::Toggle> notAgainCheckBox;
};

/// Opens the privacy policy over whatever popup is up.
class PrivacyPolicyButton final : public engine::Component {
public:
    static void Describe(engine::Type<PrivacyPolicyButton>& type);

    void OnClick();
};

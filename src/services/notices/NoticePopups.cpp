/*
 * Fills and closes two popups, one for a new version and one for a rating, and opens a third from
 * a button. Labels get their text from the string table by key, except the change list, which is
 * fixed text. Buttons reach these methods as messages, and closing goes through the shared screen
 * controller. The rating answer ends in the player's profile.
 */
#include "services/notices/NoticePopups.h"

#include "engine/core/Log.h"
#include "engine/platform/Browser.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "foundation/profile/Globals.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

namespace {

// A popup with an unset label still shows: the text that had no place goes to the log, and the
// remaining labels are written.
void Write(Ref<Label> label, std::string text) {
    if (!label) return Log::Error("No label is set for \"{}\"", text);
    label->setText(std::move(text));
}

}  // namespace

ENGINE_COMPONENT(UpdateApp);
ENGINE_COMPONENT(RatingPopup);
ENGINE_COMPONENT(PrivacyPolicyButton);

void UpdateApp::Describe(Type<UpdateApp>& type) {
    type.Base<UIBaseScreen>()
        .Field("updateLabel", &UpdateApp::updateLabel)
        .Field("theLabel", &UpdateApp::theLabel)
        .Field("appLabel", &UpdateApp::appLabel)
        .Field("changeListLabel", &UpdateApp::changeListLabel)
        .Message("OkClicked", &UpdateApp::OkClicked)
        .Message("CloseClicked", &UpdateApp::CloseClicked);
}

void UpdateApp::Created() {
    // One missing label leaves all three as they were, since part of the title would read wrongly
    // alone.
    if (!updateLabel || !theLabel || !appLabel) return;
    updateLabel->setText(Strings::Get(LanguageKey::UPDATE_APP_POPUP_UPDATE));
    theLabel->setText(Strings::Get(LanguageKey::UPDATE_APP_POPUP_THE));
    appLabel->setText(Strings::Get(LanguageKey::UPDATE_APP_POPUP_APP));
}

void UpdateApp::Show() {
    // The base class shows the popup first; the character and the text are set on top of that.
    CharacterPopup::Show();
    SetCharacter(Characters::CharacterType::remy);
    Log::Error("Showing NewVersion popup, but no changeList found in OnlineSettings");
    Write(changeListLabel, "New Content\n");
}

void UpdateApp::OkClicked() {
    Browser::Open(Globals::AppStoreURL());
    // The popup closes whatever came of opening the page.
    CloseClicked();
}

void UpdateApp::CloseClicked() { UIScreenController::Instance()->ClosePopup(); }

void RatingPopup::Describe(Type<RatingPopup>& type) {
    type.Base<UIBaseScreen>()
        .Field("bigLabel", &RatingPopup::bigLabel)
        .Field("pleaseLabel", &RatingPopup::pleaseLabel)
        .Field("rateButtonLabel", &RatingPopup::rateButtonLabel)
        .Field("cancelButtonLabel", &RatingPopup::cancelButtonLabel)
        .Field("notAgainLabel", &RatingPopup::notAgainLabel)
        .Field("notAgainCheckBox", &RatingPopup::notAgainCheckBox)
        .Message("OkClicked", &RatingPopup::OkClicked)
        .Message("CancelClicked", &RatingPopup::CancelClicked);
}

void RatingPopup::Show() {
    CharacterPopup::Show();
    SetCharacter(Characters::CharacterType::darcy);
    // Looked up again at each showing, whereas UpdateApp sets its title words once, on creation.
    Write(bigLabel, Strings::Get(LanguageKey::POPUP_RATING_BIG_LABEL));
    Write(pleaseLabel, Strings::Get(LanguageKey::POPUP_RATING_PLEASE_LABEL));
    Write(rateButtonLabel, Strings::Get(LanguageKey::POPUP_RATING_RATE_BUTTON_LABEL));
    Write(cancelButtonLabel, Strings::Get(LanguageKey::POPUP_RATING_CANCEL_BUTTON_LABEL));
    Write(notAgainLabel, Strings::Get(LanguageKey::POPUP_RATING_NOTAGAIN_LABEL));
}

// Agreeing to rate ends the asking for good, whatever the check box says.
void RatingPopup::OkClicked() { Answer(/*neverAskAgain=*/true); }

// Without a check box the answer is false, so the player may be asked again.
void RatingPopup::CancelClicked() { Answer(notAgainCheckBox && notAgainCheckBox->value()); }

void RatingPopup::Answer(bool neverAskAgain) {
    UIScreenController& navigator = *UIScreenController::Instance();
    // ClosePopup takes no name, so this check keeps a late or repeated press from closing another
    // popup that is now current. Such a press leaves the profile alone as well.
    if (navigator.GetCurrentPopupName() != "RatingPopup") return;
    navigator.ClosePopup();
    // Written for both answers, so cancelling with the box unticked stores false over any earlier
    // value.
    PlayerInfo::Instance().setNeverAskForRating(neverAskAgain);
}

void PrivacyPolicyButton::Describe(Type<PrivacyPolicyButton>& type) {
    type.Message("OnClick", &PrivacyPolicyButton::OnClick);
}

void PrivacyPolicyButton::OnClick() { UIScreenController::Instance()->PushPopup("PrivacyPolicyPopup"); }

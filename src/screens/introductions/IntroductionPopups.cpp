/*
 * Fills the introduction popups with their texts and handles their closing. Each concrete popup's
 * Show runs the base Show and then hands Introduce its eight text keys, which puts up the figure
 * and sets the labels. Both buttons end in the virtual Close, so a popup that overrides it changes
 * what either button does.
 */
#include "screens/introductions/IntroductionPopups.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

ENGINE_COMPONENT(TurboHeadstartIntroductionPopup);
ENGINE_COMPONENT(TutorialCollectFromFriendsPopup);

// Holds the fields and button messages shared by the concrete popups, whose own descriptions only
// name this one as their base.
void IntroductionPopup::Describe(Type<IntroductionPopup>& type) {
    using Self = IntroductionPopup;
    type.Base<UIBaseScreen>()
        .Field("topTitle", &Self::topTitle)
        .Field("line1Big", &Self::line1Big)
        .Field("line1Small", &Self::line1Small)
        .Field("line2Big", &Self::line2Big)
        .Field("line2Small", &Self::line2Small)
        .Field("line3Big", &Self::line3Big)
        .Field("line3Small", &Self::line3Small)
        .Field("buttonText", &Self::buttonText)
        .Message("CloseClicked", &Self::CloseClicked)
        .Message("OkClicked", &Self::OkClicked);
}

void IntroductionPopup::Introduce(const Texts& texts) {
    // Needed at each showing, because disabling the popup clears the figure from the stage.
    SetCharacter(Characters::CharacterType::remy);
    // Texts are matched to labels by position alone. This order has to agree with the key lists in
    // the Show methods, and a ninth label without a ninth text would read past the end of the
    // array.
    const std::array labels{topTitle, line1Big, line1Small, line2Big, line2Small, line3Big, line3Small, buttonText};
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->setText(Strings::Get(texts[i]));
}

void IntroductionPopup::Close() { UIScreenController::Instance()->ClosePopup(); }

void TurboHeadstartIntroductionPopup::Describe(Type<TurboHeadstartIntroductionPopup>& type) {
    type.Base<IntroductionPopup>();
}

void TurboHeadstartIntroductionPopup::Show() {
    using enum LanguageKey;
    IntroductionPopup::Show();
    // Title first, then the big and small line of each point, and the button last.
    Introduce({TURBO_HEADSTART_INTRODUCTION_POPUP_TITLE, TURBO_HEADSTART_INTRODUCTION_POPUP_LINE1BIG,
               TURBO_HEADSTART_INTRODUCTION_POPUP_LINE1SMALL, TURBO_HEADSTART_INTRODUCTION_POPUP_LINE2BIG,
               TURBO_HEADSTART_INTRODUCTION_POPUP_LINE2SMALL, TURBO_HEADSTART_INTRODUCTION_POPUP_LINE3BIG,
               TURBO_HEADSTART_INTRODUCTION_POPUP_LINE3SMALL, TURBO_HEADSTART_INTRODUCTION_POPUP_BUTTON_TEXT});
}

// Reached from both buttons. The gift and the flag are recorded before any navigation, and the
// shop is pushed only after the popup has been closed.
void TurboHeadstartIntroductionPopup::Close() {
    // Doesn't look at the flag set below, so each closing adds another 3.
    PlayerInfo::Instance().IncreaseUpgradeAmount(PropType::headstart2000, NUMBER_OF_FREE_HEADSTARTS);
    PlayerInfo::Instance().setHasShownTurboHeadstartIntroductionPopup(true);
    // Set ahead of the close, so that the navigator already has it while it closes the popup.
    UIScreenController::Instance()->ignoreLastPopupClosed = true;
    IntroductionPopup::Close();
    UIScreenController::Instance()->PushScreen("UpgradesUI_shop");
}

void TutorialCollectFromFriendsPopup::Describe(Type<TutorialCollectFromFriendsPopup>& type) {
    type.Base<IntroductionPopup>();
}

// Keeps the inherited Close, so both buttons just close the popup, with no gift and no further
// screen.
void TutorialCollectFromFriendsPopup::Show() {
    using enum LanguageKey;
    IntroductionPopup::Show();
    Introduce({POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_TITLE, POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE1BIG,
               POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE1SMALL, POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE2BIG,
               POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE2SMALL, POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE3BIG,
               POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_LINE3SMALL, POPUP_TUTORIAL_COLLECT_FROM_FRIENDS_BUTTON});
}

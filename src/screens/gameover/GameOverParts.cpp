/*
 * Small pieces of the game-over screen: a caption that writes the best score once on creation, and
 * a button that starts a new run.
 */
#include "screens/gameover/GameOverParts.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "run/game/SaveMeManager.h"

using namespace engine;

ENGINE_COMPONENT(NewHighScoreHandler);
ENGINE_COMPONENT(UIGameOverScreenButton);
ENGINE_COMPONENT(GameOverRewardPopup);
ENGINE_COMPONENT(UIStartGameButton);

void NewHighScoreHandler::Describe(Type<NewHighScoreHandler>& type) {
    type.Field("_Title", &NewHighScoreHandler::_title).Field("_highScoreLbl", &NewHighScoreHandler::_highScoreLbl);
}

void NewHighScoreHandler::Created() {
    _title->setText(Strings::Get(LanguageKey::BRAG_CELEBRATION_NEW_HIGHSCORE));
    // Read from the profile, so the new best has to be stored there before this component is
    // created, as GameOverScreen::SettleScore does.
    _highScoreLbl->setText(std::to_string(PlayerInfo::Instance().highestScore()));
    _title->setAlpha(1);
    _highScoreLbl->setAlpha(1);
}

void UIGameOverScreenButton::Describe(Type<UIGameOverScreenButton>& type) { type.Base<UIButtonGame>(); }

void UIGameOverScreenButton::Send() {
    // Other message types are ignored here. For a new run the save-me state is reset first, so
    // that the run starts with it cleared.
    if (messageType != GameMessage::StartNewRun) return;
    SaveMeManager::ResetSaveMeForNewRun();
    StartNewRun();
}

void GameOverRewardPopup::Describe(Type<GameOverRewardPopup>& type) { type.Base<UIBaseScreen>(); }

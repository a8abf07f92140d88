/*
 * Pauses the run when shown and displays its score and coins beside the best score. Show also
 * reports the time spent in the current lane and makes the resume button usable again. Whether
 * resuming must wait is left to the button's helper, which IsWaiting and WaitBeforeResume consult.
 */
#include "screens/pause/PauseScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "progression/tasks/TasksManager.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/stats/GameStats.h"
#include "screens/pause/ResumeButtonHelper.h"
#include "services/ads/QuorvSdk.h"
#include "services/ads/admobdemo.h"

using namespace engine;

namespace {

// Reports whole seconds in the current lane and restarts the count. With a stamp of 100 and a
// clock at 107.6 it reports 7 and stamps 107.6, so a second pause doesn't count the same stretch
// again.
void ReportTimeInLane() {
    const double since = std::exchange(Character::Instance()->sameLaneTimeStamp, Time::now());
    TasksManager::Instance().PlayerDidThis(TaskTarget::StayInOneLane, TruncateToInt(Time::now() - since));
}

}  // namespace

ENGINE_COMPONENT(PauseScreen);

void PauseScreen::Describe(Type<PauseScreen>& type) {
    type.Base<UIBaseScreen>()
        .Field("resumeButtonLabel", &PauseScreen::resumeButtonLabel)
        .Field("resumeBtnHelper", &PauseScreen::resumeBtnHelper)
        .Field("scoreLabel", &PauseScreen::scoreLabel)
        .Field("coinLabel", &PauseScreen::coinLabel)
        .Field("bestScoreLabel", &PauseScreen::bestScoreLabel);
}

void PauseScreen::Show() {
    UIBaseScreen::Show();
    // Without a game there is nothing to pause or report, but the labels below are still filled.
    if (const Ref<Game> game = Game::Instance()) {
        game->TriggerPause(true);
        ReportTimeInLane();
    }
    // A wait left over from an earlier showing must not leave the button disabled.
    if (resumeBtnHelper) resumeBtnHelper->EnableButton();
    admobdemo::showbanner();
    scoreLabel->setText(std::to_string(GameStats::Instance().score()));
    coinLabel->setText(std::to_string(GameStats::Instance().coins()));
    bestScoreLabel->setText(std::to_string(PlayerInfo::Instance().highestScore()));
}

void PauseScreen::Hide() {
    UIBaseScreen::Hide();
    QuorvSdk::Instance().CloseBanner();
}

bool PauseScreen::IsWaiting() const {
    // A missing helper is logged and counts as not waiting; otherwise the player could never get
    // back to the run.
    if (!resumeBtnHelper) Log::Error("Resume button Helper not set in Pause Screen.");
    return resumeBtnHelper && !resumeBtnHelper->isButtonEnabled();
}

void PauseScreen::WaitBeforeResume() {
    if (resumeBtnHelper) resumeBtnHelper->DisableForAMoment();
}

void PauseScreen::Created() { resumeButtonLabel->setText(Strings::Get(LanguageKey::PAUSE_UI_RESUME)); }

void PauseScreen::Enabled() { QuorvSdk::Instance().ShowAd(""); }

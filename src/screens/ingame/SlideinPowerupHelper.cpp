/*
 * Runs the column of offers from its first appearance to its last press. ShowPowerups slides in
 * the buttons with stock and books an automatic hide; a press comes back through
 * SlideinPowerupClicked, which applies the effect and then takes one from the profile. The end of
 * the game, the "SaveMePopup" screen and the flypack's event hide the column early. Buttons and
 * types are matched by index, and ShowPowerups and HidePowerup call InitHelper themselves, so they
 * also work before Started.
 */
#include "screens/ingame/SlideinPowerupHelper.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Type.h"
#include "foundation/profile/PlayerInfo.h"
#include "progression/tasks/TasksManager.h"
#include "run/game/Game.h"
#include "run/states/Flypack.h"
#include "run/stats/GameStats.h"
#include "screens/ingame/SlideinPowerupButton.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

namespace {

constexpr std::string_view kAutomaticHide = "HidePowerups";
constexpr double kSecondsOnOffer = 5;
constexpr int kTopHeadstartGear = 3;

}  // namespace

ENGINE_COMPONENT(SlideinPowerupHelper);

void SlideinPowerupHelper::Describe(Type<SlideinPowerupHelper>& type) {
    using Self = SlideinPowerupHelper;
    type.Field("powerupButtons", &Self::powerupButtons)
        .Field("types", &Self::types)
        .Field("positionOff", &Self::positionOff)
        .Field("positionOn", &Self::positionOn)
        .Field("yOff", &Self::yOff);
}

Ref<SlideinPowerupHelper> SlideinPowerupHelper::Instance() { return SceneInstance<SlideinPowerupHelper>(); }

void SlideinPowerupHelper::ShowPowerups() {
    InitHelper();
    // Counted afresh for each offer, so that the limit on gears does not carry over from the run
    // before.
    currentHeadstartGear = 0;
    for (int index = 0; index < count(); ++index) {
        if (Stock(index) > 0) ShowPowerup(index);
    }
    // A timer left from an earlier offer would cut this one short.
    CancelCall(kAutomaticHide);
    CallAfter(kAutomaticHide, kSecondsOnOffer, [this] { HidePowerups(); });
}

void SlideinPowerupHelper::ShowPowerup(int index) {
    // With the default pitch of 100, the button at index 2 slides from (-100, 260) to (50, 260).
    // The same row is added to both ends, so it comes in level.
    const Vec3 row = kUp * (yOff * index);
    powerupButtons.at(index)->Show(positionOff + row, positionOn + row);
}

void SlideinPowerupHelper::HidePowerups() {
    CancelCall(kAutomaticHide);
    HidePowerups(/*instant=*/false);
}

void SlideinPowerupHelper::HidePowerups(bool instant) {
    for (int index = 0; index < count(); ++index) HidePowerup(instant, index);
}

void SlideinPowerupHelper::HidePowerup(bool instant, int index) {
    InitHelper();
    powerupButtons.at(index)->Hide(instant, HiddenPosition());
}

void SlideinPowerupHelper::SlideinPowerupClicked(int index) {
    // Tested before any effect, so a press during a pause, on a leaving button or with no stock
    // neither starts anything nor takes from the profile.
    if (Game::Instance()->isPaused() || !powerupButtons.at(index)->isOnOffer() || Stock(index) <= 0) return;
    if (types[index] == PropType::scorebooster) UseScoreBooster(index);
    if (types[index] == PropType::headstart2000) UseHeadstart(index);
    PlayerInfo::Instance().UseUpgrade(types[index]);
}

void SlideinPowerupHelper::Enabled() {
    if (const Ref<UIScreenController> navigator = UIScreenController::Instance()) {
        navigator->OnChangedScreen.Subscribe(this, &SlideinPowerupHelper::ScreenDidChange);
    }
}

void SlideinPowerupHelper::Disabled() {
    if (const Ref<UIScreenController> navigator = UIScreenController::Instance()) {
        navigator->OnChangedScreen.UnsubscribeAll(this);
    }
}

void SlideinPowerupHelper::CheckContent() const {
    // The other methods use a button's index on types without a check, so a shorter list would be
    // read past its end.
    if (types.size() != powerupButtons.size()) throw Error("there must be one type for each button");
}

void SlideinPowerupHelper::InitHelper() {
    // The flag is set on the way in, so whichever caller comes first does the setup, and later
    // ones cannot subscribe a second time.
    if (std::exchange(hasInited, true)) return;
    for (int index = 0; index < count(); ++index) {
        SlideinPowerupButton& button = *powerupButtons[index];
        button.InitSlideinButton(*this, index, types[index], HiddenPosition());
        PlayerInfo::Instance().onPowerupAmountChanged.Subscribe(&button, &SlideinPowerupButton::UpdateAmount);
    }
    const auto hide = [this] { HidePowerups(); };
    Game::OnGameEnded->Subscribe(this, hide);
    if (const Ref<Game> game = Game::Instance()) game->flypack->OnHidTurboHeadstartButtons.Subscribe(this, hide);
}

void SlideinPowerupHelper::ScreenDidChange(const std::string& name) {
    // Other screens leave the offers and their timer as they are.
    if (name == "SaveMePopup") HidePowerups();
}

void SlideinPowerupHelper::UseScoreBooster(int index) {
    GameStats::Instance().setScoreBoosterActivated(true);
    TasksManager::Instance().PlayerDidThis(TaskTarget::ScoreBooster);
    OnScoreBoostActivated->Raise();
    HidePowerup(/*instant=*/false, index);
}

/// The column stays through the flight, for presses that raise its turbo level.
void SlideinPowerupHelper::UseHeadstart(int index) {
    ++currentHeadstartGear;
    // The timer is not booked again. From here on it takes one of the other events, such as the
    // end of the game, to clear the whole column.
    CancelCall(kAutomaticHide);
    Game::Instance()->Megaheadstart();
    // UseUpgrade has yet to run, so a stock of 1 means that this press takes the last one. With 5
    // in stock, the button goes at the third headstart.
    if (Stock(index) == 1 || currentHeadstartGear >= kTopHeadstartGear) HidePowerup(/*instant=*/false, index);
    TasksManager::Instance().PlayerDidThis(TaskTarget::Headstart);
}

int SlideinPowerupHelper::Stock(int index) const { return PlayerInfo::Instance().GetUpgradeAmount(types[index]); }

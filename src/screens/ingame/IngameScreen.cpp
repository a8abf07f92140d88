/*
 * Refreshes the display of a run frame by frame: the multiplier, the countdown, the score and the
 * offer of consumables, in that order. Init subscribes to the profile, the statistics and the
 * start of a game, and must come before a countdown because it stores the label's base scale. Show
 * begins a countdown over a paused game, StepCountdown ends it by lifting the pause, and Hide
 * calls it off. The multiplier label is moved both by change events and by StepMultiplier, which
 * share shownMultiplier and the two flags that end the count-up.
 */
#include "screens/ingame/IngameScreen.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "progression/tasks/TasksManager.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/stats/GameStats.h"
#include "screens/ingame/SlideinPowerupHelper.h"
#include "services/ads/admobdemo.h"
#include "ui/navigator/UIScreenController.h"
#include "world/track/Track.h"

using namespace engine;

namespace {

// At 2 a second, each step of the count-up flashes for about half a second.
constexpr double kMultiplierStepsPerSecond = 2;
// In digits, not seconds: at 1.75 digits a second, 3 takes about 1.7 real seconds.
constexpr double kCountdownStart = 3;
constexpr double kCountdownRate = 1.75;  // Digits a real second.
constexpr double kCountdownGrowth = 0.5;
constexpr int kNarrowestMultiplierBox = 50;
constexpr int kMultiplierDigitWidth = 10;

/// A bonus is counted up one by one, but a doubling shows at once.
bool CountsMultiplierUp() {
    const GameStats& run = GameStats::Instance();
    return (run.scoreBoosterActivated() || run.characterDayEventActivated()) && !PlayerInfo::Instance().doubleScore();
}

/// The run must not set off while the player is away, or is being asked whether to quit.
bool IsCountdownHeld() {
    const UIScreenController& navigator = *UIScreenController::Instance();
    return !navigator.GameIsFocused() || navigator.GetCurrentPopupName() == "EXITPopup";
}

}  // namespace

ENGINE_COMPONENT(IngameScreen);

void IngameScreen::Describe(Type<IngameScreen>& type) {
    using Self = IngameScreen;
    type.Base<UIBaseScreen>()
        .Field("scoreLabel", &Self::scoreLabel)
        .Field("multiplierLabel", &Self::multiplierLabel)
        .Field("coinLabel", &Self::coinLabel)
        .Field("helmetStockLabel", &Self::helmetStockLabel)
        .Field("scoreBG", &Self::scoreBG)
        .Field("_multiplier", &Self::_multiplier)
        .Field("slideinPowerupHelper", &Self::slideinPowerupHelper)
        .Field("countdownStartingLabel", &Self::countdownStartingLabel)
        .Field("countdownLabel", &Self::countdownLabel)
        .Field("pauseButton", &Self::pauseButton)
        .Field("bottonRight", &Self::bottonRight)
        .Field("SCOREBOOSTER_ACTIVE_COLOR", &Self::SCOREBOOSTER_ACTIVE_COLOR)
        .Field("MULTIPLIER_LABEL_ORIGINAL_COLOR", &Self::MULTIPLIER_LABEL_ORIGINAL_COLOR)
        .Field("SCOREBOOSTER_WHITE", &Self::SCOREBOOSTER_WHITE)
        .Field("SCOREBOOSTER_ELECTRICBLUE", &Self::SCOREBOOSTER_ELECTRICBLUE)
        .Message("ResetMultiplierLabelColour", &Self::ResetMultiplierLabelColour)
        .Message("ResizeMultiplierBox", &Self::ResizeMultiplierBox)
        .Message("ThemeBtnClick", &Self::ThemeBtnClick);
}

void IngameScreen::SetPauseButtonVisibilityIfOnTop(bool isActive) {
    const UIScreenController& navigator = *UIScreenController::Instance();
    const Ref<IngameScreen> display = navigator.GetScreenFromCache(navigator.GetTopScreenName()).As<IngameScreen>();
    if (!display) return Log::Error("IngameScreen == NULL");
    display->SetPauseButtonVisibility(isActive);
}

void IngameScreen::Init() {
    UIBaseScreen::Init();
    // With a bonus running, this event moves the label by one step at most, and StepMultiplier
    // brings it the rest of the way.
    PlayerInfo::Instance().onScoreMultiplierChanged.Subscribe(this, &IngameScreen::resetMultiplierLabel);
    PlayerInfo::Instance().onPowerupAmountChanged.Subscribe(this, &IngameScreen::ShowHelmetStock);
    GameStats::Instance().OnCoinsChanged.Subscribe(this, &IngameScreen::OnCoinsChanged);
    Game::OnGameStarted->Subscribe(this, &IngameScreen::OnGameStarted);
    resetMultiplierLabel();
    scoreLabel->setText(std::to_string(GameStats::Instance().score()));
    // Taken before a countdown can run, because StepCountdown enlarges the label from this base
    // and does not put the scale back.
    countdownLabelScale = countdownLabel->node().localScale();
    ClearCountdown();
}

void IngameScreen::Show() {
    admobdemo::showbanner();
    UIBaseScreen::Show();
    if (!Game::Instance()) return Log::Error("You must be running the wrong scene");
    // The game is not resumed here. It stays paused until StepCountdown has run through the
    // digits.
    if (Game::Instance()->isPaused() && UIScreenController::Instance()->GameIsFocused()) {
        countingDown = true;
        countdownSeconds = kCountdownStart;
        // Without a fresh reading, the first step would count all the real time since the last
        // one, and the countdown could be over in a single frame.
        mTimeStart = Time::realNow();
    }
    if (!countingDown) {
        TasksManager::Instance().setInRun(true);
        multiplierLabel->color = MULTIPLIER_LABEL_ORIGINAL_COLOR;
    }
    SetPauseButtonVisibility(true);
}

void IngameScreen::Hide() {
    admobdemo::hidebanner();
    UIBaseScreen::Hide();
    resetMultiplierLabel();
    // A countdown that is cut short leaves the game paused, so the next Show can begin again from
    // 3.
    ClearCountdown();
}

void IngameScreen::SetPauseButtonVisibility(bool isActive) { pauseButton->SetActive(isActive); }

void IngameScreen::ResetMultiplierLabelColour() {
    const bool boosted = GameStats::Instance().scoreBoosterActivated();
    multiplierLabel->color = boosted ? SCOREBOOSTER_ACTIVE_COLOR : MULTIPLIER_LABEL_ORIGINAL_COLOR;
}

void IngameScreen::ResizeMultiplierBox() {
    // The narrowest box holds two characters, the "x" included: "x5" gives a width of 50, "x30"
    // gives 60.
    const int furtherDigits = std::max(static_cast<int>(multiplierLabel->text().size()) - 2, 0);
    Vec3 scale = _multiplier->localScale();
    scale.x = kNarrowestMultiplierBox + furtherDigits * kMultiplierDigitWidth;
    _multiplier->setLocalScale(scale);
}

void IngameScreen::ThemeBtnClick() {
    const Ref<Game> game = Game::Instance();
    if (game->IsInRunningMode()) game->Attachment().BoardHelmet();
}

void IngameScreen::Enabled() {
    mTimeStart = Time::realNow();
    bottonRight->SetActive(!PlayerInfo::Instance().tutorialCompleted());
    ShowHelmetStock();
}

void IngameScreen::Step() {
    StepMultiplier();
    StepCountdown();
    // Worked out before ShowScore, so that the label has this frame's score and not the last
    // one's.
    GameStats::Instance().CalculateScore();
    ShowScore();
    MakeOffersWhenDue();
}

void IngameScreen::OnGameStarted() {
    if (!Game::Instance()->isReadyForSlideinPowerups) slideinPowerupHelper->HidePowerups(/*instant=*/true);
}

void IngameScreen::OnCoinsChanged() { coinLabel->setText(std::to_string(GameStats::Instance().coins())); }

void IngameScreen::ShowHelmetStock() {
    helmetStockLabel->setText(std::to_string(PlayerInfo::Instance().GetUpgradeAmount(PropType::helmet)));
}

void IngameScreen::ShowScore() {
    const int score = GameStats::Instance().score();
    // The initial -1 makes sure that a first score of 0 is written too, as 000000. After that the
    // text is rebuilt only when the score has changed.
    if (std::exchange(shownScore, score) != score) scoreLabel->setText(Format("{0:D6}", score));
}

void IngameScreen::MakeOffersWhenDue() {
    const Ref<Game> game = Game::Instance();
    // On the tutorial track the flag is left set, so the offer is put off and not lost.
    if (!game || !game->isReadyForSlideinPowerups || game->track->IsRunningOnTutorialTrack()) return;
    // Cleared as the offer is made, or ShowPowerups would run again on the next frame and restart
    // its timer.
    game->isReadyForSlideinPowerups = false;
    slideinPowerupHelper->ShowPowerups();
}

// Takes the label one step further, or straight to the target when nothing is to be counted. From
// 5 with a target of 7, successive calls show 6, show 7, set doLastIteration for one more flash,
// and then set isMultiplierLabelUpdated, which stops StepMultiplier.
void IngameScreen::resetMultiplierLabel() {
    const int target = PlayerInfo::Instance().scoreMultiplier();
    if (!CountsMultiplierUp()) return ShowMultiplier(target);
    const bool arrived = shownMultiplier >= target;
    // Needs doLastIteration as the previous call left it, so it must come before the next line.
    // The other way round, the count-up would end on arrival and the last flash would be lost.
    isMultiplierLabelUpdated = arrived && doLastIteration;
    doLastIteration = arrived;
    // The limit also handles a target that has dropped: a label at 9 with a target of 7 goes
    // straight to 7.
    ShowMultiplier(std::min(shownMultiplier + 1, target));
}

void IngameScreen::ShowMultiplier(int multiplier) {
    shownMultiplier = multiplier;
    multiplierLabel->setText(Format("x{0}", multiplier));
}

void IngameScreen::StepMultiplier() {
    if (isMultiplierLabelUpdated || !CountsMultiplierUp()) return;
    lerpFactor += kMultiplierStepsPerSecond * Time::delta();
    // No colour is set on this frame. After the last flash the label therefore stays close to
    // SCOREBOOSTER_ACTIVE_COLOR, where the fade had brought it.
    if (lerpFactor > 1) {
        resetMultiplierLabel();
        lerpFactor = 0;
        return;
    }
    // Flashes on the way fade to electric blue, and the extra one on the target fades to the
    // colour that the label keeps while boosted.
    const bool isLastFlash = doLastIteration && shownMultiplier == PlayerInfo::Instance().scoreMultiplier();
    const Color goal = isLastFlash ? SCOREBOOSTER_ACTIVE_COLOR : SCOREBOOSTER_ELECTRICBLUE;
    multiplierLabel->color = Lerp(SCOREBOOSTER_WHITE, goal, lerpFactor);
}

/// The real time since the last call, in whole milliseconds; the rest is carried over.
double IngameScreen::UpdateRealTimeDelta() {
    constexpr double kMillisecond = 0.001;
    mActual += Time::realNow() - std::exchange(mTimeStart, Time::realNow());
    // With 0.0166 s gathered, 0.017 s is handed out and -0.0004 s is carried over, so the rounding
    // does not add up from frame to frame.
    const double step = RoundToInt(mActual / kMillisecond) * kMillisecond;
    mActual -= step;
    return step;
}

void IngameScreen::StepCountdown() {
    if (!countingDown) return;
    const double elapsed = UpdateRealTimeDelta();  // Read even while held, so that the wait is not counted afterwards.
    if (IsCountdownHeld()) return;
    countdownSeconds -= kCountdownRate * elapsed;
    if (countdownSeconds < 0) {
        // This also clears countingDown, so the next Step leaves the countdown alone and the pause
        // is lifted once.
        ClearCountdown();
        Game::Instance()->TriggerPause(false);
        Character::Instance()->sameLaneTimeStamp = Time::now();
        return;
    }
    countdownStartingLabel->setText(Strings::Get(LanguageKey::INGAME_UI_COUNTDOWN_STARTING));
    // Rounded up, so 2.4 shows as 3, and 1 stays up for the last stretch above zero.
    countdownLabel->setText(std::to_string(CeilToInt(countdownSeconds)));
    for (const Ref<Label>& label : {countdownStartingLabel, countdownLabel}) label->SetEnabled(true);
    // At 2.4 the share is 0.6, which makes the label 1.3 times its base scale. Each digit grows
    // towards 1.5 times, and the next one starts small again.
    const double shareOfDigit = 1 - std::fmod(countdownSeconds, 1);
    countdownLabel->node().setLocalScale(countdownLabelScale * (1 + kCountdownGrowth * shareOfDigit));
}

void IngameScreen::ClearCountdown() {
    countingDown = false;
    for (const Ref<Label>& label : {countdownStartingLabel, countdownLabel}) {
        label->setText("");
        label->SetEnabled(false);
    }
}

/*
 * Runs the front menu and the clock of its free gift. Enabled shows the button groups and springs
 * them in once the tutorial is completed, and the end of that flight releases the popups that were
 * held back. Show brings up what is due for the first time, and Step keeps the countdown and the
 * gift's wobble in line with the clock. The time of the next gift is class-wide and also kept in
 * the preferences, so it outlives the screen; Created has to load it before Step compares it.
 */
#include "ui/menus/MainScreen.h"

#include "engine/core/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Spring.h"
#include "engine/widgets/Tween.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "progression/rewards/FreeRewardManager.h"
#include "services/ads/QuorvSdk.h"
#include "ui/navigator/Buttons.h"
#include "ui/navigator/ScreenNames.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

ENGINE_COMPONENT(MainScreen);

namespace {

constexpr std::string_view kNextFreeTimeKey = "NextFreeTimeStr";
constexpr double kGiftCoolDownSeconds = 180;
constexpr double kFlyInStrength = 5;

/// Tells the player when there is none.
bool RequireNetwork() {
    if (UIScreenController::CheckNetwork()) return true;
    UIScreenController::Instance()->PushPopup("NoNetworkPopup");
    return false;
}

}  // namespace

void MainScreen::Describe(Type<MainScreen>& type) {
    type.Base<UIBaseScreen>()
        .Field("topLeft", &MainScreen::topLeft)
        .Field("topRight", &MainScreen::topRight)
        .Field("bottomLeft", &MainScreen::bottomLeft)
        .Field("bottomCenter", &MainScreen::bottomCenter)
        .Field("bottomRight", &MainScreen::bottomRight)
        .Field("bottomPlay", &MainScreen::bottomPlay)
        .Field("gameobjectsToTween", &MainScreen::gameobjectsToTween)
        .Field("tasksButtonLabel", &MainScreen::tasksButtonLabel)
        .Field("dailyChallengeLabel", &MainScreen::dailyChallengeLabel)
        .Field("helmetNumLabel", &MainScreen::helmetNumLabel)
        .Field("FreeRewardBtn", &MainScreen::FreeRewardBtn)
        .Field("FreeDelayTime", &MainScreen::FreeDelayTime)
        .Message("TapStartOnClick", &MainScreen::TapStartOnClick)
        .Message("FreeRewardOnClick", &MainScreen::FreeRewardOnClick)
        .Message("FreeCoinsOnClick", &MainScreen::FreeCoinsOnClick)
        .Message("ShowHLInterstitial", &MainScreen::ShowHLInterstitial);
}

void MainScreen::Created() {
    // Text that can't be parsed gives a default DateTime, so there is always a value to compare
    // with.
    NextFreeDTime = DateTime::Parse(NextFreeTimeStr()).value_or(DateTime{});
    tasksButtonLabel->setText(Strings::Get(LanguageKey::FRONT_UI_TASKS));
    dailyChallengeLabel->setText(Strings::Get(LanguageKey::FRONT_UI_DAILY_CHALLENGE));
    for (const Ref<Node>& flyer : gameobjectsToTween) flyer->SetActive(false);
    // Inactive nodes are searched too, so the tweens are found even if they are authored switched
    // off.
    freeBtnTweenScale = FreeRewardBtn->GetInChildren<TweenScale>(Inactive::Include);
    freeBtnTweenRotate = FreeRewardBtn->GetInChildren<TweenRotation>(Inactive::Include);
}

void MainScreen::Enabled() {
    PlayerInfo& player = PlayerInfo::Instance();
    const bool practised = player.tutorialCompleted();
    // The topRight group is not in this list: it is switched on below after the tutorial, but not
    // switched off here before it.
    for (const Ref<Node>& group : {topLeft, bottomLeft, bottomCenter, bottomRight}) group->SetActive(practised);
    if (practised) {
        topRight->SetActive(true);
        FlyIn();
    }
    player.onPowerupAmountChanged.Subscribe(this, &MainScreen::UpdatehelmLabel);
}

void MainScreen::Disabled() {
    PlayerInfo::Instance().onPowerupAmountChanged.Unsubscribe(this, &MainScreen::UpdatehelmLabel);
}

void MainScreen::Step() {
    const bool giftReady = IsCoolingDownOver();
    FreeDelayTime->setText(giftReady ? "" : GetCoolingDownTime());
    // The two tweens are switched together, so the state of one stands for both, and a step
    // without a change ends here.
    if (freeBtnTweenScale->enabled() == giftReady) return;
    freeBtnTweenScale->SetEnabled(giftReady);
    freeBtnTweenRotate->SetEnabled(giftReady);
}

void MainScreen::Show() {
    UIBaseScreen::Show();
    PlayerInfo& player = PlayerInfo::Instance();
    UIScreenController& screens = *UIScreenController::Instance();
    bottomPlay->SetActive(!player.tutorialCompleted());

    // Each first-time item has two flags, one that it is due and one that it was shown. Setting
    // both here keeps it from returning on the next Show. The daily rewards don't compete with the
    // pair below.
    if (player.shouldShowDailyLandingPopup() && !player.hasShowDailyLandingPopup()) {
        screens.QueuePopup("DailyRewardsPopup");
        player.setShouldShowDailyLandingPopup(false);
        player.setHasShowDailyLandingPopup(true);
    }
    // At most one of these two comes up per Show: with both due, the tasks go first and the
    // characters wait for a later one. GuidelineButton reads the same flags, so what is shown here
    // is no longer due as a hint there.
    if (player.shouldShowTask1Popup() && !player.hasShownTask1Popup()) {
        screens.QueuePopup("Task_Popup");
        player.setHasShownTask1Popup(true);
        player.setShouldShowTask1Popup(false);
    } else if (player.shouldShowPlayerMenuPopup() && !player.hasShownPlayerMenuPopup()) {
        screens.PushScreen(screen_names::kCharacters);
        player.setHasShownPlayerMenuPopup(true);
        player.setShouldShowPlayerMenuPopup(false);
    }
    // Catches up with changes made while the screen was disabled and not subscribed.
    UpdatehelmLabel();
}

void MainScreen::StartGame() { UIButtonGame::StartNewRun(); }

void MainScreen::FreeCoinsOnClick() {
    if (RequireNetwork()) QuorvSdk::Instance().ShowRewardAd(QuorvSdk::kRewardCoins);
}

void MainScreen::ShowHLInterstitial() { QuorvSdk::Instance().ShowAd(""); }

void MainScreen::UpdatehelmLabel() {
    helmetNumLabel->setText(std::to_string(PlayerInfo::Instance().GetUpgradeAmount(PropType::helmet)));
}

void MainScreen::OfferGift(void (*onTaken)()) {
    // The cool-down is tested first, so a tap on a gift that isn't ready doesn't bring up the
    // network notice.
    if (!IsCoolingDownOver() || !RequireNetwork()) return;
    const FreeRewardType kind = Random::Range(0, 2) == 0 ? FreeRewardType::coins : FreeRewardType::keys;
    FreeRewardManager::Instance()->SetFreeRewardType(kind, onTaken);
}

void MainScreen::SetFreeTime() {
    // Taken at 12:00:00, the gift is ready again just after 12:03:00. The time goes to memory for
    // the comparisons and to the preferences for the next launch.
    NextFreeDTime = Clock::Now() + TimeSpan::FromSeconds(kGiftCoolDownSeconds);
    SetNextFreeTimeStr(NextFreeDTime->ToString());
}

bool MainScreen::IsCoolingDownOver() { return Clock::Now() > *NextFreeDTime; }

// Use it only while the gift is cooling down, as Step does, since afterwards the difference is
// negative. With 125 seconds left it gives "02:05".
std::string MainScreen::GetCoolingDownTime() {
    const TimeSpan left = *NextFreeDTime - Clock::Now();
    return fmt::format("{:02}:{:02}", left.minutes(), left.seconds());
}

// With nothing stored yet the answer is the present moment, so a new player's gift is ready as
// soon as the clock moves on.
std::string MainScreen::NextFreeTimeStr() { return Preferences::GetString(kNextFreeTimeKey, Clock::Now().ToString()); }

void MainScreen::SetNextFreeTimeStr(const std::string& text) { Preferences::SetString(kNextFreeTimeKey, text); }

void MainScreen::FlyIn() {
    for (const Ref<Node>& flyer : gameobjectsToTween) {
        flyer->SetActive(true);
        Spring& spring = Spring::Begin(*flyer, kZero, kFlyInStrength, /*realTime=*/true);
        // One flyer reports for the whole group, so FinishFlyIn runs once per flight and not once
        // per button. With an empty list it doesn't run at all.
        if (flyer == gameobjectsToTween.front()) spring.onFinished = FinishFlyIn;
    }
}

void MainScreen::FinishFlyIn() {
    // Set before the event is raised, so a listener that asks HaveButtonsTweened already gets
    // true.
    buttonsHaveTweened = true;
    tweensHaveFinishedAnimating->Raise();
    UIScreenController::Instance()->RequeueDelayedPopups();
}

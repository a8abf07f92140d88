/*
 * Closes a run: works out the final score, banks the coins, and then opens the offers to double
 * them and to take a gift. Show settles the score when finalScore is empty, which the start of a
 * game makes it. SetupBeforeChest writes the plain run figures and marks the coins as unbanked;
 * SetupAfterChest banks them and starts CountUpCoins, which puts up the final score and enables
 * the offers. A finished reward ad comes back through RewardAdSuc and banks the same coins again.
 */
#include "screens/gameover/GameOverScreen.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/Tween.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "presentation/stage/UIModelController.h"
#include "progression/characters/CharacterScreenManager.h"
#include "progression/tasks/TasksManager.h"
#include "run/game/Game.h"
#include "run/stats/GameStats.h"
#include "services/ads/QuorvSdkListener.h"
#include "services/ads/admobdemo.h"
#include "ui/menus/MainScreen.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

namespace {

constexpr std::string_view kCountUp = "CountUpCoins";
constexpr double kInterstitialDelay = 0.1;
constexpr double kGiftDelay = 0.5;
constexpr double kDoubledCoinsDelay = 0.8;
constexpr double kSpentButtonAlpha = 0.35;

// Adds the run's coins on every call and has no guard of its own, so the callers decide how often.
// With 1000 in the profile and 120 from the run, SetupAfterChest makes it 1120 and DoubleCoinsSet
// 1240.
void BankCoins() {
    PlayerInfo& player = PlayerInfo::Instance();
    player.setAmountOfCoins(player.amountOfCoins() + GameStats::Instance().coins());
}

void ShowNumber(Label& label, int number) { label.setText(std::to_string(number)); }

}  // namespace

ENGINE_COMPONENT(GameOverScreen);

void GameOverScreen::Describe(Type<GameOverScreen>& type) {
    using Self = GameOverScreen;
    type.Base<UIBaseScreen>()
        .Field("scoreLabel", &Self::scoreLabel)
        .Field("collectedCoinLabel", &Self::collectedCoinLabel)
        .Field("doubleCoinSprite", &Self::doubleCoinSprite)
        .Field("doubcoinlable", &Self::doubcoinlable)
        .Field("doubleBtnBox", &Self::doubleBtnBox)
        .Field("giftBtnBox", &Self::giftBtnBox)
        .Field("gifttween", &Self::gifttween)
        .Field("FreeDelayTime", &Self::FreeDelayTime)
        .Field("playButtonFill", &Self::playButtonFill)
        .Field("playButtonLabel", &Self::playButtonLabel)
        .Field("iconsParrent", &Self::iconsParrent)
        .Field("RatePanel", &Self::RatePanel)
        .Field("RateSubmitPanel", &Self::RateSubmitPanel)
        .Field("bestScoreLabel", &Self::bestScoreLabel)
        .Field("bestScoreRow", &Self::bestScoreRow)
        .Field("newBestTemplate", &Self::newBestTemplate)
        .Field("newBestHolder", &Self::newBestHolder)
        .Message("DoubleOnClick", &Self::DoubleOnClick)
        .Message("FreeRewardOnClick", &Self::FreeRewardOnClick)
        .Message("BadBtnOnClick", &Self::BadBtnOnClick)
        .Message("GoodBtnOnClick", &Self::GoodBtnOnClick)
        .Message("SubmitBtnOnClick", &Self::SubmitBtnOnClick);
}

void GameOverScreen::Init() {
    UIBaseScreen::Init();
    // Looked up only when no tween was assigned. Step uses it without a check, so one has to be
    // found.
    if (!gifttween) gifttween = giftBtnBox->node().GetInChildren<TweenScale>();
    // An empty finalScore tells the next Show that there is a new run to settle.
    Game::OnGameStarted->Subscribe(this, [this] { finalScore.reset(); });
}

void GameOverScreen::Show() {
    UIBaseScreen::Show();
    // Paired with the removal in Hide, so selections are heard only while the screen is shown.
    CharacterScreenManager::Instance().AddOnShownCharacterSelectedListener(this, &GameOverScreen::OnCharacterSelected);
    admobdemo::showbanner();
    iconsParrent->SetActive(true);
    WritePlayCaption();
    // On the way back from another screen there is nothing left for the gift to wait for.
    giftEnable = finalScore && !hasBeenSetupAfterAGame;
    // Has to follow the giftEnable line, which reads finalScore as it was before this visit. On
    // the first Show after a run it is empty, so the gift stays off until CountUpCoins turns it
    // on.
    if (!finalScore) SettleScore();
}

void GameOverScreen::Hide() {
    UIBaseScreen::Hide();
    admobdemo::hidebanner();
    CharacterScreenManager::Instance().RemoveOnShownCharacterSelectedListener(this,
                                                                              &GameOverScreen::OnCharacterSelected);
    // The stage may be absent, hence the check before it is cleared.
    if (const Ref<UIModelController> stage = UIModelController::Instance()) stage->ClearModels();
}

void GameOverScreen::SetupBeforeChest() {
    hasBeenSetupAfterAGame = true;
    // The score without the share that coins add; CountUpCoins later replaces it with finalScore.
    ShowNumber(*scoreLabel, GameStats::Instance().score());
    ShowNumber(*collectedCoinLabel, GameStats::Instance().coins());
}

void GameOverScreen::SetupAfterChest() {
    // The flag is cleared as it is read, so a second call returns here and banks nothing.
    if (!std::exchange(hasBeenSetupAfterAGame, false)) return;
    BankCoins();
    // Reports what this run collected, not the balance after banking.
    TasksManager::Instance().PlayerDidThis(TaskTarget::GetExactlyAmountOfCoins, GameStats::Instance().coins());
    // Started under a name so that StopCoinsCountUp can end it. Stopped during its waits, it skips
    // what is left, such as the ad or the enabling of the gift.
    StartRoutine(kCountUp, CountUpCoins());
}

void GameOverScreen::StopCoinsCountUp() { StopRoutine(kCountUp); }

void GameOverScreen::SetDoubleBtnActive(bool active) {
    // The button is optional, and so are its pulse and its panel.
    if (!doubleBtnBox) return;
    doubleBtnBox->SetEnabled(active);
    Node& button = doubleBtnBox->node();
    if (const Ref<TweenScale> pulse = button.GetInChildren<TweenScale>()) pulse->SetEnabled(active);
    if (const Ref<Panel> panel = button.Get<Panel>()) panel->alpha = active ? 1 : kSpentButtonAlpha;
}

void GameOverScreen::DoubleOnClick() {
    // Spent on the tap itself, before the ad reports back, so one enabling of the button gives one
    // request.
    SetDoubleBtnActive(false);
    QuorvSdk::Instance().ShowRewardAd("default", QuorvSdk::kRewardDoubleCoins);
}

void GameOverScreen::DoubleCoinsSet() {
    BankCoins();
    // The coins are already in the profile by now; only the display waits. The routine has no
    // name, so StopCoinsCountUp does not touch it.
    StartRoutine(ShowDoubledCoins());
}

void GameOverScreen::FreeRewardOnClick() {
    // The callback is static and so carries no pointer to this screen.
    if (giftEnable) MainScreen::OfferGift(GetBtnOnClick);
}

void GameOverScreen::GetBtnOnClick() { MainScreen::SetFreeTime(); }

void GameOverScreen::BadBtnOnClick() { RatePanel->SetActive(false); }

void GameOverScreen::SubmitBtnOnClick() { RateSubmitPanel->SetActive(false); }

void GameOverScreen::WritePlayCaption() { playButtonLabel->setText(Strings::Get(LanguageKey::GAMEOVER_UI_PLAY)); }

void GameOverScreen::Enabled() {
    QuorvSdkListener::OnAdEvent->Subscribe(this, &GameOverScreen::RewardAdSuc);
    // Each enabling starts with the offer spent and the doubled figure hidden. CountUpCoins opens
    // the offer again once the coins are banked.
    SetDoubleBtnActive(false);
    doubcoinlable->node().SetActive(false);
    UIScreenController::EndCharacterTrial();
}

void GameOverScreen::Disabled() { QuorvSdkListener::OnAdEvent->UnsubscribeAll(this); }

void GameOverScreen::Step() {
    // The countdown text depends on the cooldown alone, but the gift pulses only when giftEnable
    // is set as well.
    const bool isGiftDue = MainScreen::IsCoolingDownOver();
    FreeDelayTime->setText(isGiftDue ? "" : MainScreen::GetCoolingDownTime());
    gifttween->SetEnabled(isGiftDue && giftEnable);
}

void GameOverScreen::SettleScore() {
    const GameStats& run = GameStats::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    finalScore = run.score() + GameStats::CoinToScoreConversion(run.coins());
    // Compared before the profile is updated, or the new score would be measured against itself. A
    // tie is not a new best: 500 against a stored 500 gives false.
    const bool isNewBest = *finalScore > player.highestScore();
    player.setHighestScore(*finalScore);
    ShowBestScore(isNewBest);
    // Comes last, so a task completed by this report cannot alter the score already fixed above.
    if (isNewBest) TasksManager::Instance().PlayerDidThis(TaskTarget::BeatOwnHighscore);
}

void GameOverScreen::ShowBestScore(bool isNew) {
    ShowNumber(*bestScoreLabel, PlayerInfo::Instance().highestScore());
    bestScoreRow->SetActive(!isNew);
    // Clears any earlier clone first, so the holder never keeps two captions. The new clone reads
    // the best score as it is created.
    newBestHolder->DestroyChildren();
    if (isNew) Scene::AddChild(*newBestHolder, *newBestTemplate);
}

Routine GameOverScreen::CountUpCoins() {
    // value() throws when finalScore is empty, so Show must have settled the run first.
    ShowNumber(*scoreLabel, finalScore.value());
    ShowNumber(*collectedCoinLabel, GameStats::Instance().coins());
    SetDoubleBtnActive(true);
    co_await Seconds{kInterstitialDelay};
    QuorvSdk::Instance().ShowAd("");
    // Counted from the end of the first wait, so the gift opens about 0.6 seconds after the
    // routine starts.
    co_await Seconds{kGiftDelay};
    giftEnable = true;
}

void GameOverScreen::RewardAdSuc(QuorvSdk::AdEventType type, int id, const std::string& /*tag*/) {
    // The id is the one that DoubleOnClick passed in, so finished ads for other rewards do not
    // bank coins.
    if (type == QuorvSdk::AdEventType::RewardAdShowFinished && id == QuorvSdk::kRewardDoubleCoins) DoubleCoinsSet();
}

Routine GameOverScreen::ShowDoubledCoins() {
    co_await Seconds{kDoubledCoinsDelay};
    for (const Ref<Label>& label : {collectedCoinLabel, doubcoinlable}) {
        // Computed from the run's coins and not from the label's text: 120 becomes 240, the same
        // as the two bankings together.
        ShowNumber(*label, 2 * GameStats::Instance().coins());
    }
}

void GameOverScreen::OnCharacterSelected() {
    if (const Ref<UIModelController> stage = UIModelController::Instance()) stage->ActivateGameOverModel();
}

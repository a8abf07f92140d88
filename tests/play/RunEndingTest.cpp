/*
 * Follows a run from the crash through the revive offer to the game over screen and back to the
 * menu. Crashes and key balances are set up by helpers, and the tests then check popups, keys,
 * coins and scores. The order of crashes matters, because the price of a revive depends on how
 * many were used in the same run. Popup lists are compared in order, so they also tell which popup
 * covers which.
 */
#include "progression/tasks/TasksManager.h"
#include "run/game/SaveMeManager.h"
#include "support/RunScreensTest.h"
#include "ui/menus/MainScreen.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RunEndingTest : public RunScreensTest {
protected:
    static bool IsDead() { return Game::Instance()->isDead; }

    /// The decline button is locked for a second.
    void Decline() {
        // 65 frames are just over the second for which the button is locked.
        Do("step 65");
        Do("tap Close");
        Do("until GameoverUI");
    }

    /// The first revive is for a video; the second costs keys, and this offers it with so many in hand.
    void PayForTheSecondRevive(int keys) {
        // The keys are set before the run, and the first crash has to be paid for by video, or the
        // second would not ask for keys.
        player().setAmountOfKeys(keys);
        Play();
        Crash();
        WatchVideo("Video");
        Crash();
        Press("Keys");
    }

    void TapThroughCelebration() {
        // The limit keeps a popup that never closes from hanging the test; the loop then simply
        // ends.
        for (int taps = 0; taps < 100 && !Popups().empty(); ++taps) {
            Do("touch down 270 480");
            Do("touch up 270 480");
            Do("step 30");
        }
    }
};

TEST_F(RunEndingTest, ANewPlayerGoesAllTheWayRoundByTaps) {
    OpenMenu(/*tutorialCompleted=*/false);
    Play();
    // Autoplay goes on in spells until the tutorial is done, for at most 4000 frames.
    for (int spells = 0; spells < 40 && !player().tutorialCompleted(); ++spells) Do("autoplay 100");
    Do("tap Pause");
    Press("Resume");

    Do("until SaveMePopup 5000");
    EXPECT_FALSE(CanTap("Keys")) << "the first revive is offered for a video alone";
    WatchVideo("Video");
    EXPECT_FALSE(IsDead());
    EXPECT_TRUE(CanTap("Pause"));

    Do("until SaveMePopup 5000");
    // Read just before paying, since keys may have been gained on the way.
    const int keys = player().amountOfKeys();
    Press("Keys");
    Do("step 20");
    EXPECT_FALSE(IsDead());
    EXPECT_EQ(player().amountOfKeys(), keys - 4);

    Do("until SaveMePopup 5000");
    // The price doubles: the second revive took 4 keys, and the third asks for 8.
    EXPECT_TRUE(Shows("8"));
    Decline();
    TapThroughCelebration();
    EXPECT_GT(stats().coins(), 0);
    // The balance may hold more than this run's coins, so it is checked as a lower bound.
    EXPECT_GE(player().amountOfCoins(), stats().coins());

    const int banked = player().amountOfCoins();
    Play();
    EXPECT_EQ(stats().coins(), 0);
    Do("autoplay 300");
    Do("tap Pause");
    Press("Home");
    EXPECT_THAT(Screens(), ElementsAre("FrontUI"));
    // Pausing must not leave the time scale changed once the menu is back.
    EXPECT_EQ(State()["timeScale"], 1);
    EXPECT_EQ(player().amountOfCoins(), banked) << "a run that is given up banks nothing";
}

TEST_F(RunEndingTest, TheOfferOutlastsAHastyTapASkippedVideoAndTheStoreButNotItsClock) {
    Play();
    Crash();
    // Pressed at once, while the button is still locked, so the offer stays.
    Press("Close");
    Do("tap Video");
    // Closing the advert early earns no revive, but it must not end the offer either.
    Press("AdvertCard/Close");
    Do("step 240");
    EXPECT_THAT(Popups(), ElementsAre("SaveMePopup"));

    Do("tap Store");
    EXPECT_THAT(Popups(), ElementsAre("CoinsUI_quick", "SaveMePopup"));
    Press("Close");
    Do("until SaveMePopup");
    // The offer still stands 590 frames after the store closes and must give way within the next
    // 60, which puts its clock at about ten seconds.
    Do("step 590");
    EXPECT_THAT(Popups(), ElementsAre("SaveMePopup"));
    Do("until GameoverUI 60");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(RunEndingTest, TooFewKeysCostNothingAndEndTheRun) {
    // Three keys are one short of the price of 4.
    PayForTheSecondRevive(3);
    EXPECT_THAT(Popups(), ElementsAre("NotEnoughCurencyPopup"));
    Press("Close");
    Do("until GameoverUI");
    EXPECT_EQ(player().amountOfKeys(), 3);
}

TEST_F(RunEndingTest, KeysThatArriveDuringThePurchasePayForTheRevive) {
    PayForTheSecondRevive(3);
    Wait(2);
    // The run's duration drives its speed, so it is sampled twice, a second apart, while the
    // purchase is open.
    const double heldDuration = game().GetDuration();
    Wait(1);
    EXPECT_NEAR(game().GetDuration(), heldDuration, 1e-6) << "the speed ramp waits for the purchase";

    // With 5 keys the price of 4 can be met: 1 is left, and the next revive costs 8.
    player().setAmountOfKeys(5);
    SaveMeManager::SendReviveIfPurchaseSucceeded();
    Until([] { return game().IsInRunningMode(); }, 0.5);
    EXPECT_EQ(player().amountOfKeys(), 1);
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 8);
}

TEST_F(RunEndingTest, CoinsAreBankedOnceAndOnceMoreForAVideo) {
    Play();
    stats().setCoins(50);
    EndRun();
    // The final score is 100 above what the statistics hold after the end.
    const int finalScore = stats().score() + 100;
    EXPECT_EQ(player().amountOfCoins(), 50);
    EXPECT_EQ(player().highestScore(), finalScore);
    EXPECT_TRUE(Shows("New High Score!"));

    // The video pays the same 50 again, making 100, and its button goes so that it cannot pay
    // twice.
    WatchVideo("Double");
    Do("step 50");
    EXPECT_TRUE(Shows("100"));
    EXPECT_FALSE(CanTap("Double"));

    // Coming back with a higher multiplier neither pays nor scores the run again.
    Press("RankTab/Handle");
    Press("Ranking");
    TasksManager::Instance().setCurrentTaskSet(3);
    UIScreenController::Instance()->BackToPrevious();
    EXPECT_EQ(player().amountOfCoins(), 100);
    EXPECT_EQ(player().highestScore(), finalScore);
}

TEST_F(RunEndingTest, AWorseRunLeavesTheBestAndTheGiftSharesTheMenusClock) {
    player().setHighestScore(5000);
    Play();
    EndRun();
    EXPECT_TRUE(Shows("5000"));
    EXPECT_FALSE(Shows("New High Score!"));
    Press("Gift");
    EXPECT_THAT(Popups(), IsEmpty()) << "it is too soon";
    Press("Gift");
    EXPECT_THAT(Popups(), ElementsAre("GetFreeRewardPopup"));
    Do("step 60");
    Press("Take");
    Do("step 120");
    // The gift taken here must start the cooldown that the main menu reads.
    EXPECT_FALSE(MainScreen::IsCoolingDownOver());
    Do("tap Home");
    EXPECT_EQ(TopScreen(), "FrontUI");
}

TEST_F(RunEndingTest, NeitherTimeNorTheBackKeyEndsAnOfferThatIsCovered) {
    Play();
    Crash();
    Do("key A");
    Do("until GetFreeRewardPopup");
    // Twelve seconds would outlast an uncovered offer, so the covered one must have stopped its
    // clock.
    Wait(12);
    Do("key Escape");
    Settle();
    // The exit question is listed last, behind the offer, and does not replace it.
    EXPECT_THAT(Popups(), ElementsAre("GetFreeRewardPopup", "SaveMePopup", "EXITPopup"));
    EXPECT_EQ(TopScreen(), "IngameUI");
}

TEST_F(RunEndingTest, AnyWayFromAGameOverToTheFrontMenuLeavesTheRun) {
    // Marking these popups as shown keeps them from opening and getting in the way of the taps.
    player().setHasShownTask1Popup(true);
    player().setHasShownPlayerMenuPopup(true);
    player().setHasShowDailyLandingPopup(true);
    const Names kWays[] = {{"Home"}, {"Runners", "Back"}};
    for (const Names& way : kWays) {
        for (const char* button : {"Runners", "Gift", "GiftPanel/Frame/Play"}) Tap(button);
        Until([] { return game().IsInRunningMode(); });
        EndRun();
        // The way back starts from the shop on top of the game over, so both screens have to be
        // cleared.
        Do("open CoinsUI_shop");
        for (const std::string& button : way) Press(button);
        Settle();
        EXPECT_EQ(Screens(), Names{"FrontUI"});
        EXPECT_THAT(Popups(), IsEmpty());
        EXPECT_TRUE(game().IsInTopMenu.Value());
        EXPECT_EQ(player().currentCharacter(), Characters::CharacterType::clown);
    }
}

}  // namespace

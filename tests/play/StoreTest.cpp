/*
 * Drives the store and the popup that appears when a revive costs more keys than the player has.
 * The revive tests share a helper that empties the keys and crashes twice, and then differ in
 * whether videos make up the shortfall before Buy is pressed.
 */
#include "progression/shop/InAppManager.h"
#include "support/RunScreensTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Store : public RunScreensTest {
protected:
    void FallShortOfARevive() {
        player().setAmountOfKeys(0);
        Play();
        Crash();
        WatchVideo("Video");
        Crash();
        Press("Keys");
        Do("until NotEnoughCurencyPopup");
    }

    void TakeGift() {
        Do("until GetFreeRewardPopup");
        Do("step 90");
        Tap("Take");
        Settle();
    }
};

TEST_F(Store, ProductsSellNothingAndTheFreeRowPaysKeys) {
    Tap("Store");
    EXPECT_EQ(Scene::Find("View/Rows")->childCount(), 11);
    EXPECT_TRUE(Shows("7,500 coins"));
    Tap("002");
    EXPECT_EQ(player().amountOfCoins(), 0);
    EXPECT_THAT(Popups(), IsEmpty());

    WatchVideo("FreeKeys");
    TakeGift();
    EXPECT_EQ(player().amountOfKeys(), 7);
}

TEST_F(Store, AReviveThatIsPaidUpByVideosGoesAhead) {
    FallShortOfARevive();
    for (int video = 0; video < 2; ++video) {
        WatchVideo("Video");
        TakeGift();
    }
    Tap("Buy");
    EXPECT_FALSE(game().isDead);
    // The player began with no keys, so ending with none means that the two gifts matched the
    // price exactly.
    EXPECT_EQ(player().amountOfKeys(), 0);
    EXPECT_EQ(TopScreen(), "IngameUI");
}

TEST_F(Store, AnUnpaidReviveEndsTheRunAndBuyLeadsToTheStoreAgain) {
    FallShortOfARevive();
    Press("Buy");
    Do("until GameoverUI");

    Do("open FrontUI");
    // Opened directly from the menu, the popup has no run to end, so Buy goes on to the coin shop.
    InAppManager::instance()->SetupNativePopup(5000, InAppData::DataType::Coin);
    Press("Buy");
    EXPECT_THAT(Screens(), ElementsAre("FrontUI", "CoinsUI_shop"));
}

}  // namespace

/*
 * Draws prizes from mystery boxes and checks how rewards are stored, shown and claimed. A box
 * first hands out fixed prizes according to how many of its kind were opened, and then draws from
 * a weighted table, so tests that supply their own rows must first move the opened count past the
 * fixed ones. The later tests follow a reward through its text form, the gift popup and the saved
 * profile, and end with the daily word's table and digest.
 */
#include <set>

#include "progression/ProgressionTest.h"
#include "progression/rewards/DailyWord.h"
#include "progression/rewards/FreeRewardManager.h"

using testing::Contains;
using testing::ElementsAre;
using CharacterType = Characters::CharacterType;
using Kind = CelebrationRewardType;

namespace {

class RewardsTest : public ProgressionTest {
protected:
    /// Has mini boxes draw from these rows from now on.
    static void UsePrizes(const Chest::PrizeTable& rows) {
        // Two mini boxes have fixed prizes, so a count of 2 makes the next one draw from the
        // table. The last table is the one for mini boxes.
        profile().setAmountOfMiniChestesOpened(2);
        Chest::prizeTables->back() = rows;
    }
};

TEST_F(RewardsTest, TheFirstBoxesOfEachKindHoldFixedPrizes) {
    using enum Chest::Type;
    const std::pair<Chest::Type, std::string> openings[] = {
        {Normal, "Notset,coins,1000,clown,0,notset,None,_notset,0,1,0,"},
        {Normal, "Notset,symbol,1,lee,0,notset,None,_notset,0,1,0,"},
        {Normal, "Notset,powerup,2,clown,0,notset,None,scorebooster,0,1,0,"},
        {Normal, "Notset,keys,1,clown,0,notset,None,_notset,0,1,0,"},
        {Super, "Notset,keys,2,clown,0,notset,None,_notset,0,1,0,"},
        {Mini, "Notset,powerup,1,clown,0,notset,None,scorebooster,0,1,0,"},
        {Mini, "Notset,keys,1,clown,0,notset,None,_notset,0,1,0,"}};
    // The order matters: each roll raises the opened count of its type, and that count selects the
    // next fixed prize.
    for (const auto& [type, prize] : openings) EXPECT_EQ(Chest::Roll(type)->ToString(), prize);

    Chest::prizeTables->clear();
    for (const Chest::Type type : {Normal, Super, Mini}) EXPECT_EQ(Chest::Roll(type), nullptr);
    // Only the Super box that gave a prize is counted; the roll that returned null left the count
    // alone.
    EXPECT_EQ(profile().amountOfSuperChestesOpened(), 1);
}

TEST_F(RewardsTest, RowsComeUpByWeightWithAmountsBelowTheirMaximum) {
    // The maximum is exclusive, so 100 to 103 yields 100, 101 or 102, but equal bounds yield that
    // value, here 7. Keys hold 1 of 4 weight shares, so about 500 of 2000 draws; the tolerance of
    // 80 is roughly four standard deviations.
    UsePrizes({{Kind::coins, 3, 100, 103}, {Kind::keys, 1, 7, 7}});
    std::multiset<int> amounts;
    for (int i = 0; i < 2000; ++i) amounts.insert(Chest::Roll(Chest::Type::Mini)->amount);
    EXPECT_THAT(std::set(amounts.begin(), amounts.end()), ElementsAre(7, 100, 101, 102));
    EXPECT_NEAR(amounts.count(7), 500, 80);
}

TEST_F(RewardsTest, OnlySymbolsThatAreStillUsefulComeUp) {
    UsePrizes({{Kind::symbol, 1}, {Kind::coins, 0}});
    // With 1000 symbols turtlefok needs no more, which leaves catalina as the one character whose
    // symbols can still come up.
    profile().CollectSymbol(CharacterType::turtlefok, 1000);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Chest::Roll(Chest::Type::Mini)->characterType, CharacterType::catalina);

    profile().CollectSymbol(CharacterType::catalina, 1000);
    // Both characters are complete and the coin row has weight 0, so no row can be drawn and the
    // roll gives null.
    EXPECT_EQ(Chest::Roll(Chest::Type::Mini), nullptr);
    EXPECT_THAT(logged, Contains("Mystery box consolation reward"));

    // Coins must win although symbols outweigh them 50 to 1, because a useless symbol row is not a
    // valid result.
    UsePrizes({{Kind::symbol, 50}, {Kind::coins, 1}});
    EXPECT_EQ(Chest::Roll(Chest::Type::Mini)->rewardType, Kind::coins);
}

TEST_F(RewardsTest, ADrawEndsEvenWhenUselessSymbolsDwarfEveryOtherRow) {
    Chest::characterSymbolWeight->Clear();
    // As floats, 1 + 1e-20 is still 1, so a loop that redrew until it hit the keys would
    // practically not finish. The useless row has to be left out of the draw instead.
    Chest::prizeTables->front() = {{CelebrationRewardType::symbol, 1}, {CelebrationRewardType::keys, 1e-20F}};
    profile().setAmountOfChestesOpened(9);
    profile().setHasReceivedFirstMBKey(true);
    EXPECT_EQ(Chest::Roll(Chest::Type::Normal)->rewardType, CelebrationRewardType::keys);
}

TEST_F(RewardsTest, AStoredRewardIsReadBackOrRefused) {
    // The long number is above 2^53, so it would lose its last digit if it passed through a
    // double.
    const std::string stored = "HelmetUnlock,specialHelm,-2,juno,1,rome,Glider,gem,640000000000000001,3,99,";
    CelebrationReward reward;
    EXPECT_TRUE(reward.PopulateFromString(stored));
    EXPECT_EQ(reward.ToString(), stored);
    // Enum fields may also be given as numbers, and the final comma may be missing; writing the
    // reward back gives names and the comma.
    EXPECT_TRUE(reward.PopulateFromString("1,6,2,0,0,0,0,0,42,1,0"));
    EXPECT_EQ(reward.ToString(), "Chest,keys,2,clown,0,notset,None,_notset,42,1,0,");
    // A record with too few fields is accepted but resets the reward to its defaults; its own
    // values are not used.
    EXPECT_TRUE(reward.PopulateFromString("Chest,coins,5"));
    EXPECT_EQ(reward.ToString(), "Notset,_notset,0,remy,0,normal,None,_notset,0,1,0,");

    // In turn: a name with the wrong capital, an empty last field, a character number out of
    // range, and an amount beyond the 32-bit limit of 2147483647.
    for (const char* bad : {"1,Coins,2,0,0,0,0,0,42,1,0,", "1,6,2,0,0,0,0,0,42,1,", "1,6,2,99,0,0,0,0,42,1,0,",
                            "1,6,3000000000,0,0,0,0,0,42,1,0,"}) {
        EXPECT_FALSE(reward.PopulateFromString(bad)) << bad;
    }
}

TEST_F(RewardsTest, AGiftSaysWhatItGrantsAndOutlivesTheNextRequest) {
    const engine::Ref<FreeRewardManager> gifts = FreeRewardManager::Instance();
    gifts->SetFreeRewardType(FreeRewardType::viewkeys);
    // The popup data is held across the next request, so that request must build new data and not
    // change this object.
    const auto shown = gifts->GetRewardPopupData();
    gifts->SetFreeRewardType(FreeRewardType::coins);
    EXPECT_EQ(shown->popupDescription, "2 Gems Reward");
    EXPECT_EQ(shown->num, 2);
    EXPECT_EQ(gifts->GetRewardPopupData()->popupDescription, " 200 Coins Reward");
    EXPECT_TRUE(gifts->GetRewardPopupData()->useCloseBtn);
}

TEST_F(RewardsTest, ALogInBoxIsSavedTogetherWithItsClaim) {
    DailyLandingAwards::awards = {{DailyLandingAward::DailyLandingRewardType::Chest, 1, Chest::Type::Super}};
    profile().ReceiveDailyLandingPayout({});
    // Calling the callback claims the gift. Nothing else saves before the restart, so finding both
    // the day count and the box afterwards shows that the claim saved them together.
    FreeRewardManager::Instance()->GetRewardPopupData()->getCallback();
    Restart();
    LoadTables();
    bool claimedToday = false;
    EXPECT_EQ(profile().GetDailyLandingDaysInRow(claimedToday), 1);
    ASSERT_EQ(profile().pendingRewards().size(), 1);
    EXPECT_EQ(profile().pendingRewards()[0]->origin, CelebrationRewardOrigin::SuperChest);
}

TEST_F(RewardsTest, TheDailyWordTableLoadsOnFirstUseAndItsLastDayRepeats) {
    EXPECT_EQ(DailyWord::GetRewardForDay(7)->mysteryBoxType, Chest::Type::Super);
    Restart(data.path());
    EXPECT_FALSE(DailyWord::GetRewardForDay(0));
}

TEST_F(RewardsTest, ADailyWordRecordIsCheckedAgainstItsDigest) {
    std::vector<std::string> record{"a", "b", "c", "E26689E2936C758CCC030FAC20148A972B24BB2E", "e", "f", "g",
                                    "h", "i", "j"};
    EXPECT_TRUE(DailyWord::SHA1HashCheck(record, "KEY"));
    EXPECT_FALSE(DailyWord::SHA1HashCheck(record, "OTHER"));
    record.pop_back();
    EXPECT_FALSE(DailyWord::SHA1HashCheck(record, "KEY"));
    EXPECT_THAT(DailyWord::GenerateKey(), testing::MatchesRegex("[A-Z]{4}[0-9]{1,3}[A-Z]{2}"));
}

}  // namespace

/*
 * Checks the rules of the player's profile: coins, rewards, multipliers, streaks, the daily word,
 * hints and ranking. Tests act on the running profile, player(), while a freshly made PlayerInfo
 * shows what has reached the save. A change marks the profile dirty and SaveIfDirty writes it,
 * though some actions, such as queueing a reward, save by themselves.
 */
#include "engine/core/Json.h"
#include "foundation/profile/RewardManager.h"
#include "progression/rewards/DailyLandingAwards.h"
#include "progression/rewards/DailyWord.h"
#include "progression/rewards/FreeRewardManager.h"
#include "run/stats/GameStats.h"
#include "support/ProfileTest.h"

using namespace engine;
using testing::ElementsAre;
using Hero = Characters::CharacterType;
using Origin = CelebrationRewardOrigin;

namespace {

class ProfileRulesTest : public ProfileTest {
protected:
    // Gives back the queued object itself, since the tests compare the queue by pointer rather
    // than by content.
    static CelebrationRewardPtr QueueCoins(Origin origin, int amount = 1) {
        auto reward = std::make_shared<CelebrationReward>(
            CelebrationReward{.origin = origin, .rewardType = CelebrationRewardType::coins, .amount = amount});
        RewardManager::AddRewardToUnlock(reward);
        return reward;
    }

    /// Opens the day's offer and takes it; gives what was offered.
    static int ClaimDailyAward() {
        bool claimed = false;
        player().GetDailyLandingDaysInRow(claimed);
        player().ReceiveDailyLandingPayout({});
        const auto offer = FreeRewardManager::Instance()->GetRewardPopupData();
        // Saved here, before the payout, so that a dirty profile afterwards is the callback's
        // doing.
        player().SaveIfDirty();
        offer->getCallback();
        return offer->num;
    }

    static std::pair<int, bool> LogInStreak() {
        bool today = false;
        const int days = player().GetDailyLandingDaysInRow(today);
        return {days, today};
    }
};

}  // namespace

TEST_F(ProfileRulesTest, OnlyRealChangesDirtyItButMoneyAlwaysAnnounces) {
    int announcements = 0;
    player().onCoinsChanged.Subscribe(this, [&] { ++announcements; });
    player().SaveIfDirty();
    // A negative amount leaves the profile as it was but still announces once; the next two
    // setters get values that make no change either.
    player().setAmountOfCoins(-5);
    player().setTutorialCompleted(false);
    player().setWeeklyHighestScore(-1);
    EXPECT_EQ(announcements, 1);
    EXPECT_FALSE(player().dirty());
    player().setAmountOfCoins(5);
    EXPECT_TRUE(player().dirty());

    player().SaveIfDirty();
    player().stats().Increment(Stat::KeysCollected);
    player().SaveIfDirty();
    EXPECT_EQ(PlayerInfo().stats().Item("keyscollected"), 1);
}

TEST_F(ProfileRulesTest, RewardsQueueOnceAndAheadOfHighScores) {
    const auto box = QueueCoins(Origin::Chest);
    const auto score = QueueCoins(Origin::NewHighScore);
    const auto mini = QueueCoins(Origin::ChestMini);
    RewardManager::AddRewardToUnlock(box);
    // Without the switch below, one reward is given at a time and the high score is passed over.
    // The box, though queued twice, is listed once afterwards.
    EXPECT_THAT(RewardManager::GetRewardsToUnlockForCelebration(), ElementsAre(mini));
    RewardManager::canShowMultipleQueuedCelebrations = true;
    EXPECT_THAT(RewardManager::GetRewardsToUnlockForCelebration(), ElementsAre(box, mini, score));
    EXPECT_EQ(PlayerInfo().pendingRewards().size(), 3) << "queueing saves";

    // These rewards are new objects, not the queued ones. For a chest the waiting box is taken
    // instead, while the mini chest stays.
    RewardManager::RewardPayedOut({.origin = Origin::ChestMini});
    RewardManager::RewardPayedOut({.origin = Origin::Chest});
    EXPECT_THAT(player().pendingRewards(), ElementsAre(mini, score)) << "only a box stands in for an unknown id";
}

TEST_F(ProfileRulesTest, EverythingButBoxesIsPaidWithoutCelebration) {
    // Amounts of 1, 20 and 300 let the sum tell which were paid: 320 leaves out just the super
    // chest, which stays queued even after a relaunch.
    QueueCoins(Origin::SuperChest, 1);
    QueueCoins(Origin::ChestMini, 20);
    QueueCoins(Origin::Award, 300);
    RewardManager::PayoutNonChestRewards();
    Relaunch();
    EXPECT_EQ(player().amountOfCoins(), 320);
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1);
}

TEST_F(ProfileRulesTest, LeesSymbolsUnlockAnotherCharacter) {
    player().CollectSymbol(Hero::lee, Characters::characterData->At(Hero::turtlefok).Price - 1);
    EXPECT_TRUE(player().IsSymbolUseful(Hero::turtlefok));
    player().CollectSymbol(Hero::lee, 1);
    EXPECT_TRUE(player().IsCollectionComplete(Hero::turtlefok));
    EXPECT_FALSE(player().IsCollectionComplete(Hero::lee));
    EXPECT_THROW(player().CollectSymbol(Hero::none, 1), std::exception);

    EXPECT_EQ(player().HasThemeUnlockedForCharactersNum(), 0);
    for (int i = 0; i < 2; ++i) player().UnlockTheme(Hero::clown, 1);
    EXPECT_EQ(player().HasThemeUnlockedForCharactersNum(), 3);
}

TEST_F(ProfileRulesTest, TheMultiplierFollowsTheTaskSetAndTheRunsBonuses) {
    // The multiplier is the set plus one, held between 1 and 30: -1 gives 1 and 40 gives 30. Set 4
    // comes last because its 5 is what the two bonuses below raise to 20.
    for (const auto& [set, multiplier] : {std::pair{-1, 1}, {0, 1}, {40, 30}, {4, 5}}) {
        player().InitCurrentTaskSet(set, 3, true);
        EXPECT_EQ(player().rawMultiplier(), multiplier);
    }
    GameStats::Instance().setScoreBoosterActivated(true);
    player().setDoubleScore(true);
    EXPECT_EQ(player().scoreMultiplier(), 20);
}

TEST_F(ProfileRulesTest, TheLogInStreakCrossesTheNewYearOutlastsItsTableAndLapses) {
    Clock::StartVirtual({2024, 12, 28});
    const int days = static_cast<int>(DailyLandingAwards::awards->size()) + 2;
    for (int day = 0; day < days; ++day) {
        Clock::Advance(24 * 3600);
        // `days` is the table's size plus 2, so days - 3 is its last index and the last award is
        // repeated. The first claim is on 29 December, so a fourth falls on 1 January.
        EXPECT_EQ(ClaimDailyAward(), DailyLandingAwards::awards->at(std::min(day, days - 3)).Amount);
        EXPECT_TRUE(player().dirty());
        EXPECT_EQ(LogInStreak(), std::pair(day + 1, true));
    }
    Clock::Advance(2 * 24 * 3600);
    EXPECT_EQ(LogInStreak(), std::pair(0, false));
}

TEST_F(ProfileRulesTest, TheDailyWordPaysOnceWhenItsLastLetterIsFound) {
    player().InitDailyWord("TOOT", 3600);
    // X is not in TOOT and the third T is one too many, so one O is missing. Of the two that
    // follow, the first completes the word and the second pays nothing.
    for (const char letter : {'O', 'X', 'T', 'T', 'T'}) player().PickedupLetter(letter);
    EXPECT_EQ(player().GetNewDailyLetter(), 'O');
    EXPECT_EQ(player().amountOfCoins(), 0);
    for (int i = 0; i < 2; ++i) player().PickedupLetter('O');
    EXPECT_EQ(player().amountOfCoins(), DailyWord::GetRewardForDay(0)->Amount);

    for (const auto& [word, daysLater, streak] : {std::tuple{"A", 1, 2}, {"B", 2, 1}}) {
        Clock::Advance(daysLater * 24 * 3600);
        player().InitDailyWord(word, 3600);
        player().PickedupLetter(word[0]);
        EXPECT_EQ(player().dailyWordInRow(), streak);
    }
}

TEST_F(ProfileRulesTest, FinishedRunsBringTheHintsDueOneAtATime) {
    for (int run = 1; run <= 10; ++run) {
        player().RunCompleted();
        EXPECT_EQ(player().isSaveMePopupEnabled(), run >= 4);
        EXPECT_EQ(player().shouldShowTask1Popup(), run >= 5);
        EXPECT_EQ(player().shouldShowPlayerMenuPopup(), run == 10);
        // Marking the task hint as shown does not end it: the check above expects it in runs 7 to
        // 10 as well.
        if (run == 6) player().setHasShownTask1Popup(true);
    }
    EXPECT_TRUE(player().shouldShowDailyLandingPopup());
}

TEST_F(ProfileRulesTest, RankingInfoIsTakenWholeOrNotAtAll) {
    TopRunData& ranking = player().topRunData();
    EXPECT_THAT(ranking.playerName, testing::MatchesRegex("Player[0-9]{6}"));
    ranking.PopulateFromJson(*ParseJson(R"({"g": 2, "nick": "Max"})"));
    // "c" is fine but "s" is no number, and the whole text is refused: "c" still reads NOSET
    // below, and "g" and "nick" keep their earlier values.
    EXPECT_THROW(ranking.PopulateFromJson(*ParseJson(R"({"c": "DE", "s": "many"})")), Error);
    const std::string expected = R"({"c":"NOSET","w":"201752","g":2,"s":0,"b":0,"nick":"Max"})";
    EXPECT_EQ(ranking.ToUserInfo(), expected);
    EXPECT_EQ(PlayerInfo().topRunData().ToUserInfo(), expected);
}

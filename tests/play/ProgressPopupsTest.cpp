/*
 * Drives the daily award, task and daily word popups through taps and checks texts, ticks and
 * coins. Progress comes from real play, from direct calls to the task manager and player, or from
 * moving the clock forward. The popup is opened again after such a change, and its texts are read
 * afresh.
 */
#include "progression/tasks/TasksManager.h"
#include "support/RunScreensTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class ProgressPopups : public RunScreensTest {
protected:
    void ClaimDailyAward() {
        Tap("Rewards");
        Tap("Claim");
        Do("step 90");
        Tap("Take");
        Settle();
    }

    // The node is dereferenced unchecked, so the popup holding that day must be open.
    static bool IsTicked(const std::string& day) { return Scene::Find(day + "/Tick")->Get<Component>()->enabled(); }
};

TEST_F(ProgressPopups, TheDailyAwardIsTakenOnceADayAndTheStreakGrows) {
    ClaimDailyAward();
    EXPECT_EQ(player().amountOfCoins(), 150);
    EXPECT_THAT(Popups(), ElementsAre("DailyRewardsPopup"));
    EXPECT_FALSE(CanTap("Claim"));
    EXPECT_TRUE(IsTicked("Day1"));
    EXPECT_FALSE(IsTicked("Day2"));
    Tap("Tomorrow");

    // A day is 86400 seconds; the second award adds 300 to the first 150.
    Do("clock 86400");
    ClaimDailyAward();
    EXPECT_EQ(player().amountOfCoins(), 450);
    EXPECT_TRUE(Shows("Day 1"));
    EXPECT_TRUE(IsTicked("Day1"));
    EXPECT_TRUE(IsTicked("Day2"));
}

TEST_F(ProgressPopups, PlayingThroughATaskSetRaisesTheMultiplier) {
    Tap("Tasks");
    EXPECT_TRUE(Shows("x2"));
    EXPECT_TRUE(Shows("Jump 15 times. 15 to go."));
    Tap("Close");

    Play();
    // The bound of 100 spells ends the loop if the multiplier never rises; the assertion then
    // stops the test.
    for (int spells = 0; spells < 100 && player().rawMultiplier() == 1; ++spells) Do("autoplay 120");
    ASSERT_EQ(player().rawMultiplier(), 2);

    Do("open Task_Popup");
    Settle();
    EXPECT_TRUE(Shows("Set 2"));
    EXPECT_TRUE(Shows("x3"));
}

TEST_F(ProgressPopups, TheTaskPopupFollowsProgressUpToTheTopMultiplier) {
    Tap("Tasks");
    Tap("Close");
    // One finished task of three gives 33%; the 4 jumps out of 15 add nothing to that share.
    TasksManager::Instance().PlayerDidThis(TaskTarget::EarnCoin, 100);
    TasksManager::Instance().PlayerDidThis(TaskTarget::Jump, 4);
    Tap("Tasks");
    EXPECT_TRUE(Shows("33% done"));
    EXPECT_TRUE(Shows("Collect 100 coins"));
    EXPECT_TRUE(Shows("Jump 15 times. 11 to go."));
    EXPECT_TRUE(Scene::Find("Line0/Check/Body/Tick"));
    EXPECT_FALSE(Scene::Find("Line1/Check/Body/Tick"));
    Tap("Close");

    // Set 2 offers x3, so index 29 would offer x31; the box takes its place.
    TasksManager::Instance().setCurrentTaskSet(29);
    Tap("Tasks");
    EXPECT_TRUE(Shows("Mystery Box"));
    EXPECT_FALSE(Shows("x31"));
}

TEST_F(ProgressPopups, TheDailyWordShowsOnceItHasArrived) {
    Tap("Daily");
    EXPECT_TRUE(Shows("No word today"));
    Tap("Close");

    // This is 26:03:05; the whole day is left out of the hours, and one second has gone.
    player().InitDailyWord("TRAIN", 26 * 3600 + 3 * 60 + 5);
    Tap("Daily");
    EXPECT_FALSE(Shows("No word today"));
    EXPECT_TRUE(Shows("T R A I N"));
    EXPECT_TRUE(Shows(" 02:03:04"));
    Tap("Close");

    for (const char letter : std::string("TRAIN")) player().PickedupLetter(letter);
    Tap("Daily");
    EXPECT_TRUE(Shows("Next Challenge in"));
    EXPECT_TRUE(Shows("Come back tomorrow for more!"));
    EXPECT_TRUE(IsTicked("Day1"));
    // 100000 seconds exceed the 93785 given above, so the countdown must stop at zero.
    Do("clock 100000");
    Settle();
    EXPECT_TRUE(Shows(" 00:00:00"));
}

}  // namespace

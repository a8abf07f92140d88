/*
 * Plays the celebration popup from a queued reward to its dismissal and checks that each reward is
 * paid exactly once. Rewards wait in the profile's queue; the popup takes one, lets a box be
 * opened if there is one, reveals the prize and pays. The tests drive this frame by frame through
 * text commands, and some restart the game midway to see what reached the saved profile.
 */
#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Survey.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/profile/RewardManager.h"
#include "presentation/stage/UIModelController.h"
#include "progression/tasks/TasksManager.h"
#include "screens/celebration/CelebrationPopupLabelTemplate.h"
#include "support/PlayTest.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

PlayerInfo& Player() { return PlayerInfo::Instance(); }
int Pending() { return RewardManager::rewardsToUnlockCount(); }
bool IsCelebrating() { return UIScreenController::Instance()->IsPopupAlreadyQueued("CelebrationPopup"); }
// Matches the whole text of a label, so "1 Gem" is not found in "11 Gems".
bool Shows(const std::string& text) { return std::ranges::count(VisibleLabels(), text) > 0; }

// These are plain functions so that a test can list them in a table and call them before and after
// a reward.
int Coins() { return Player().amountOfCoins(); }
int Keys() { return Player().amountOfKeys(); }
int Helmets() { return Player().GetUpgradeAmount(PropType::helmet); }
// Symbols won for lee are counted under turtlefok, which is why a test rewards the one and reads
// the other.
int Lifebuoys() { return Player().GetCollectedSymbols(Characters::CharacterType::turtlefok); }

class CelebrationTest : public PlayTest {
protected:
    void SetUp() override { Restart(); }

    // Used in the middle of a test, this stands for a kill: whatever had not been saved by then is
    // gone.
    void Restart() {
        Launch();
        Do("until FrontUI");
    }

    // The words of a reward are its origin, its kind, the amount and, where needed, which item.
    void Celebrate(const std::string& reward) {
        Do("reward " + reward);
        Do("open CelebrationPopup");
    }

    void OpenBox() {
        Do("step 25");
        Do("tap CelebrationPopup(Clone)/Open");
    }

    /// Gives the frames that it took.
    int AwaitContinue(const std::function<void()>& eachFrame = [] {}) {
        for (int frame = 1; frame < 600; ++frame) {
            Do("step 1");
            eachFrame();
            // The label is ignored for the first 30 frames, so the result is at least 31. The
            // callback has already run for the frame in which the wait ends.
            if (Shows("Tap to continue") && frame > 30) return frame;
        }
        throw std::runtime_error("The reveal did not end");
    }

    void Dismiss() { Do("tap CelebrationPopup(Clone)/Continue"); }
};

TEST_F(CelebrationTest, EveryKindOfRewardShowsItsPrizeAndItsWords) {
    // The cases build on each other: one symbol for lee leaves 7 to find, and the 7 for turtlefok
    // then complete the 8. Whether coins are a jackpot depends on the box: 100000 is one in a
    // Chest but not in a SuperChest.
    const struct {
        std::string reward;
        std::string prize;
        std::vector<std::string> words;
    } cases[] = {
        {"Chest coins 1234", "Coins", {"1,234 Coins"}},
        {"Chest coins 100000", "Jackpot", {}},
        {"SuperChest coins 100000", "Coins", {}},
        {"SuperChest coins 300001", "Jackpot", {"Mega Jackpot!", "300,001 Coins"}},
        {"ChestMini keys 1", "Key", {"1 Gem"}},
        {"Chest powerup 2 helmet", "Helmet", {"2x Helmet"}},
        {"Chest powerup 1 headstart2000", "Headstart", {"1x Headstart"}},
        {"Chest powerup 1 scorebooster", "ScoreBooster", {"1x Score Booster"}},
        {"Chest symbol 1 lee", "Lifebuoy", {"1x Lifebuoy", "Find 7 more to unlock The Ferry Crew"}},
        {"Chest symbol 7 turtlefok", "Lifebuoy", {"You unlocked The Ferry Crew!"}},
        {"Chest symbol 3 catalina", "Anchor", {"3x Anchor"}},
        {"TopRun topRun 1", "Coins", {}},
        {"CharacterUnlock character 1 darcy", "Character", {"Darcy is on board!"}},
        {"HelmetUnlock specialHelm 1 bouncer", "Character", {"Boing unlocked!"}},
        {"NewHighScore highscore 1", "Character", {"New High Score!"}},
    };
    const Node& overlay = *Scene::Find("CameraOverlay2d");
    // Counted before the first celebration, so that anything a popup leaves behind in the overlay
    // shows up after its dismissal.
    const int overlaid = overlay.childCount();
    for (const auto& [reward, prize, words] : cases) {
        SCOPED_TRACE(reward);
        Celebrate(reward);
        // Only boxes wait to be opened. The other rewards go straight to the reveal.
        if (Shows("Tap to open")) OpenBox();
        AwaitContinue();
        EXPECT_TRUE(Scene::Find(prize + "(Clone)"));
        EXPECT_THAT(VisibleLabels(), IsSupersetOf(words));

        Dismiss();
        EXPECT_FALSE(IsCelebrating());
        EXPECT_EQ(Pending(), 0);
        EXPECT_EQ(overlay.childCount(), overlaid);
        EXPECT_EQ(UIModelController::Instance()->TutorialPopupAnchor->childCount(), 0);
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(CelebrationTest, TheLabelAlsoHasWordsForEvents) {
    Node& node = Scene::AddChild(*Scene::Find("CameraOverlay2d"), *Scene::Template("Celebration/Label"));
    CelebrationPopupLabelTemplate& label = *node.Get<CelebrationPopupLabelTemplate>();
    label.SetupMedal();
    EXPECT_EQ(label.bigLabel->text(), "Medals");
    label.SetupEventSpecialHelm("Boing");
    EXPECT_EQ(label.bigLabel->text(), "Take Boing for a spin!");

    // The two lines have the same words in different colours. The spaced word keeps É whole,
    // though it is two bytes in UTF-8.
    label.SetupCharacterWordEvent(3, "CAFÉ");
    std::vector<std::string> lines;
    for (const Ref<Label>& line : node.GetAllInChildren<Label>()) lines.push_back(line->text());
    EXPECT_THAT(lines, testing::UnorderedElementsAre("[092A53]Word [FFFFFF]#3 [092A53]complete!",
                                                     "[9ED5FF]Word [1E547F]#3 [9ED5FF]complete!", "C A F É"));
}

TEST_F(CelebrationTest, ARewardIsEitherWaitingOrPaidInEveryFrameAndAfterAKill) {
    const std::pair<std::string, int (*)()> cases[] = {{"Chest coins 2", Coins},
                                                       {"Chest keys 2", Keys},
                                                       {"Chest powerup 2 helmet", Helmets},
                                                       {"Chest symbol 2 lee", Lifebuoys}};
    // Paying twice would take this box out of the queue in the other's place.
    Do("reward Chest powerup 1 scorebooster");
    for (const auto& [reward, owned] : cases) {
        SCOPED_TRACE(reward);
        const int before = owned();
        Celebrate(reward);
        OpenBox();
        // Two rewards are queued until the payment, the extra box and this one. In every frame
        // either both still wait and nothing is paid, or one waits and the full 2 are there. A
        // failed ASSERT leaves only the callback, not the loop.
        AwaitContinue([&, &count = owned] { ASSERT_EQ(count() - before, Pending() == 2 ? 0 : 2); });
        // The reveal is not dismissed first, so the payment must have been saved by itself.
        Restart();
        EXPECT_EQ(owned() - before, 2);
        EXPECT_EQ(Pending(), 1);
    }
}

TEST_F(CelebrationTest, CoinsArePaidOnceThoughTheGameIsKilledBeforeAndDuringTheirCount) {
    Do("reward Chest coins 500");
    // The reward is queued once, before the loop. Cut off after 100 frames it is still waiting and
    // unpaid, so the second round opens the same box. After 240 frames all 500 coins are there,
    // not just those counted so far.
    for (const auto& [frames, coins] : {std::pair{100, 0}, {240, 500}}) {
        Do("open CelebrationPopup");
        OpenBox();
        Do("step " + std::to_string(frames));
        Do("focus off");
        Restart();
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Pending(), coins == 0 ? 1 : 0);
    }
}

TEST_F(CelebrationTest, ACountThatIsCutShortStillCountsForTheTasks) {
    ASSERT_FALSE(TasksManager::Instance().GetTaskInfo(0).complete);
    Celebrate("Chest coins 100000");
    OpenBox();
    AwaitContinue();
    // Makes sure that the count is still running, as otherwise the dismissal would cut nothing
    // short.
    ASSERT_FALSE(Shows("100,000 Coins"));
    Dismiss();
    EXPECT_TRUE(TasksManager::Instance().GetTaskInfo(0).complete);
}

TEST_F(CelebrationTest, AfterARunEveryRewardPlaysAndSoDoesOneEarnedMeanwhile) {
    const int keys = Keys();
    Do("reward Chest keys 1");
    Do("reward CharacterUnlock character 1 darcy");
    Do("reward SuperChest keys 2");
    Do("open GameoverUI");
    OpenBox();
    Do("reward ChestMini keys 4");
    for (const std::string words : {"1 Gem", "Darcy is on board!", "2 Gems", "4 Gems"}) {
        // The first box was opened above, before the fourth reward was queued, so that reward
        // arrives in the middle of a celebration and has to play last.
        if (Shows("Tap to open") && words != "1 Gem") OpenBox();
        AwaitContinue();
        EXPECT_THAT(VisibleLabels(), Contains(words));
        Dismiss();
    }
    EXPECT_FALSE(IsCelebrating());
    // 1 + 2 + 4 keys: each reward was paid once.
    EXPECT_EQ(Keys() - keys, 7);
    EXPECT_FALSE(*RewardManager::canShowMultipleQueuedCelebrations);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(CelebrationTest, TheBackKeyOpensHurriesAndDismissesAndTheTimeScaleComesBack) {
    Time::setScale(0.5);
    Celebrate("Chest keys 1");
    Do("key Escape");
    Do("step 60");
    // The popup runs at normal speed whatever the scale was before.
    EXPECT_EQ(Time::scale(), 1);
    Do("key Escape");
    // The second press hurries the reveal, and the limit of 70 frames is what proves it.
    EXPECT_LT(AwaitContinue(), 70);
    EXPECT_EQ(Time::scale(), 1);

    // Starts at 0, a value that the check below refuses, so a closing event that never fires is
    // noticed. The old scale must be back before subscribers hear of the closing.
    double scaleAtClosing = 0;
    UIScreenController::Instance()->OnPopupClosed.Subscribe(
        this, [&](const std::string&) { scaleAtClosing = Time::scale(); });
    Do("key Escape");
    EXPECT_FALSE(IsCelebrating());
    EXPECT_EQ(scaleAtClosing, 0.5);
}

TEST_F(CelebrationTest, ItOutwaitsAPopupThatCoversIt) {
    Celebrate("CharacterUnlock character 1 darcy");
    AwaitContinue();
    Do("open RatingPopup");
    Do("step 30");
    // A touch at a position, not on a named button, so it goes to whatever lies on top there. It
    // must not dismiss the celebration below.
    Do("touch down 270 480");
    Do("touch up 270 480");
    EXPECT_EQ(State()["popups"], Json({"RatingPopup", "CelebrationPopup"}));

    Do("tap Close");
    Do("step 30");
    // Once uncovered, the celebration may already have closed or may still wait for a tap. Both
    // are accepted.
    if (IsCelebrating()) Dismiss();
    EXPECT_THAT(State()["popups"], IsEmpty());
}

TEST_F(CelebrationTest, WithNothingToShowItClosesAndTheNextPopupStillOpens) {
    UIScreenController::Instance()->QueueChest();
    EXPECT_FALSE(IsCelebrating());
    // A popup that closes for want of rewards must also free its place in the queue, or this one
    // would never open.
    UIScreenController::Instance()->QueuePopup("RatingPopup");
    Do("until RatingPopup 1");
}

}  // namespace

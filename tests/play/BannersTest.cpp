/*
 * Checks the queue of slide-in banners in the menu: one at a time, in the order queued, each with
 * its own text. Most tests fill the queue, let the first banner settle and then step from one to
 * the next. Banners run on through a pause of the game, whereas messages stand still in it.
 */
#include "engine/scene/Time.h"
#include "progression/tasks/TasksManager.h"
#include "support/MenuTest.h"
#include "ui/slideins/UISlideInTaskSetHelper.h"
#include "ui/slideins/UISliderInController.h"

namespace {

using enum UISliderInController::SlideInType;

class Banners : public MenuTest {
protected:
    void SetUp() override { OpenMenu(); }
    static UISliderInController& Queue() { return *UISliderInController::Instance(); }
    // Moves on by one banner, provided that the current one has settled.
    void WaitForTheNext() { Do("step 242"); }
};

TEST_F(Banners, TheyTakeTurnsEvenInAPauseAndNoKindBlocksTheQueue) {
    engine::Time::setScale(0);
    Queue().OnLetterPickedUp();
    const std::pair<UISliderInController::SlideIn, std::string> banners[] = {{{Task, "One"}, "One"},
                                                                             {{Task, "Two"}, "Two"},
                                                                             {{Unlock, "Three"}, "Three"},
                                                                             {{ErrorMessage, "No"}, "No"},
                                                                             {{OfferWall, "40"}, "40"},
                                                                             {{Brag}, "Tell your friends"},
                                                                             {{BundlesPack, "pack3"}, "Trunk Bundle"}};
    for (const auto& [banner, text] : banners) {
        Queue().QueueSlideIn(banner);
        // An ItemHunt follows every banner, yet one wait still leads to the next text in the
        // table. So this kind neither blocks the queue nor takes up a turn.
        Queue().QueueSlideIn({ItemHunt});
    }
    Settle();
    for (const auto& shown : banners) {
        // Exactly one of the seven texts may be visible at each turn.
        for (const auto& [banner, text] : banners) EXPECT_EQ(Shows(text), text == shown.second) << text;
        WaitForTheNext();
    }
    EXPECT_FALSE(Shows("Trunk Bundle"));
}

TEST_F(Banners, SetsCompletedTogetherCountTheMultiplierUp) {
    // This banner holds the queue while the three sets are completed behind it. By the time they
    // show, the current set is 3, but each has to show its own multiplier, its set plus one, and
    // not "x4" three times.
    Queue().QueueSlideIn({Task, "First"});
    TasksManager& tasks = TasksManager::Instance();
    for (int set = 1; set <= 3; ++set) {
        tasks.setCurrentTaskSet(set);
        Queue().QueueSlideIn({TaskSet});
    }
    Settle();
    for (const char* multiplier : {"x2", "x3", "x4"}) {
        WaitForTheNext();
        EXPECT_TRUE(Shows(multiplier)) << multiplier;
    }
}

TEST_F(Banners, ADailyRewardWaitsBehindATaskSetBanner) {
    Queue().QueueSlideIn({TaskSet});
    // The amount goes to the slide while the task set banner is still to come. It must not show
    // there but wait for the reward's own banner.
    Queue().taskSetHelperSlide->NewKeyAmount(17);
    Queue().QueueSlideIn({LettersCompleteCoins});
    Settle();
    EXPECT_TRUE(Shows("x1") && !Shows("17"));
    WaitForTheNext();
    EXPECT_TRUE(Shows("17") && !Shows("x1"));
}

TEST_F(Banners, MessagesKeepGameTimeAndRunOutUnseenBehindAPopup) {
    Queue().QueueMessage("Jump");
    Queue().QueueMessage("Roll");
    engine::Time::setScale(0);
    Do("step 300");
    // With the time scale at 0 a message does not age, so the first is still there after 300
    // steps.
    EXPECT_TRUE(Shows("Jump"));

    engine::Time::setScale(1);
    Do("open SecretPopup");
    Do("step 150");
    EXPECT_FALSE(Shows("Jump") || Shows("Roll"));
    Settle();
    // The first message used up its time behind the popup, so the second is the next to be seen.
    EXPECT_TRUE(Shows("Roll"));
}

}  // namespace

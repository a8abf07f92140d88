/*
 * Plays a new player's game from launch past the tutorial, by commands, and reads it back as JSON
 * from State(). The tests then let the runner die, wait for the offer, and check whether a video,
 * keys or a late video bring him back.
 */
#include "services/ads/QuorvSdkListener.h"
#include "support/PlayTest.h"

using engine::Json;

namespace {

/// A new player's first run, with the screens, by touches alone.
class FirstRunTest : public PlayTest {
protected:
    void SetUp() override {
        Launch();
        Do("until FrontUI");
        Do("step 30");
        // Five tries at most, so a popup that will not close cannot hang the set-up.
        for (int tries = 0; tries < 5 && !State()["popups"].empty(); ++tries) {
            Do("key Escape");
            Do("step 60");
        }
        Do("tap Play");
        Do("step 90");
        Do("autoplay 1900");
        ASSERT_GT(State()["run"]["z"], 3000) << "the tutorial is behind him";
    }

    /// Left to himself, the runner soon meets something.
    void DieAndWaitForTheOffer() {
        Do("until SaveMePopup 6000");
        Do("step 30");
    }

    bool IsRunning() {
        const Json run = State()["run"];
        return run["dead"] == false && run["state"] == "Running";
    }
};

TEST_F(FirstRunTest, AVideoAndThenKeysBringTheRunnerBack) {
    DieAndWaitForTheOffer();
    Do("tap Offers/Video");
    Do("step 230");
    EXPECT_TRUE(IsRunning());

    DieAndWaitForTheOffer();
    const int keys = State()["profile"]["keys"];
    Do("tap Offers/Keys");
    Do("step 40");
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(State()["profile"]["keys"], keys - 4);
}

TEST_F(FirstRunTest, AVideoThatEndsAfterTheOfferRevivesNobody) {
    DieAndWaitForTheOffer();
    Do("key Escape");
    // The reward is raised by hand after Escape has closed the offer, so it arrives when there is
    // no longer an offer to answer.
    QuorvSdkListener::OnAdEvent->Raise(QuorvSdk::AdEventType::RewardAdShowFinished, QuorvSdk::kRewardRevive, "");
    Do("step 45");
    EXPECT_EQ(State()["run"]["inGame"], false);
}

}  // namespace

/*
 * Plays runs and checks the in-game display against the player's stock, the run's statistics and
 * the pause state. Steps are frames, sixty to the second, so the step counts place each check
 * inside or just beyond a timed phase. Parts are looked up by name below the display's node, which
 * needs a run's screen in the scene.
 */
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "run/states/Flypack.h"
#include "screens/ingame/IngameScreen.h"
#include "screens/ingame/UIPowerupHelper.h"
#include "support/RunScreensTest.h"

using namespace engine;

namespace {

class RunDisplayTest : public RunScreensTest {
protected:
    static IngameScreen& display() { return *Scene::FindFirst<IngameScreen>(); }
    // The result is dereferenced unchecked, so a wrong name breaks the test at once instead of
    // failing a comparison.
    static Node& Part(const std::string& name) { return *display().node().FindDescendant(name); }
    static int Stock(PropType kind) { return player().GetUpgradeAmount(kind); }
    static bool IsPaused() { return Game::Instance()->isPaused(); }
};

TEST_F(RunDisplayTest, ABoosterCountsTheMultiplierUpAndTheNextRunStartsPlain) {
    player().IncreaseUpgradeAmount(PropType::scorebooster, 2);
    Play();
    Press("Booster");
    // One of two boosters is spent. The button goes away although one is left, so a run takes a
    // single booster.
    EXPECT_EQ(Stock(PropType::scorebooster), 1);
    EXPECT_FALSE(CanTap("Booster"));
    EXPECT_FALSE(CanTap("Headstart")) << "none is owned";
    EXPECT_TRUE(Shows("x2"));
    // The label climbs in steps: x2 right after the press, x3 some 35 frames later, and the
    // player's full multiplier in the end.
    Do("step 35");
    EXPECT_TRUE(Shows("x3"));
    Do("autoplay 240");
    EXPECT_TRUE(Shows("x" + std::to_string(player().scoreMultiplier())));
    EXPECT_EQ(display().multiplierLabel->color.ToHex(), display().SCOREBOOSTER_ACTIVE_COLOR.ToHex());

    Do("tap Pause");
    Press("Home");
    Do("step 60");
    Play();
    EXPECT_TRUE(Shows("x1"));
    EXPECT_EQ(display().multiplierLabel->color, display().MULTIPLIER_LABEL_ORIGINAL_COLOR);
    // Five seconds are 300 frames: at 280 the offer still stands, at 310 it has lapsed.
    Do("autoplay 280");
    EXPECT_TRUE(CanTap("Booster"));
    Do("autoplay 30");
    EXPECT_FALSE(CanTap("Booster")) << "an offer lasts five seconds";
}

TEST_F(RunDisplayTest, EveryRunCanReachTheTopHeadstartGear) {
    player().IncreaseUpgradeAmount(PropType::headstart2000, 7);
    // Three headstarts go in each run, so 7 leaves 4 and then 1. The second pass shows that the
    // gear starts again from the bottom.
    for (const int left : {4, 1}) {
        Play();
        for (int gear = 0; gear < 3; ++gear) {
            Do("step 30");
            Press("Headstart");
        }
        Do("step 60");
        EXPECT_TRUE(Game::Instance()->IsInFlypackMode());
        // The first press starts the flight, and the two that follow raise the gear to 2.
        EXPECT_EQ(Game::Instance()->flypack->TurboHeadstart(), 2);
        EXPECT_EQ(Stock(PropType::headstart2000), left);
        EXPECT_FALSE(CanTap("Headstart"));
        Do("tap Pause");
        Press("Home");
        Do("step 60");
    }
}

TEST_F(RunDisplayTest, TimersFillTwoColumnsAndLeaveWithTheirPowerups) {
    Play();
    Do("autoplay 90");  // The track gives leave to use a helmet.
    Do("give coinmagnet");
    Do("step 2");
    Do("give doubleMultiplier");
    // A helmet is put on by a double tap, hence the same command twice.
    Do("tap Helmet");
    Do("tap Helmet");
    Do("step 10");
    EXPECT_EQ(Stock(PropType::helmet), 2);
    // Keyed by sprite name, so two slots with the same icon would merge and fail the size check
    // below.
    std::map<std::string, Vec3> places;
    for (const Ref<UIPowerupHelper>& slot : Part("Timers").GetAllInChildren<UIPowerupHelper>()) {
        const Node& icon = *slot->node().FindDescendant("Icon");
        places[icon.Get<Sprite>()->spriteName] = icon.position();
    }
    ASSERT_EQ(places.size(), 3u);
    EXPECT_GT(places["icon_helmet"].y, places["icon_coinmagnet"].y);
    EXPECT_GT(places["icon_doubleMultiplier"].x, places["icon_coinmagnet"].x);
    EXPECT_NE(display().multiplierLabel->color, display().MULTIPLIER_LABEL_ORIGINAL_COLOR);

    // Running out the other timers by hand leaves the helmet as the one slot, and the multiplier
    // label must lose its colour with them.
    for (const auto& powerup : stats().GetActivePowerups()) {
        if (powerup->type != PropType::helmet) powerup->timeLeft = 0;
    }
    Do("step 3");
    EXPECT_EQ(Part("Timers").GetAllInChildren<UIPowerupHelper>().size(), 1u);
    EXPECT_EQ(display().multiplierLabel->color, display().MULTIPLIER_LABEL_ORIGINAL_COLOR);
}

TEST_F(RunDisplayTest, TheBestScoreBannerCountsDownAndLeavesOnceItIsPassed) {
    player().setHighestScore(30);
    Play();
    Do("step 40");
    // The banner rests at x 0 while it is shown and at 160 once it has slid away.
    EXPECT_EQ(Part("Best").localPosition().x, 0);
    EXPECT_EQ(Part("Points").Get<Label>()->text(), std::to_string(30 - stats().score()));
    Do("autoplay 150");
    EXPECT_EQ(Part("Points").Get<Label>()->text(), "0");
    EXPECT_EQ(Part("Best").localPosition().x, 160);
}

TEST_F(RunDisplayTest, APausedRunIsCountedBackIn) {
    Play();
    Press("Pause");
    // A snapshot of the run's state, compared after the countdown to prove that nothing moved
    // meanwhile.
    const Json paused = State()["run"];
    Press("Resume");
    for (const char* digit : {"3", "2", "1"}) {
        // Each digit lasts 33 frames and is read near its middle. After three digits, 99 frames,
        // the run is still held; 8 more release it.
        Do("step 16");
        EXPECT_EQ(Part("Digit").Get<Label>()->text(), digit);
        Do("step 17");
    }
    EXPECT_EQ(State()["run"], paused);
    Do("step 8");
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(Shows("Departing in"));
}

TEST_F(RunDisplayTest, NeitherAReturnToTheAppNorTheQuitQuestionLetsTheRunSetOff) {
    Play();
    Do("focus off");
    Do("focus on");
    Do("step 30");
    EXPECT_TRUE(Shows("Wait"));
    // The button is locked for a short while after the return, so this tap may fail and must leave
    // the pause screen up.
    Try("tap Resume");
    EXPECT_EQ(TopScreen(), "PauseUI");
    Do("step 15");
    Press("Resume");
    EXPECT_EQ(TopScreen(), "IngameUI");

    Do("key Escape");
    // Escape comes during the countdown, which takes about 100 frames. After 200 the run would
    // have set off if the question did not hold it.
    Do("step 200");
    EXPECT_TRUE(IsPaused());
}

}  // namespace

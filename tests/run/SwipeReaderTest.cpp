/*
 * Feeds single touches to the swipe reader and checks which swipes and double taps it reports. The
 * reader keeps state between calls, so the order of Began, Moved, Ended and Wait is part of each
 * case.
 */
#include "run/game/SwipeReader.h"

#include <gmock/gmock.h>

#include "engine/platform/Input.h"

using namespace engine;
using enum TouchPhase;

namespace {

constexpr double kShortest = 18;

class SwipeReaderTest : public testing::Test {
protected:
    SwipeReader::Gestures Finger(TouchPhase phase, Vec2 position = {}) {
        // Storing the new position while taking the old one gives the movement since the previous
        // call.
        const Vec2 delta = position - std::exchange(last, position);
        return reader.Read({.phase = phase, .position = position, .delta = delta}, kShortest);
    }
    bool Tap() {
        const bool doubleTap = Finger(Began).doubleTap;
        Finger(Ended);
        return doubleTap;
    }

    SwipeReader reader;
    Vec2 last{0};
};

TEST_F(SwipeReaderTest, TheLongerAxisWinsAndTiesAreVertical) {
    // 17 is below the minimum of 18. At 30 against 29 the horizontal axis wins, and at 20 against
    // 20 the vertical one does.
    const std::pair<Vec2, SwipeDir> cases[] = {{{17, 0}, SwipeDir::None},    {{18, 0}, SwipeDir::Right},
                                               {{-30, 29}, SwipeDir::Left},  {{20, 20}, SwipeDir::Up},
                                               {{-20, -20}, SwipeDir::Down}, {{0, 0}, SwipeDir::None}};
    for (const auto& [end, direction] : cases) EXPECT_EQ(SwipeReader::AnalyzeSwipe({.end = end}, kShortest), direction);
}

TEST_F(SwipeReaderTest, ADragCountsOnceAsSoonAsItIsLongEnough) {
    Finger(Began);
    EXPECT_EQ(Finger(Moved, {0, 10}).swipe, SwipeDir::None);
    EXPECT_EQ(Finger(Moved, {0, 20}).swipe, SwipeDir::Up);
    // The drag was already reported at 20, so going on to 90 and lifting the finger give nothing
    // more.
    EXPECT_EQ(Finger(Moved, {0, 90}).swipe, SwipeDir::None);
    EXPECT_EQ(Finger(Ended, {0, 90}).swipe, SwipeDir::None);
}

TEST_F(SwipeReaderTest, ATapLeavesNoStartForALaterFingerToBeJudgedFrom) {
    Tap();
    // The tap must have cleared its start point, or this move would read as a swipe of 200 to the
    // right.
    EXPECT_EQ(Finger(Moved, {200, 0}).swipe, SwipeDir::None);
}

TEST_F(SwipeReaderTest, ADoubleTapIsTwoStillTouchesInQuickSuccession) {
    EXPECT_FALSE(Tap());
    EXPECT_TRUE(Tap());
    EXPECT_FALSE(Tap()) << "a third starts a new count";

    // 17 frames at 60 per second are about 0.28 seconds, too long for a pair. The late touch then
    // moves by one unit, so it cannot be the first half of a new pair either.
    for (int frame = 0; frame < 17; ++frame) reader.Wait(1.0 / 60);
    EXPECT_FALSE(Finger(Began).doubleTap) << "too late";
    Finger(Moved, {1, 0});
    Finger(Ended, {1, 0});
    EXPECT_FALSE(Tap()) << "the first finger moved";
}

}  // namespace

/*
 * Moves the game on through driver commands, either for a set number of frames or one frame at a
 * time until a condition holds.
 */
#include "support/GameTest.h"

#include "engine/scene/Time.h"

using namespace engine;

void GameTest::Wait(double seconds) { Do(fmt::format("step {}", RoundToInt(seconds * Time::kFrameRate))); }

double GameTest::Until(const std::function<bool()>& condition, double patience) {
    // The condition is tested before the first step, so one that already holds gives 0.
    int frames = 0;
    for (; !condition(); ++frames) {
        if (frames * Time::kStep > patience) throw Error("Still waiting at {}", ToJsonText(State()["run"]));
        Do("step 1");
    }
    return frames * Time::kStep;
}

void GameTest::WaitForMenu() {
    // The instance is tested first because game() dereferences it.
    Until([] { return Game::Instance() && game().IsInTopMenu.Value(); });
}

void GameTest::RunIntro() {
    game().StartNewRun();
    Until([] { return game().IsInRunningMode(); });
}

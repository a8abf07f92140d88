/*
 * Plays the guard's part in the scenes that open and close a run. Each ending goes through
 * BeginEnding, which stops what he was doing and sets caught, and then draws the figures onto the
 * runner with CloseOnRunner. The train scene also sinks the runner and remembers where he was.
 * ReleasePlayer uses that place to undo an ending, and StandBy clears up for the next run.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Node.h"
#include "foundation/motion/myTween.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/guard/FollowingGuard.h"
#include "run/stats/GameStats.h"

using namespace engine;

namespace {

constexpr Vec3 kIntroPlace{0, 0, -6};
constexpr double kCatchFade = 0.2;
constexpr double kCatchFrameRate = 25;
constexpr double kDashTime = 0.2;

constexpr double kSinkDelay = 0.4;
constexpr double kSinkTime = 1;
constexpr double kSunkHeight = -5;
constexpr double kGuardHitDelay = 0.2;

}  // namespace

void FollowingGuard::PlayIntro() {
    node().setPosition(kIntroPlace);
    // Gathers the figures at the node's origin. ResetModelRootPosition puts them back in
    // formation.
    for (const Ref<Node>& figure : enemies) {
        figure->setLocalPosition(kZero);
        figure->setLocalRotation(kNoRotation);
    }
    guardAnimation->Play(AnyOf(defaultAnimations.introGuard));
    QueueRun();
}

void FollowingGuard::ResetModelRootPosition() {
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        enemies[i]->setLocalPosition(enemiesStartPos[i]);
        enemies[i]->setLocalRotation(kNoRotation);
    }
}

void FollowingGuard::StandBy() {
    MuteProximityLoop();
    ResetModelRootPosition();
    Restart(true);
    runnerSunkFrom.reset();
}

void FollowingGuard::BeginEnding() {
    StopAllRoutines();
    MuteProximityLoop();
    ShowEnemies(true);
    // Must follow ShowEnemies, which clears it.
    caught = true;
}

Routine FollowingGuard::CloseOnRunner(double duration) {
    std::vector<Vec3> starts;
    for (const Ref<Node>& figure : enemies) starts.push_back(figure->position());
    // The starts are fixed at the call, but the runner's position is read at every tick, so the
    // figures still meet him if he moves.
    return myTween::To(duration, [this, starts](double t) {
        // At the guard's own level, since the runner may still be on his way down.
        const Vec3 runner{character->node().position().x, y, character->node().position().z};
        for (std::size_t i = 0; i < enemies.size(); ++i) enemies[i]->setPosition(Lerp(starts[i], runner, t));
    });
}

void FollowingGuard::CatchPlayer() {
    if (game->IsInSpringJumpMode() || caughtLeft.empty()) return;
    BeginEnding();
    const int count = static_cast<int>(caughtLeft.size());
    // An index outside the list means a random draw: with two sets, both -1 and 2 do.
    const bool chosen = debugCatchAnimationToPlay >= 0 && debugCatchAnimationToPlay < count;
    const CatchAnimationSet& set = caughtLeft[chosen ? debugCatchAnimationToPlay : Random::Range(0, count)];
    // Frames to seconds: an offset of 10 gives 0.4. The runner's clip and the figures' approach
    // share this time, so they meet at the hold.
    const double catchTime = set.catchAvatarAnimationPlayOffset / kCatchFrameRate;

    guardAnimation->CrossFade(set.guard->name(), kCatchFade);
    OnCatchPlayer.Raise(set.avatar->name(), catchTime, set.waitTimeBeforeScreen);
    StartRoutine(CloseOnRunner(catchTime));
}

void FollowingGuard::HitByTrainSequence() {
    BeginEnding();
    StartRoutine(RunIntoTrain());
}

Routine FollowingGuard::RunIntoTrain() {
    ++GameStats::Instance().guardHitScreen;
    co_await CloseOnRunner(kDashTime);
    co_await Seconds{kSinkDelay};
    // Pressed into the track before he has come down on it, the runner would fall for ever.
    while (!character->characterController->isGrounded()) co_await NextFrame{};

    const Vec3 from = character->node().position();
    // Stored before the sinking starts, so that ReleasePlayer can lift him back to it.
    runnerSunkFrom = from;
    // Ends 5 units below the track's zero or below his own height, whichever is lower: from 3 he
    // goes to -5, from -2 to -7.
    StartRoutine(myTween::To(kSinkTime, from.y, std::min(from.y, 0.0) + kSunkHeight, [this, from](double height) {
        character->node().setPosition({from.x, height, from.z});
    }));
    // The sinking runs as its own routine, so this wait counts from its start and the guard is hit
    // while the runner is still going down.
    co_await Seconds{kGuardHitDelay};
    guardAnimation->Play("Guard_death_moving");
}

void FollowingGuard::FallIntoWater() {
    BeginEnding();
    StartRoutine(RunIntoWater());
}

Routine FollowingGuard::RunIntoWater() {
    ++GameStats::Instance().guardFallWater;
    co_await CloseOnRunner(kDashTime);
    guardAnimation->Play("FallIntoWater");
}

void FollowingGuard::ReleasePlayer() {
    // Must come before StandBy, which forgets the place and lines the guard up with the runner.
    if (runnerSunkFrom) character->node().setPosition(*runnerSunkFrom);
    StandBy();
    guardAnimation->Play(AnyOf(defaultAnimations.runGuard));
    // StandBy has just marked him close and not caught, which ResetCatchUp needs to let him fall
    // back.
    ResetCatchUp();
}

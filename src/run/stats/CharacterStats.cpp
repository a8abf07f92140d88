/*
 * Turns the events of a Character into counts. Started subscribes the handlers, and those for
 * rolls, obstacles and hits pass the event to a small function that picks the counters by lane or
 * kind. Counters with a setter also inform the tasks, while the fields raised with ++ are plain
 * measures. Stumbles change no counter here and go straight to TasksManager.
 */
#include "run/stats/CharacterStats.h"

#include "engine/scene/Type.h"
#include "progression/tasks/TasksManager.h"
#include "run/character/Character.h"
#include "run/stats/GameStats.h"

namespace {

void CountRoll(GameStats& stats, int lane) {
    stats.setRolls(stats.rolls() + 1);
    if (lane == 0) stats.setRollsLeftTrack(stats.rollsLeftTrack() + 1);
    if (lane == 1) stats.setRollsCenterTrack(stats.rollsCenterTrack() + 1);
    if (lane == 2) stats.setRollsRightTrack(stats.rollsRightTrack() + 1);
}

void CountPassed(GameStats& stats, Character::ObstacleType kind) {
    using enum Character::ObstacleType;
    // A high barrier counts twice, once among all jumped barriers and once in its own total below.
    if (kind == JumpBarrier || kind == JumpHighBarrier) stats.setJumpBarrier(stats.jumpBarrier() + 1);
    if (kind == JumpHighBarrier) ++stats.jumpHighBarrier;
    if (kind == JumpTrain) stats.setJumpsOverTrains(stats.jumpsOverTrains() + 1);
    if (kind == RollBarrier) stats.setDodgeBarrier(stats.dodgeBarrier() + 1);
}

void CountHit(GameStats& stats, Character::CriticalHitType kind) {
    using enum Character::CriticalHitType;
    if (kind == Train) stats.setTrainHit(stats.trainHit() + 1);
    if (kind == Barrier) stats.setBarrierHit(stats.barrierHit() + 1);
    if (kind == MovingTrain) stats.setMovingTrainHit(stats.movingTrainHit() + 1);
    if (kind == FallIntoWater) ++stats.fallIntoWater;
}

std::optional<TaskTarget> BumpTaskOf(std::string_view name) {
    if (name == "side" || name == "collider") return std::nullopt;
    if (name == "blocker_standard" || name == "blocker_jump" || name == "blocker_roll") return TaskTarget::BumpBarrier;
    if (name == "bush" || name == "powerbox") return TaskTarget::BumpBush;
    // A name not listed above falls through to a train, so a new kind of obstacle needs its own
    // line here unless it should count as one.
    return name == "lightSignal" ? TaskTarget::BumpLightSignal : TaskTarget::BumpTrain;
}

}  // namespace

ENGINE_COMPONENT(CharacterStats);

void CharacterStats::Started() {
    GameStats& stats = GameStats::Instance();
    Character& character = *node().Get<Character>();
    // Capturing these references by reference binds the handlers to the objects themselves, not to
    // this stack frame, so they still work after Started returns. A local value captured this way
    // would not.
    character.OnChangeTrack.Subscribe(this, [&](auto) { ++stats.trackChanges; });
    character.OnJump.Subscribe(this, [&] { stats.setJumps(stats.jumps() + 1); });
    character.OnRoll.Subscribe(this, [&] { CountRoll(stats, character.TrackIndex()); });
    character.OnJumpOverTrain.Subscribe(this, [&] { CountPassed(stats, Character::ObstacleType::JumpTrain); });
    character.OnPassedObstacle.Subscribe(this, [&](auto kind) { CountPassed(stats, kind); });
    character.OnCriticalHit.Subscribe(this, [&](auto kind) { CountHit(stats, kind); });
    character.OnStumble.Subscribe(this, [](auto, auto, auto, const std::string& colliderName) {
        if (const std::optional<TaskTarget> task = BumpTaskOf(colliderName))
            TasksManager::Instance().PlayerDidThis(*task);
    });
}

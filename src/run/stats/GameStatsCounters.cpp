/*
 * Stores the player's counts and turns each report of a deed into progress on the tasks. A setter
 * passes its field, the new value and the task targets concerned to Count, which stores the value
 * first and then informs TasksManager. The old value is not compared, so a call is worth one step
 * whatever the size of the change: going from 3 to 5 in one call reports one deed. Zero is a
 * reset, stored without telling these tasks. Three kinds of shoes, magnets and packs, and the
 * multiplier, also pass through ReportOneOfEach, which keeps a flag for each kind.
 */
#include <initializer_list>

#include "foundation/profile/PlayerInfo.h"
#include "progression/tasks/TasksManager.h"
#include "run/stats/GameStats.h"

namespace {

using Targets = std::initializer_list<TaskTarget>;

/// Stores a count. Unless that is 0, the `reported` tasks hear of one more, and the `spoiled` ones start over.
void Count(int& counter, int count, Targets reported, Targets spoiled = {}) {
    // Stored before the tasks are told, so whatever reads the counter during those calls sees the
    // new value.
    counter = count;
    if (count == 0) return;
    for (const TaskTarget target : reported) TasksManager::Instance().PlayerDidThis(target);
    for (const TaskTarget target : spoiled) TasksManager::Instance().RemoveProgressForThis(target);
}

}  // namespace

void GameStats::setCoinsWithFlypack(int count) { Count(run.coinsWithFlypack, count, {TaskTarget::CoinsWithJetpack}); }
void GameStats::setCoinsCoinMagnet(int count) { Count(run.coinsCoinMagnet, count, {TaskTarget::CoinsWithMagnet}); }
void GameStats::setCoinsInAir(int count) { Count(kept.coinsInAir, count, {TaskTarget::EarnCoinWithoutTouchingGround}); }
void GameStats::setCoinsWithSpringJump(int count) {
    Count(kept.coinsWithSpringJump, count, {TaskTarget::CollectCoinsWithPowerJumper});
}
void GameStats::setCoinsCollectedOnLeftTrack(int count) {
    Count(kept.coinsCollectedOnLeftTrack, count, {TaskTarget::CollectCoinsLeftLane});
}
void GameStats::setCoinsCollectedOnCenterTrack(int count) {
    Count(kept.coinsCollectedOnCenterTrack, count, {TaskTarget::CollectCoinsCenterLane});
}
void GameStats::setCoinsCollectedOnRightTrack(int count) {
    Count(kept.coinsCollectedOnRightTrack, count, {TaskTarget::CollectCoinsRightLane});
}

// setJumps(4) gives Jump one step, not four, and then drops the progress of NoJumpsWithoutScore.
void GameStats::setJumps(int count) { Count(run.jumps, count, {TaskTarget::Jump}, {TaskTarget::NoJumpsWithoutScore}); }
void GameStats::setRolls(int count) { Count(run.rolls, count, {TaskTarget::Roll}, {TaskTarget::NoRollsWithoutScore}); }
void GameStats::setJumpsOverTrains(int count) { Count(run.jumpsOverTrains, count, {TaskTarget::JumpTrain}); }
void GameStats::setRollsLeftTrack(int count) { Count(run.rollsLeftTrack, count, {TaskTarget::RollLeft}); }
void GameStats::setRollsCenterTrack(int count) { Count(run.rollsCenterTrack, count, {TaskTarget::RollCenter}); }
void GameStats::setRollsRightTrack(int count) { Count(run.rollsRightTrack, count, {TaskTarget::RollRight}); }
// DodgeBarriers is fed from here and from setJumpBarrier, so one call to each gives it two steps
// but only one to each setter's own target.
void GameStats::setDodgeBarrier(int count) {
    Count(run.dodgeBarrier, count, {TaskTarget::RollUnderBarriers, TaskTarget::DodgeBarriers});
}
void GameStats::setJumpBarrier(int count) {
    Count(run.jumpBarrier, count, {TaskTarget::JumpBarriers, TaskTarget::DodgeBarriers});
}
void GameStats::setTrainHit(int count) { Count(run.trainHit, count, {TaskTarget::CrashTrains}); }
void GameStats::setBarrierHit(int count) { Count(run.barrierHit, count, {TaskTarget::CrashBarriers}); }
void GameStats::setMovingTrainHit(int count) {
    Count(kept.movingTrainHit, count, {TaskTarget::DieToTrain, TaskTarget::CrashTrains});
}

void GameStats::setLetterPickups(int count) { Count(run.letterPickups, count, {TaskTarget::Letters}); }
void GameStats::setChestPickups(int count) { Count(run.chestPickups, count, {TaskTarget::Chestes}); }
void GameStats::setSaveMeSymbolPickup(int count) { Count(kept.saveMeSymbolPickup, count, {TaskTarget::PickupKeys}); }
void GameStats::setPowerJumperPickups(int count) {
    Count(kept.powerJumperPickups, count, {TaskTarget::PickUpPowerJumpers, TaskTarget::PickUpPowerJumpersSingleRun});
}

void GameStats::setPickedUpPowerups(int count) {
    // This statistic lies outside Count, so it needs its own test for 0; without it a reset would
    // add a pickup to the profile.
    if (count != 0) PlayerInfo::Instance().stats().Increment(Stat::PickupPowerup);
    Count(run.pickedUpPowerups, count, {TaskTarget::Powerups}, {TaskTarget::NoPowerUpsWithoutScore});
}

void GameStats::setSuperShoesPickups(int count) {
    // Zeros are passed on too, because a reset is what makes the kind reportable again.
    ReportOneOfEach(PropType::supershoes, count);
    Count(run.superShoesPickups, count, {TaskTarget::SuperShoes});
}

void GameStats::setCoinMagnetsPickups(int count) {
    ReportOneOfEach(PropType::coinmagnet, count);
    Count(run.coinMagnetsPickups, count, {TaskTarget::Magnets});
}

void GameStats::setFlypackPickups(int count) {
    ReportOneOfEach(PropType::flypack, count);
    Count(run.flypackPickups, count, {TaskTarget::Jetpack});
}

void GameStats::setDoubleMultiplierPickups(int count) {
    ReportOneOfEach(PropType::doubleMultiplier, count);
    Count(run.doubleMultiplierPickups, count, {TaskTarget::DoubleMultiplier});
}

/// A count of 0 lets the kind be reported again, except at the very first reset, which only enters it.
void GameStats::ReportOneOfEach(PropType kind, int count) {
    // Null means that the kind has never been entered, true that it is used up, false that it may
    // be reported. For the counts 0, 0, 1, 2, 0 the flag goes true, false, true with a report,
    // stays true, then false.
    bool* const counted = countedForOneOfEach.Find(kind);
    if (count == 0) {
        countedForOneOfEach.Set(kind, counted == nullptr);
    } else if (counted && !*counted && TasksManager::Instance().IsTaskTargetActive(TaskTarget::OneOfEachPowerup)) {
        *counted = true;
        // Reached only while the task is active. A kind picked up earlier keeps its false flag and
        // can still count at a later pickup before the next reset.
        TasksManager::Instance().PlayerDidThis(TaskTarget::OneOfEachPowerup);
    }
}

/*
 * Turns gems and chests into things to unlock and counts them in the run's stats. The two super
 * chest classes share one grant but are reached differently: one through the common pickup path,
 * the other through OnPickup, which does its own check.
 */
#include "world/pickups/PrizePickups.h"

#include "engine/scene/Type.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/profile/RewardManager.h"
#include "progression/rewards/CelebrationReward.h"
#include "run/stats/GameStats.h"
#include "world/pickups/PickupParticles.h"

using namespace engine;

namespace {

void GrantSuperChest() {
    RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::SuperChest, /*shouldSaveToDisk=*/false);
    ++GameStats::Instance().superChestPickups;
}

}  // namespace

ENGINE_COMPONENT(GemPickup);
ENGINE_COMPONENT(ChestPickup);
ENGINE_COMPONENT(PickupSuperChest);
ENGINE_COMPONENT(SuperChestPickup);

void GemPickup::Grant() {
    GameStats& stats = GameStats::Instance();
    PlayerInfo::Instance().AddSaveGemToUnlock();
    stats.setSaveMeSymbolPickup(stats.saveMeSymbolPickup() + 1);
    // A gem counts twice, in the run's stats above and in the player's own here.
    PlayerInfo::Instance().stats().Increment(Stat::KeysCollected);
}

void ChestPickup::Grant() {
    GameStats& stats = GameStats::Instance();
    RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::Chest, /*shouldSaveToDisk=*/false);
    stats.setChestPickups(stats.chestPickups() + 1);
    // Of the prizes here, only the plain chest adds score.
    stats.AddScoreForPickup(PropType::chest);
}

void PickupSuperChest::Grant() { GrantSuperChest(); }

void SuperChestPickup::OnPickup(Ref<PickupParticles> feedback) {
    // Reads and clears the flag in one step before granting, so a repeated call gives no second
    // chest.
    if (!std::exchange(canPickup, false)) return;
    GrantSuperChest();
    feedback->PickedupPowerUp();
}

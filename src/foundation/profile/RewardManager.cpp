/*
 * Puts earned rewards into the profile's pending queue, hands them out to be shown and takes them
 * off once they are paid. It keeps no queue of its own: `PlayerInfo` holds the rewards. Both ways
 * of adding one end in `AddChestToUnlock`, which gives the reward the id that later tells whether
 * it is already waiting.
 */
#include "foundation/profile/RewardManager.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/profile/PlayerInfo.h"
#include "progression/rewards/Chest.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

namespace {

// Only these three origins have a box to draw from. For the others the result is empty, and
// `AddRewardToUnlock` then warns and queues nothing.
std::optional<Chest::Type> BoxOf(CelebrationRewardOrigin origin) {
    switch (origin) {
        case CelebrationRewardOrigin::Chest: return Chest::Type::Normal;
        case CelebrationRewardOrigin::SuperChest: return Chest::Type::Super;
        case CelebrationRewardOrigin::ChestMini: return Chest::Type::Mini;
        default: return std::nullopt;
    }
}

/// A record without an id is never queued, whatever ids a save held.
bool IsQueued(const CelebrationReward& reward) {
    // Compares ids and not pointers, so a copy of a waiting reward counts as queued too.
    const auto& queue = PlayerInfo::Instance().pendingRewards();
    return reward.Uid > 0 && std::ranges::count(queue, reward.Uid, &CelebrationReward::Uid) > 0;
}

}  // namespace

void RewardManager::AddRewardToUnlock(CelebrationRewardOrigin origin, bool shouldSaveToDisk) {
    const std::optional<Chest::Type> box = BoxOf(origin);
    if (!box) return Log::Warning("RewardManger Use this method for unknown prize only: MB, SMB,WCMB,WCSMB and MMB.");
    // A roll that yields no reward ends here without a warning.
    if (const CelebrationRewardPtr reward = Chest::Roll(*box)) {
        // Set before queueing, since `IsRewardChest` goes by the origin to tell which rewards the
        // player has to open.
        reward->origin = origin;
        AddChestToUnlock(reward, shouldSaveToDisk);
    }
}

void RewardManager::AddRewardToUnlock(const CelebrationRewardPtr& reward, bool shouldSaveToDisk) {
    if (reward->origin == CelebrationRewardOrigin::Notset || reward->rewardType == CelebrationRewardType::_notset) {
        return Log::Warning("RewardManager You can't add a not set reward to unlock");
    }
    AddChestToUnlock(reward, shouldSaveToDisk);
}

std::vector<CelebrationRewardPtr> RewardManager::GetRewardsToUnlockForCelebration() {
    const PlayerInfo& player = PlayerInfo::Instance();
    if (player.lastAddedReward() && !*canShowMultipleQueuedCelebrations) return {player.lastAddedReward()};
    return player.pendingRewards();
}

std::vector<CelebrationRewardPtr> RewardManager::GetWeeklyHuntRewardsToUnlock() {
    return PlayerInfo::Instance().pendingRewards();
}

int RewardManager::rewardsToUnlockCount() { return static_cast<int>(PlayerInfo::Instance().pendingRewards().size()); }

bool RewardManager::IsRewardChest(const CelebrationReward& reward) {
    return reward.origin == CelebrationRewardOrigin::Chest || reward.origin == CelebrationRewardOrigin::SuperChest;
}

void RewardManager::PayoutNonChestRewards() {
    const std::vector<CelebrationRewardPtr> queue = PlayerInfo::Instance().pendingRewards();  // Paying shortens it.
    for (const CelebrationRewardPtr& reward : queue) {
        // A mini box doesn't count as a chest in this test, so it is paid here as well.
        if (!IsRewardChest(*reward)) UIScreenController::PayoutCelebrationReward(*reward);
    }
}

void RewardManager::RewardPayedOut(const CelebrationReward& reward) {
    PlayerInfo::Instance().RemovePendingReward(reward);
}

void RewardManager::AddChestToUnlock(const CelebrationRewardPtr& reward, bool shouldSaveToDisk) {
    // Has to come before the new id is set, as it looks for the old one. It also skips the save,
    // even if one was asked for.
    if (IsQueued(*reward)) return;
    // With ticks of 1000 and a draw of 7 the id is 1007; if 1007 is already waiting, the loop
    // moves on to 1008.
    reward->Uid = Clock::Now().ticks() + Random::Range(0, std::numeric_limits<int>::max());
    while (IsQueued(*reward)) ++reward->Uid;  // Sharing an id with a waiting reward would lose this one.
    PlayerInfo::Instance().AddPendingReward(reward);
    if (shouldSaveToDisk) PlayerInfo::Instance().SaveIfDirty();
}

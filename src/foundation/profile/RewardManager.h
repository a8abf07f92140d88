#pragma once

#include <memory>
#include <vector>

#include "engine/core/ClassWide.h"
#include "progression/rewards/CelebrationReward.h"

/// The front of the profile's queue of rewards, which wait there from being earned until they are shown and paid.
/// Queueing one saves the profile, unless it is asked not to.
class RewardManager {
public:
    /// Draws a mystery box of that origin and queues what it holds. A run passes `shouldSaveToDisk` false, since a
    /// save takes longer than a frame; its reward is then written at the next save point, with the run's coins.
    static void AddRewardToUnlock(CelebrationRewardOrigin origin, bool shouldSaveToDisk = true);
    /// Queues a ready-made reward and gives it its `Uid`, unless it is queued already.
    static void AddRewardToUnlock(const CelebrationRewardPtr& reward, bool shouldSaveToDisk = true);

    /// The reward added last, or the whole queue when there is none or `canShowMultipleQueuedCelebrations` is set.
    static std::vector<CelebrationRewardPtr> GetRewardsToUnlockForCelebration();
    static std::vector<CelebrationRewardPtr> GetWeeklyHuntRewardsToUnlock();
    static int rewardsToUnlockCount();

    /// Whether it is a normal or a super box, which the player has to open.
    static bool IsRewardChest(const CelebrationReward& reward);
    /// Pays everything else, without a celebration.
    static void PayoutNonChestRewards();
    static void RewardPayedOut(const CelebrationReward& reward);

    static inline engine::ClassWide<bool> canShowMultipleQueuedCelebrations;

private:
    static void AddChestToUnlock(const CelebrationRewardPtr& reward, bool shouldSaveToDisk);
};

// The player's money, waiting rewards and power-ups.
#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/profile/RewardManager.h"
#include "progression/upgrades/Upgrades.h"

using namespace engine;

namespace {

constexpr double kHelmCoolDownSeconds = 5;

// The member is read through each stored pointer, so the queue must not hold a null reward.
auto FindByUid(const std::vector<CelebrationRewardPtr>& queue, std::int64_t uid) {
    return std::ranges::find(queue, uid, &CelebrationReward::Uid);
}

auto FindByOrigin(const std::vector<CelebrationRewardPtr>& queue, CelebrationRewardOrigin origin) {
    return std::ranges::find(queue, origin, &CelebrationReward::origin);
}

// A type without an entry in the upgrade table gives 0.
double UpgradeValue(PropType type, double Upgrade::*value) {
    const Upgrade* upgrade = Upgrades::upgrades->Find(type);
    return upgrade ? upgrade->*value : 0;
}

}  // namespace

// A negative amount becomes 0. The event follows the change, so listeners read the new amount, and
// it is raised even if the amount stayed the same.
void PlayerInfo::setAmountOfCoins(int amount) {
    Change(data.amountOfCoins, std::max(amount, 0));
    onCoinsChanged.Raise();
}

void PlayerInfo::setAmountOfKeys(int amount) {
    Store(data.amountOfKeys, std::max(amount, 0));
    onKeysChanged.Raise();
}

// False means that this order is already recorded, and its first item is kept. A caller can use
// the result to tell a new order from a repeated one.
bool PlayerInfo::AddTransactionToHistory(const std::string& orderId, const std::string& itemId) {
    if (data.inappHistory.Contains(orderId)) return false;
    data.inappHistory.Set(orderId, itemId);
    unsaved = true;
    return true;
}

// A reward whose Uid is already queued is not added again, though it still becomes lastAdded.
void PlayerInfo::AddPendingReward(CelebrationRewardPtr reward) {
    auto& queue = data.pendingRewards;
    lastAdded = reward;
    if (FindByUid(queue, reward->Uid) != queue.end()) return;
    // Goes in before the first high score reward, so those stay at the end: Chest, NewHighScore
    // plus a SuperChest becomes Chest, SuperChest, NewHighScore. Without a high score the search
    // gives the end of the queue, and the reward is appended.
    queue.insert(FindByOrigin(queue, CelebrationRewardOrigin::NewHighScore), std::move(reward));
    unsaved = true;
}

void PlayerInfo::RemovePendingReward(const CelebrationReward& reward) {
    auto& queue = data.pendingRewards;
    auto found = FindByUid(queue, reward.Uid);
    // A chest whose Uid is not queued may be replaced by the first queued reward of the same
    // origin. Other rewards need an exact match.
    if (found == queue.end() && RewardManager::IsRewardChest(reward)) found = FindByOrigin(queue, reward.origin);
    if (found == queue.end()) return;
    // Has to come before the erase, which makes found invalid. It compares with the entry really
    // removed, which may differ from the reward passed in.
    if (lastAdded && lastAdded->Uid == (*found)->Uid) lastAdded = nullptr;
    queue.erase(found);
    unsaved = true;
}

void PlayerInfo::IncreaseUpgradeAmount(PropType type, int amount) {
    int* stock = data.upgradeAmounts.Find(type);
    if (!stock) return LogError("Trying to increase upgrade amount for a non-consumable");
    Store(*stock, *stock + amount);
    onPowerupAmountChanged.Raise();
}

// Asks first, so using a type that is not consumable does nothing, where IncreaseUpgradeAmount
// would log an error.
void PlayerInfo::UseUpgrade(PropType type) {
    if (data.upgradeAmounts.Contains(type)) IncreaseUpgradeAmount(type, -1);
}

// Trades one for one: 3 small and 1 mega become 0 small and 4 mega.
void PlayerInfo::ConvertHeadstartsToMegaHeadstarts() {
    const int smallHeadstarts = GetUpgradeAmount(PropType::headstart500);
    if (smallHeadstarts <= 0) return;
    IncreaseUpgradeAmount(PropType::headstart2000, smallHeadstarts);
    SetUpgradeAmount(PropType::headstart500, 0);
}

// A type without tiers reads as tier 0.
int PlayerInfo::GetCurrentTier(PropType type) const {
    const int* tier = data.upgradeTiers.Find(type);
    return tier ? *tier : 0;
}

// Sets no upper limit. GetPowerupDuration holds the tier within its own table.
void PlayerInfo::IncreasePowerupTier(PropType type) {
    int* tier = data.upgradeTiers.Find(type);
    if (!tier) return LogError("Trying to increase tier for a non-tiered upgrade");
    Store(*tier, *tier + 1);
}

// Leaves out the letters tier, although it is stored with these four.
int PlayerInfo::GetUpgradeTierSum() const {
    return GetCurrentTier(PropType::flypack) + GetCurrentTier(PropType::doubleMultiplier) +
           GetCurrentTier(PropType::coinmagnet) + GetCurrentTier(PropType::supershoes);
}

double PlayerInfo::GetPowerupDuration(PropType type) const {
    const Upgrade* upgrade = Upgrades::upgrades->Find(type);
    if (!upgrade) return 0;
    // An empty list has to end here, since the clamp below would get an upper bound of -1. With
    // four durations, tier 6 uses the one at index 3.
    if (upgrade->durations.empty()) {
        Log::Error("The upgrade {} has no durations", NameOf(type));
        return 0;
    }
    // A save may hold a tier that this version's table does not have.
    return upgrade->durations[std::clamp<std::ptrdiff_t>(GetCurrentTier(type), 0, std::ssize(upgrade->durations) - 1)];
}

double PlayerInfo::GetPowerupSpeed(PropType type) const { return UpgradeValue(type, &Upgrade::speed); }

double PlayerInfo::GetPowerupLandSpeed(PropType type) const { return UpgradeValue(type, &Upgrade::landSpeed); }

double PlayerInfo::GetHelmCoolDown() const { return kHelmCoolDownSeconds; }

/*
 * Picks the reward for an opened box. Roll first asks RewardOfFirstOpen, which uses the player's
 * counters and flags to hand out fixed prizes to new players. When that gives nothing, Draw picks
 * a weighted row from the table for that kind of box and turns it into coins, keys, powerups or
 * symbols. Opening a box changes the profile, so Roll must be called once per box.
 */
#include "progression/rewards/Chest.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/profile/PlayerInfo.h"
#include "progression/tasks/TasksManager.h"

using namespace engine;

namespace {

using CharacterType = Characters::CharacterType;
using Kind = CelebrationRewardType;
using Prize = std::optional<CelebrationReward>;

Prize Coins(int amount) { return CelebrationReward{.rewardType = Kind::coins, .amount = amount}; }
Prize Keys(int amount) { return CelebrationReward{.rewardType = Kind::keys, .amount = amount}; }

Prize Powerups(int amount, PropType type) {
    return CelebrationReward{.rewardType = Kind::powerup, .amount = amount, .powerupType = type};
}

Prize Symbols(int amount, CharacterType character) {
    return CelebrationReward{.rewardType = Kind::symbol, .amount = amount, .characterType = character};
}

Prize OpenNormal(PlayerInfo& profile) {
    // The count goes up before the switch, so case 1 is the very first box.
    profile.setAmountOfChestesOpened(profile.amountOfChestesOpened() + 1);
    switch (profile.amountOfChestesOpened()) {
        case 1: return Coins(1000);
        case 2:
            return Symbols(
                1, profile.IsCollectionComplete(CharacterType::lee) ? CharacterType::turtlefok : CharacterType::lee);
        case 3: return Powerups(2, PropType::scorebooster);
        default:
            // The key depends on a flag, not on the count. If it is still unset after three boxes,
            // the fourth gives one key and the fifth is the first to use the prize table.
            if (profile.hasReceivedFirstMBKey()) return std::nullopt;
            profile.setHasReceivedFirstMBKey(true);
            return Keys(1);
    }
}

Prize OpenSuper(PlayerInfo& profile) {
    if (!profile.hasReceivedFirstSMBKey()) {
        profile.setHasReceivedFirstSMBKey(true);
        return Keys(2);
    }
    profile.setAmountOfSuperChestesOpened(profile.amountOfSuperChestesOpened() + 1);
    return std::nullopt;
}

Prize OpenMini(PlayerInfo& profile) {
    // Raised first here too: the first box gives a score booster, the second a key, and the third
    // is drawn from the table.
    profile.setAmountOfMiniChestesOpened(profile.amountOfMiniChestesOpened() + 1);
    switch (profile.amountOfMiniChestesOpened()) {
        case 1: return Powerups(1, PropType::scorebooster);
        case 2: return Keys(1);
        default: return std::nullopt;
    }
}

/// Counts the opening. The first few of each kind hold a fixed prize.
Prize RewardOfFirstOpen(Chest::Type chestType) {
    PlayerInfo& profile = PlayerInfo::Instance();
    switch (chestType) {
        case Chest::Type::Normal: return OpenNormal(profile);
        case Chest::Type::Super: return OpenSuper(profile);
        case Chest::Type::Mini: return OpenMini(profile);
    }
    return std::nullopt;
}

/// The characters whose symbols the player can still use.
std::vector<CharacterType> GetAccessibleCharacterSymbols() {
    std::vector<CharacterType> useful;
    // Candidates come from the weight table, so GetRandomCharacterSymbolType can look up the
    // weight of each one.
    for (const auto& [character, weight] : *Chest::characterSymbolWeight) {
        if (PlayerInfo::Instance().IsSymbolUseful(character)) useful.push_back(character);
    }
    return useful;
}

CharacterType GetRandomCharacterSymbolType(const std::vector<CharacterType>& validCharacters) {
    int total = 0;
    for (const CharacterType character : validCharacters) total += Chest::characterSymbolWeight->At(character);
    // Draws a number from 1 to the total and subtracts weights until it is used up. With weights 1
    // and 3, a draw of 1 gives the first character; a draw of 3 leaves 2, then -1, and gives the
    // second.
    int remaining = Random::NewGenerator().Range(1, total + 1);
    for (const CharacterType character : validCharacters) {
        remaining -= Chest::characterSymbolWeight->At(character);
        if (remaining <= 0) return character;
    }
    return CharacterType::darcy;
}

/// A row by weight; none for an empty table.
std::optional<Chest::PrizeEntry> RollFromPrizeEntry(const Chest::PrizeTable& prizes) {
    float total = 0;
    for (const Chest::PrizeEntry& row : prizes) total += row.weight;
    // With weights 50, 30 and 20 and a random value of 0.7, the target is 70. The running sum
    // reaches 50, then 80, so the second row is taken.
    const float target = total * static_cast<float>(Random::Value());
    float reached = 0;
    for (const Chest::PrizeEntry& row : prizes) {
        reached += row.weight;
        if (reached >= target) return row;
    }
    return std::nullopt;
}

/// The same odds as drawing until the row is not of symbols, but sure to end.
std::optional<Chest::PrizeEntry> RollWithoutSymbols(Chest::PrizeTable prizes) {
    // Works on a copy, so the shared table keeps its symbol rows. Rows without weight go as well,
    // so that an empty list means there is nothing left to draw.
    std::erase_if(prizes, [](const Chest::PrizeEntry& row) { return row.itemType == Kind::symbol || row.weight <= 0; });
    if (prizes.empty()) Log::Info("Mystery box consolation reward");
    return RollFromPrizeEntry(prizes);
}

Prize Draw(const Chest::PrizeTable& prizes) {
    const std::vector<CharacterType> useful = GetAccessibleCharacterSymbols();
    std::optional<Chest::PrizeEntry> row = RollFromPrizeEntry(prizes);
    // Symbols that no character can use are replaced by a second roll. This also ensures that the
    // symbol case below has at least one candidate.
    if (row && row->itemType == Kind::symbol && useful.empty()) row = RollWithoutSymbols(prizes);
    if (!row) return std::nullopt;

    // With min 2 and max 5 the amount is 2, 3 or 4.
    const int amount = Random::Range(row->min, row->max);
    switch (row->itemType) {
        case Kind::coins:
            // The task is credited when the prize is drawn, not when it is paid. Fixed prizes
            // don't pass through here.
            if (amount >= Chest::kGrandPrize) TasksManager::Instance().PlayerDidThis(TaskTarget::ChestGrandPrize);
            return Coins(amount);
        case Kind::powerup: return Powerups(amount, row->propType);
        case Kind::keys: return Keys(amount);
        case Kind::symbol: return Symbols(amount, GetRandomCharacterSymbolType(useful));
        // A row whose type was left at `_notset` ends here and gives no reward.
        default: return std::nullopt;
    }
}

}  // namespace

std::shared_ptr<CelebrationReward> Chest::Roll(Type chestType) {
    Prize prize = RewardOfFirstOpen(chestType);
    const auto kind = static_cast<std::size_t>(chestType);
    // The size check covers tables that are not loaded or have fewer lists than there are kinds;
    // the result is then null unless a fixed prize was due.
    if (!prize && kind < prizeTables->size()) prize = Draw((*prizeTables)[kind]);
    return prize ? std::make_shared<CelebrationReward>(*prize) : nullptr;
}

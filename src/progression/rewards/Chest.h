#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progression/rewards/CelebrationReward.h"

/// Decides what a mystery box holds.
class Chest {
public:
    ENGINE_MEMBER_ENUM(Type, Normal, Super, Mini)

    /// One row of a prize table.
    struct PrizeEntry {
        static PrizeEntry Parse(std::string_view text);
        static std::string ToJson(const PrizeEntry& entry);

        CelebrationRewardType itemType = CelebrationRewardType::_notset;
        float weight = 0;
        int min = 1;
        int max = 1;  ///< Never drawn, unless it equals `min`.
        PropType propType = PropType::_notset;
    };
    using PrizeTable = std::vector<PrizeEntry>;

    /// The coins that make a jackpot of a normal box and of a super box.
    static constexpr int chestGreatAmount = 100'000;
    static constexpr int superchestGreatAmount = 300'000;
    /// The coins that count for `TaskTarget::ChestGrandPrize`.
    static constexpr int kGrandPrize = 5000;

    static void LoadFile();
    static bool LoadPrizeTables();
    static bool LoadCharacterSymbolWeight();
    static void InitCharacterSymbolWeight();
    static bool SavePrizeTables();
    static bool SaveCharacterSymbolWeight();

    /// Counts the opening and draws its reward, or null. The caller sets the origin.
    static std::shared_ptr<CelebrationReward> Roll(Type chestType);

    /// By `Type`.
    static inline engine::ClassWide<std::vector<PrizeTable>> prizeTables;
    static inline engine::ClassWide<engine::OrderedMap<Characters::CharacterType, int>> characterSymbolWeight;
};

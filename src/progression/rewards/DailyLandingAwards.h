#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "progression/rewards/Chest.h"

/// What one day of a log-in streak gives.
struct DailyLandingAward {
    ENGINE_MEMBER_ENUM(DailyLandingRewardType, Coins, Chest, Keys)

    static DailyLandingAward Parse(std::string_view text);
    std::string ToJson() const;

    DailyLandingRewardType type = DailyLandingRewardType::Coins;
    int Amount = 1;
    Chest::Type chestType = Chest::Type::Normal;
};

/// The awards for opening the game on consecutive days.
class DailyLandingAwards {
public:
    static bool LoadFile();
    static bool SaveFile();

    /// The award of a day counted from 1, or null.
    static const DailyLandingAward* GetDailyLandingAwardByID(int dayId);

    static inline engine::ClassWide<std::vector<DailyLandingAward>> awards;
};

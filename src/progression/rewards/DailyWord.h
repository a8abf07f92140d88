#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "progression/rewards/Chest.h"

/// The rewards for completing the daily word on consecutive days.
class DailyWord final : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(DailyWordRewardType, Coins, Chest, Keys)

    struct DailyWordReward {
        static DailyWordReward Parse(std::string_view text);
        static std::string ToJson(const DailyWordReward& reward);

        DailyWordRewardType type = DailyWordRewardType::Coins;
        int Amount = 0;
        Chest::Type mysteryBoxType = Chest::Type::Normal;
    };

    static engine::Ref<DailyWord> Instance();

    static bool LoadFile();
    static bool SaveFile();
    /// Loads the table on first use. Days count from 0, and those beyond the table pay its last reward; without a
    /// table there is none.
    static std::optional<DailyWordReward> GetRewardForDay(int dayIndex);

    /// Whether the digest in a daily-word record's fourth field matches its other fields and `key`.
    static bool SHA1HashCheck(std::span<const std::string> rawData, std::string_view key);
    static std::string GenerateKey();

    static inline engine::ClassWide<std::vector<DailyWordReward>> REWARDS;
};

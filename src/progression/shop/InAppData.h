#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"

struct InAppProfile;
enum class LanguageKey;

/// The products that the coin store lists. They are for display only: the game takes no payment.
class InAppData {
public:
    ENGINE_MEMBER_ENUM(DataType, None, Coin, Key, Bundle)
    ENGINE_MEMBER_ENUM(BundleTier, None, BundleTier1, BundleTier2, BundleTier3, BundleTier4, BundleTier5)

    /// By product index.
    static const std::vector<InAppProfile>& inAppData();
};

struct InAppProfile {
    int amountOfCoins = 0;
    int amountOfKeys = 0;
    int amountOfHelmets = 0;
    int amountOfHeadstarts = 0;
    int amountOfScoreboosters = 0;
    LanguageKey title{};
    LanguageKey description{};
    std::string iconName;
    InAppData::DataType type = InAppData::DataType::None;
    bool isDynamicId = false;
    bool isConsumable = true;
    std::string price = "Buy";
    bool validInApp = true;
};

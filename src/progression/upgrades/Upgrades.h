#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassWide.h"
#include "engine/core/OrderedMap.h"
#include "progression/upgrades/PropType.h"

enum class LanguageKey;

/// The texts, tiers, spawning and prices of one power-up or shop item.
struct Upgrade {
    static constexpr int kNoPrice = -1;

    static Upgrade Parse(std::string_view text);
    static std::string ToJson(const Upgrade& upgrade);

    /// The coins that buy `tier` (0 for an item without tiers), or `kNoPrice`. Rises with each storyline task set.
    int getPrice(int tier) const;
    /// The two-line name where there is one.
    LanguageKey GetName() const;

    LanguageKey name{};
    LanguageKey nameTwoLines{};
    LanguageKey description{};
    LanguageKey mysteryBoxDescription{};
    int numberOfTiers = 0;
    std::vector<double> durations;  ///< Seconds, by tier.
    double speed = 0;
    double landSpeed = 0;
    int spawnProbability = 0;  ///< A weight among the items that can spawn.
    int minimumMeters = 0;     ///< Not spawned earlier in a run.
    int coinmagnetRange = 0;
    std::vector<int> pricesRaw;    ///< Coins, by tier.
    int levelPriceMultiplyer = 0;  ///< Coins added for each storyline task set reached.
    std::string iconName;
    int weight = 0;
};

/// The upgrade table. Loading throws when it is missing or malformed.
class Upgrades {
public:
    using Table = engine::OrderedMap<PropType, Upgrade>;

    static void LoadFile();
    static const Table& Load();
    static void Save();

    static inline engine::ClassWide<Table> upgrades;
};

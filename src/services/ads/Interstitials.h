/*
 * Declares the provider ids, the screen names and the places that interstitials work with. Callers
 * get a `Location` by value, judge it by its time stamp and defaults, and report a showing through
 * the setter, which writes to the shared table.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"

struct InterstitialProviderIDs {
    static constexpr std::string_view INMOBI = "inmobi";
    static constexpr std::string_view CHARTBOOST = "chartboost";
    static constexpr std::string_view MDOTM = "mdotm";
    static constexpr std::array allValidProviderIDs{INMOBI, CHARTBOOST, MDOTM};
    static constexpr std::array<std::string_view, 0> debugProviderIDs{};

    static std::span<const std::string_view> GetDebugProviderIDs() { return debugProviderIDs; }
};

// The values double as indexes into the table of locations, so a new id needs an entry at the same
// position there.
ENGINE_ENUM(LocationID, DisableShow, front_screen_after_tweens, gameover_after_countup);

/// A place in the game where an interstitial may be shown.
struct Location {
    LocationID id = LocationID::DisableShow;
    engine::DateTime lastShownAdTimeStamp;
    unsigned defaultTimeLimitToNextShow = 0;
    bool defaultEnabled = false;
};

class InterstitialLocations {
public:
    static constexpr auto ALLOWED_CACHE_SCREENS = std::to_array<std::string_view>(
        {"CoinsUI_shop", "CharacterScreen", "GameoverUI", "AwardsScreen", "UpgradesUI_shop", "HelmScreen",
         "EarnCoinsScreen", "FriendsUI", "LeaderboardUI", "TopRunUI"});

    // A copy: changing it leaves the table as it was.
    static Location GetLocation(LocationID locationID);
    /// Only the id of `location` counts. Returns the updated entry.
    static Location SetLocationLastShownAdTimeStamp(const Location& location, engine::DateTime timeStamp);
};

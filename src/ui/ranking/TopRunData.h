#pragma once

#include <string>
#include <string_view>

#include "engine/core/JsonFwd.h"
#include "foundation/utility/Records.h"
#include "ui/ranking/ListAdapter.h"

/// One row of the weekly ranking.
struct TopRun {
    /// "Max,3,12000,DE". Nothing is escaped.
    std::string ToString() const;
    /// Changes nothing for a text of fewer than four fields, nor when a number is unreadable, which gives false.
    bool PopulateFromString(std::string_view text);

    std::string playerName;
    /// From 1. The table's headings have negative ones.
    int rank = 0;
    int highestScore = 0;
    std::string coutryCode;

    bool operator==(const TopRun&) const = default;
};

class TopRunListAdapter final : public ArrayAdapter<TopRun> {
public:
    using ArrayAdapter::ArrayAdapter;

    /// The rows, joined by ";".
    std::string ToString() const;
    /// Replaces the rows, dropping any that is unreadable, as one with a comma in its name is.
    void PopulateFromString(std::string_view text);
};

/// The player's part in the weekly ranking, which the profile keeps.
struct TopRunData {
    /// Reseeds the shared generator to make up a name.
    TopRunData();

    /// Takes the members that a ranking row's info object has, and saves the profile. Throws, changing nothing, when
    /// one is of the wrong kind.
    void PopulateFromJson(const engine::Json& info);
    /// The player's own info object, as JSON text.
    std::string ToUserInfo() const;

    const std::string& WeekString() const { return weekstring; }
    void SetWeekString(std::string week) { weekstring = std::move(week); }

    /// The rows of the last good answer, the player's own first.
    TopRunListAdapter pendingTopRun;
    std::string playerName;
    std::string country = "NOSET";
    std::string weekstring{Constants::kStartWeekString};
    int hasGoldMedal = 0;
    int hasSliverMedal = 0;
    int hasBronzeMedal = 0;
};

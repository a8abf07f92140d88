/*
 * Converts ranking rows and the player's own ranking details to and from text. Rows use commas
 * between fields and semicolons between rows, while the player's details are a JSON object with
 * short keys. ForEachInfoMember holds those keys once, for PopulateFromJson to read and ToUserInfo
 * to write.
 */
#include "ui/ranking/TopRunData.h"

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/platform/Clock.h"
#include "foundation/profile/PlayerInfo.h"
#include "ui/ranking/RankReply.h"

using namespace engine;

namespace {

/// The info object's members, in the order in which they are written.
void ForEachInfoMember(auto& data, auto visit) {
    // A member added here is both read and written. Its field must be a std::string or an int, the
    // two kinds that ReadRankMember takes.
    visit("c", data.country);
    visit("w", data.weekstring);
    visit("g", data.hasGoldMedal);
    visit("s", data.hasSliverMedal);
    visit("b", data.hasBronzeMedal);
    visit("nick", data.playerName);
}

}  // namespace

std::string TopRun::ToString() const { return fmt::format("{},{},{},{}", playerName, rank, highestScore, coutryCode); }

bool TopRun::PopulateFromString(std::string_view text) {
    const std::vector<std::string> fields = Split(text, ',');
    if (fields.size() < 4) return true;
    // Both numbers are parsed before the row is assigned, so "Max,x,12000,DE" gives false and
    // leaves the row as it was.
    const std::optional<int> storedRank = ParseInt(fields[1]);
    const std::optional<int> storedScore = ParseInt(fields[2]);
    if (!storedRank || !storedScore) return false;
    *this = {fields[0], *storedRank, *storedScore, fields[3]};
    return true;
}

std::string TopRunListAdapter::ToString() const {
    return Join(*this, ";", [](const TopRun& row) { return row.ToString(); });
}

void TopRunListAdapter::PopulateFromString(std::string_view text) {
    Clear();
    if (text.empty()) return;
    for (const std::string& piece : Split(text, ';')) {
        if (TopRun row; row.PopulateFromString(piece)) AddItem(row);
    }
}

TopRunData::TopRunData() {
    Random::Reseed(Clock::UtcNow().timeOfDay().milliseconds());
    // Drawn in a statement of its own, which fixes the order of the two draws. Draws of 4271 and
    // 38 give "Player427138".
    const int first = Random::Range(1000, 9999);
    playerName = fmt::format("Player{}{}", first, Random::Range(10, 99));
}

void TopRunData::PopulateFromJson(const Json& info) {
    // Reading into a copy means that a throw at a late member leaves no half-updated data. Members
    // missing from info keep their present values.
    TopRunData updated = *this;
    ForEachInfoMember(updated, [&info](const char* key, auto& field) { ReadRankMember(info, key, field); });
    *this = std::move(updated);
    PlayerInfo::Instance().TopRunDataHasChanged();
}

std::string TopRunData::ToUserInfo() const {
    Json info = Json::object();
    ForEachInfoMember(*this, [&info](const char* key, const auto& field) { info[key] = field; });
    return ToJsonText(info);
}

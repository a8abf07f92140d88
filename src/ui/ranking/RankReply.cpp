/*
 * Turns a parsed ranking reply into rows and puts them into the profile. StoreRankRows checks that
 * there is a list, ReadElement makes a row of an element, and the ReadRankMember readers throw on
 * a value of the wrong kind, which ends in a plain false. Reading is finished before the new rows
 * are handed over, so a reply that fails this way leaves the former ranking in place.
 */
#include "ui/ranking/RankReply.h"

#include "engine/core/Json.h"
#include "foundation/profile/PlayerInfo.h"

using namespace engine;

namespace {

// NOLINTNEXTLINE(bugprone-exception-escape): the throw it finds is in the destructor of the Json library's value.
struct Element {
    TopRun row;
    /// Null when the element has none.
    Json info;
};

bool HasEntries(const Json& value) { return value.is_object() && !value.empty(); }

std::optional<Element> ReadElement(const Json& source) {
    if (!HasEntries(source)) return {};
    Element element;
    ReadRankMember(source, "r", element.row.rank);
    ReadRankMember(source, "s", element.row.highestScore);
    // A row without "i" still counts, with name and country empty. Its info stays null, so Store
    // leaves the player's own details alone.
    if (!source.contains("i")) return element;

    std::string infoText;
    ReadRankMember(source, "i", infoText);
    // Text that does not parse becomes null, so the check below drops this one row instead of
    // failing the whole reply.
    element.info = ParseJson(infoText).value_or(Json{});
    if (!HasEntries(element.info)) return {};
    ReadRankMember(element.info, "nick", element.row.playerName);
    ReadRankMember(element.info, "c", element.row.coutryCode);
    return element;
}

/// Throws before it has changed anything.
void Store(const Json& reply) {
    TopRunListAdapter rows;
    for (const Json& source : reply) {
        if (const std::optional<Element> element = ReadElement(source)) rows.AddItem(element->row);
    }

    PlayerInfo& profile = PlayerInfo::Instance();
    if (const std::optional<Element> own = ReadElement(reply.front()); own && !own->info.is_null()) {
        // This can still throw, on a medal count given as text for instance, so it comes before
        // the new rows replace the old.
        profile.topRunData().PopulateFromJson(own->info);
        profile.setWeeklyHighestScore(own->row.highestScore);
    }
    profile.topRunData().pendingTopRun = std::move(rows);
    profile.TopRunDataHasChanged();
}

}  // namespace

bool StoreRankRows(const Json& reply) {
    if (!reply.is_array() || reply.empty()) return false;
    try {
        Store(reply);
        return true;
    } catch (const Error&) {
        return false;
    }
}

void ReadRankMember(const Json& object, const char* key, std::string& field) {
    if (!object.contains(key)) return;
    if (!object[key].is_string()) throw Error("\"{}\" is not a text", key);
    field = object[key].get<std::string>();
}

void ReadRankMember(const Json& object, const char* key, int& field) {
    if (!object.contains(key)) return;
    if (!object[key].is_number_integer()) throw Error("\"{}\" is not a whole number", key);
    field = static_cast<int>(object[key].get<std::int64_t>());
}

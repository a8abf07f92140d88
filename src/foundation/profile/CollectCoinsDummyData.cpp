/*
 * Reads, keeps and writes the class-wide list of placeholder friends. Constructing an object
 * parses its text and replaces the list for everyone; the static methods then work on that list.
 * Collecting from a friend marks the list dirty and has the profile save, which asks `IsDirty` in
 * turn.
 */
#include "foundation/profile/CollectCoinsDummyData.h"

#include "engine/core/ClassWide.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/profile/PlayerInfo.h"

using namespace engine;

namespace {

using Dummy = CollectCoinsDummyData::CollectCoinsDummy;
using DummyList = std::vector<Dummy>;

ClassWide<std::optional<DummyList>> dummyData;
ClassWide<bool> dirty;

DummyList DefaultList() {
    // The last four share the index 10, so an index doesn't identify an entry; "Homie" there is at
    // place 12.
    return {{0, "Friend", false, 0},    {1, "Homie", false, 0}, {2, "Mate", false, 0},       {3, "Friend", true, 48},
            {4, "Pal", true, 41},       {5, "Amiga", true, 35}, {6, "Homeboy", true, 26},    {7, "Mate", true, 22},
            {8, "Neighbour", true, 14}, {9, "Friend", true, 7}, {10, "Schoolmate", true, 2}, {10, "Homegirl", true, 2},
            {10, "Homie", true, 1},     {10, "Mate", true, 0}};
}

DummyList ParseDummyData(std::string_view text) {
    if (text.empty()) return DefaultList();
    DummyList list;
    for (const std::string& piece : Split(text, ';')) {
        const std::vector<std::string> parts = Split(piece, ':');
        if (parts.size() != 4) {
            Log::Error("Unexpected number of parameters: {}. Aborting parsing.", piece);
            // The entries read so far are dropped as well, so the result is never a mixture.
            return DefaultList();
        }
        const std::optional<int> index = ParseInt(parts[0]);
        const std::optional<bool> collected = ParseBool(parts[2]);
        const std::optional<int> progress = ParseInt(parts[3]);
        if (!index || !collected || !progress) throw Error("\"{}\" is not a friend's entry", piece);
        list.push_back({*index, parts[1], *collected, *progress});
    }
    return list;
}

}  // namespace

std::string CollectCoinsDummyData::CollectCoinsDummy::ToString() const {
    return fmt::format("{}:{}:{}:{}", index, name, BoolText(hasBeenCollected), fakeProgress);
}

// The parsing finishes before the assignment, so a text that throws leaves the earlier list in
// force.
CollectCoinsDummyData::CollectCoinsDummyData(std::string_view rawData) { *dummyData = ParseDummyData(rawData); }

std::string CollectCoinsDummyData::ToSerializedString() {
    return Join(dummyData->value_or(DummyList{}), ";", [](const Dummy& dummy) { return dummy.ToString(); });
}

const DummyList* CollectCoinsDummyData::GetDummyData() {
    // Points into the class-wide list itself, so callers shouldn't keep it across the reading of
    // another.
    if (*dummyData) return &**dummyData;
    Log::Error("Collect Coins Dummies not initialized!");
    return nullptr;
}

void CollectCoinsDummyData::DummyCollected(int index) {
    // Throws if no list was read or the place is outside it; either way nothing is marked or
    // saved.
    dummyData->value().at(index).Collected();
    // Must come before `SaveIfDirty`, which may find no other reason to write.
    dirty = true;
    PlayerInfo::Instance().SaveIfDirty();
}

bool CollectCoinsDummyData::IsDirty() { return *dirty; }

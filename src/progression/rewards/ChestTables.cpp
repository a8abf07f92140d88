/*
 * Loads and saves the two tables that Chest draws from: the prize rows for each kind of box and
 * the weight of each character's symbols. The prizes are taken as stored. The weights are compared
 * with the character catalogue after loading, and saved again when that changed them. If there is
 * no weight table, one is built from the catalogue.
 */
#include <functional>

#include "engine/platform/Folders.h"
#include "progression/rewards/Chest.h"
#include "progression/tables/Fields.h"

using namespace engine;
using table::Fields;

namespace {

constexpr std::string_view kPrizesPath = "Text/Chest";
constexpr std::string_view kWeightsPath = "Text/CharacterSymbolWeight";
constexpr int kDefaultSymbolWeight = 1;

void Describe(Fields& fields, Chest::PrizeEntry& entry) {
    // An unknown name is passed over without a message and the field keeps `_notset`.
    const auto leaveUnset = [](std::string_view) {};
    fields.Field("itemType", entry.itemType, leaveUnset)
        .Field("weight", entry.weight)
        .Field("min", entry.min)
        .Field("max", entry.max)
        .Field("powerupType", entry.propType, leaveUnset);
}

std::string TableText(const Chest::PrizeTable& prizes) { return table::ListText(prizes, Chest::PrizeEntry::ToJson); }

/// Makes the weights name exactly the characters that symbols unlock. True when that took a change.
bool MatchWeightsToCatalogue() {
    auto& weights = *Chest::characterSymbolWeight;
    bool changed = false;
    for (const auto& [character, model] : *Characters::characterData) {
        if (model.unlockType != Characters::UnlockType::symbols) {
            // `|=` calls Remove even when `changed` is already true. A short-circuiting `||` would
            // skip later removals.
            changed |= weights.Remove(character);
        } else if (!weights.Contains(character)) {
            // A character new to the table starts at weight 1, while weights already present are
            // kept.
            weights.Set(character, kDefaultSymbolWeight);
            changed = true;
        }
    }
    return changed;
}

}  // namespace

Chest::PrizeEntry Chest::PrizeEntry::Parse(std::string_view text) {
    return Fields::Read<PrizeEntry>(table::ParseObject(text), Describe);
}

std::string Chest::PrizeEntry::ToJson(const PrizeEntry& entry) { return Fields::Write(entry, Describe); }

void Chest::LoadFile() {
    LoadPrizeTables();
    LoadCharacterSymbolWeight();
}

bool Chest::LoadPrizeTables() {
    const std::optional<table::List> kinds = table::LoadList(kPrizesPath);
    if (!kinds || kinds->empty()) return false;
    // Cleared after the check, so a missing or empty table leaves the earlier prizes in place.
    prizeTables->clear();
    for (const table::Value& rows : *kinds) {
        // Position decides the kind: the first list is for Normal, the second for Super, the third
        // for Mini.
        prizeTables->push_back(table::ParseEach(table::ParseList(rows.Text()), PrizeEntry::Parse));
    }
    return true;
}

bool Chest::LoadCharacterSymbolWeight() {
    const std::string text = Assets::Text(kWeightsPath).value_or("");
    if (text.empty()) {
        InitCharacterSymbolWeight();
        SaveCharacterSymbolWeight();
        return true;
    }
    const std::optional<table::Members> entries = table::TryParseMembers(text);
    if (!entries || entries->empty()) return false;
    // Text that doesn't parse has returned by now with the old weights intact. A bad or repeated
    // name further down stops the load with the weights read up to there.
    characterSymbolWeight->Clear();
    for (const auto& [name, weight] : *entries) {
        const auto character = ParseEnum<Characters::CharacterType>(name);
        if (!character || characterSymbolWeight->Contains(*character)) return false;
        characterSymbolWeight->Set(*character, weight.Integer());
    }
    // The comparison below walks the character catalogue, so with an empty one it would correct
    // nothing.
    if (Characters::characterData->empty()) Characters::LoadFile();
    if (MatchWeightsToCatalogue()) SaveCharacterSymbolWeight();
    return true;
}

void Chest::InitCharacterSymbolWeight() {
    Characters::LoadFile();
    // Starting from an empty table gives each character unlocked by symbols the default weight.
    characterSymbolWeight->Clear();
    MatchWeightsToCatalogue();
}

bool Chest::SavePrizeTables() {
    return !prizeTables->empty() && table::Save(kPrizesPath, table::ListText(*prizeTables, TableText));
}

bool Chest::SaveCharacterSymbolWeight() {
    // An empty table is not written and counts as a failure. The weights are plain numbers, so
    // std::identity passes them on unchanged.
    return !characterSymbolWeight->empty() &&
           table::Save(kWeightsPath, table::ObjectText(*characterSymbolWeight, std::identity()));
}

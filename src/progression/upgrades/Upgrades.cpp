/*
 * Reads the upgrade table into a class-wide ordered map and writes it back to the same path. One
 * description of the fields serves both directions, so what is written can be read again under the
 * same keys. The entries are keyed by the names of PropType members, and the value of an entry is
 * itself a text that holds an object. The price of a tier is worked out when it is asked for,
 * because it depends on the task set that is current at that moment.
 */
#include "progression/upgrades/Upgrades.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "progression/tables/Fields.h"
#include "progression/tasks/TasksManager.h"

using namespace engine;
using table::Fields;

namespace {

constexpr std::string_view kPath = "Text/Upgrades";

int ParsePrice(std::string_view text) {
    if (const std::optional<int> price = ParseInt(text)) return *price;
    throw Error("\"{}\" is not a price", text);
}

/// A list is stored as one text, with "-" between its numbers.
template <class T>
void ListField(Fields& fields, const std::string& key, std::vector<T>& list, T (*parse)(std::string_view)) {
    const auto read = [parse](std::string_view text) {
        std::vector<T> numbers;
        // Returns before the split, so that no empty piece reaches a parser that may reject it.
        if (text.empty()) return numbers;
        // The separator is also the minus sign, so the numbers have to be non-negative: "100-250"
        // gives 100 and 250.
        for (const std::string& piece : Split(text, '-')) numbers.push_back(parse(piece));
        return numbers;
    };
    const auto write = [](const std::vector<T>& numbers) {
        return Join(numbers, "-", [](T number) { return fmt::format("{}", number); });
    };
    fields.Coded(key, list, read, write);
}

void Describe(Fields& fields, Upgrade& upgrade) {
    fields.Field("name", upgrade.name)
        .Field("nameTwoLines", upgrade.nameTwoLines)
        .Field("description", upgrade.description)
        .Field("mysteryBoxDescription", upgrade.mysteryBoxDescription)
        .Field("numberOfTiers", upgrade.numberOfTiers);
    ListField(fields, "durations", upgrade.durations, Fields::ParseNumber);
    fields.Field("speed", upgrade.speed)
        .Field("landSpeed", upgrade.landSpeed)
        .Field("spawnProbability", upgrade.spawnProbability)
        .Field("minimumMeters", upgrade.minimumMeters)
        .Field("coinmagnetRange", upgrade.coinmagnetRange);
    ListField(fields, "pricesRaw", upgrade.pricesRaw, ParsePrice);
    fields.Field("levelPriceMultiplyer", upgrade.levelPriceMultiplyer)
        .Field("iconName", upgrade.iconName)
        .Field("weight", upgrade.weight);
}

}  // namespace

Upgrade Upgrade::Parse(std::string_view text) {
    // Text that does not parse as an object is replaced by an empty object before the fields are
    // read.
    return Fields::Read<Upgrade>(table::TryParseObject(text).value_or(table::Object()), Describe);
}

std::string Upgrade::ToJson(const Upgrade& upgrade) { return Fields::Write(upgrade, Describe); }

int Upgrade::getPrice(int tier) const {
    if (pricesRaw.empty()) {
        Log::Warning("Prices is not initialized");
        return kNoPrice;
    }
    // The signed size keeps the comparison with tier signed. Both checks guard the indexing below.
    if (tier < 0 || tier >= std::ssize(pricesRaw)) {
        Log::Error("There is no price for tier {} of {}", tier, NameOf(name));
        return kNoPrice;
    }
    const TasksManager& tasks = TasksManager::Instance();
    // The set number is capped at the count of storyline sets, so repeatable sets add nothing
    // more. With a raw price of 1000, a multiplier of 50 and 30 storyline sets, set 4 gives 1200,
    // and set 30 or later gives 2500.
    return pricesRaw[tier] + levelPriceMultiplyer * std::clamp(tasks.currentTaskSet(), 0, tasks.taskSetStoryCount());
}

// The choice rests on whether the two-line text is empty, not on whether its key was set.
LanguageKey Upgrade::GetName() const { return Strings::Get(nameTwoLines).empty() ? name : nameTwoLines; }

void Upgrades::LoadFile() { Load(); }

const Upgrades::Table& Upgrades::Load() {
    const std::optional<table::Object> entries = table::LoadObject(kPath);
    if (!entries) throw Error("The table {} is missing or malformed", kPath);
    // Cleared after the check, so a table that cannot be loaded at all throws with the old entries
    // still in place.
    upgrades->Clear();
    for (const auto& [name, value] : *entries) {
        upgrades->Set(table::MemberNamed<PropType>(name), Upgrade::Parse(value.Text()));
    }
    return *upgrades;
}

void Upgrades::Save() { table::Save(kPath, table::ObjectText(*upgrades, Upgrade::ToJson)); }

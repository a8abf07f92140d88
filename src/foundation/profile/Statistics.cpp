/*
 * Keeps the counters, tells their handlers about changes and converts them to and from text.
 * Changes by name, `Increment`, `Clear` and `Copy` all go through `SetItem`, which sets `dirty`
 * and raises the event. `Parse` writes the values directly, so reading a save does neither.
 */
#include "foundation/profile/Statistics.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

Stat StatNamed(std::string_view name) {
    const std::optional<Stat> stat = ParseEnum<Stat>(name, Case::Ignored);
    if (!stat) throw Error("\"{}\" is not a Stat", name);
    return *stat;
}

}  // namespace

void Statistics::SetItem(Stat stat, int value) {
    if (Item(stat) == value) return;
    values[Index(stat)] = value;
    dirty = true;
    // Raised last, so a handler that reads the counter already gets the new value.
    changed[Index(stat)].Raise(stat, value);
}

int Statistics::Item(std::string_view name) const { return Item(StatNamed(name)); }

void Statistics::SetItem(std::string_view name, int value) { SetItem(StatNamed(name), value); }

void Statistics::Copy(const Statistics& source) {
    // Handlers of this object run for each counter that differs; those of `source` are not taken
    // over.
    for (const Stat stat : MembersOf<Stat>()) SetItem(stat, source.Item(stat));
}

std::string Statistics::ToString() const {
    std::vector<Stat> counted = MembersOf<Stat>();
    // Leaving out zeros loses nothing, because `Parse` starts with every counter at 0.
    std::erase_if(counted, [this](Stat stat) { return Item(stat) == 0; });
    return Join(counted, ";", [this](Stat stat) { return fmt::format("{}={}", NameOf(stat), Item(stat)); });
}

Statistics Statistics::Parse(std::string_view text) {
    Statistics statistics;
    if (text.empty()) return statistics;
    for (const std::string& piece : Split(text, ';')) {
        const std::size_t equals = piece.find('=');
        if (equals == std::string::npos) throw Error("The statistic \"{}\" has no value", piece);
        const std::string name = piece.substr(0, equals);
        const std::optional<Stat> stat = ParseEnum<Stat>(name, Case::Ignored);
        if (!stat) {
            Log::Warning("Unknown int stat \"{}\"encountered while reading statistics: ", name);
            // Skipped before its number is read, so an unknown name with an unreadable value only
            // warns.
            continue;
        }
        const std::optional<int> value = ParseInt(piece.substr(equals + 1));
        if (!value) throw Error("The statistic \"{}\" is not a number", piece);
        statistics.values[Index(*stat)] = *value;
    }
    return statistics;
}

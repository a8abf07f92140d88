/*
 * Holds the daily award table in memory and converts it to and from stored JSON text. Loading
 * parses the entries in file order, and that order alone assigns the days. Lookups never load
 * anything, so the table has to be filled first.
 */
#include "progression/rewards/DailyLandingAwards.h"

#include <functional>

#include "progression/tables/Fields.h"

using table::Fields;

namespace {

constexpr std::string_view kPath = "Text/dailyLanding";

auto Describer(const Fields::UnknownName& onUnknown = {}) {
    return [onUnknown](Fields& fields, DailyLandingAward& award) {
        fields.Field("type", award.type, onUnknown)
            .Field("Amount", award.Amount)
            .Field("chestType", award.chestType, onUnknown);
    };
}

}  // namespace

DailyLandingAward DailyLandingAward::Parse(std::string_view text) {
    return Fields::Read<DailyLandingAward>(table::ParseObject(text), Describer(Fields::NoteParseError(text)));
}

std::string DailyLandingAward::ToJson() const { return Fields::Write(*this, Describer()); }

bool DailyLandingAwards::LoadFile() {
    const std::optional<table::List> days = table::LoadList(kPath);
    if (!days || days->empty()) return false;
    // Cleared only once the new list is known to have entries, so a failed load keeps the old
    // awards.
    awards->clear();
    for (const table::Value& day : *days) awards->push_back(DailyLandingAward::Parse(day.Text()));
    return true;
}

bool DailyLandingAwards::SaveFile() {
    // An empty table is refused, so a save before any load cannot wipe the stored list.
    return !awards->empty() &&
           table::Save(kPath, table::ListText(*awards, std::mem_fn(&DailyLandingAward::ToJson)), /*ending=*/"");
}

// Day 1 is index 0; with seven awards, days 0 and 8 give null. The pointer is good only until the
// table next changes.
const DailyLandingAward* DailyLandingAwards::GetDailyLandingAwardByID(int dayId) {
    return dayId >= 1 && dayId <= std::ssize(*awards) ? &(*awards)[dayId - 1] : nullptr;
}

/*
 * Turns each type of value in a save into text and back with two sets of overloads, so the
 * argument's type picks the format. Simple values are converted here. Maps go through `Globals`,
 * while types such as `Statistics` and `HelmetUserData` bring their own conversion. Wrapping a
 * date in `AsTicks` picks a second format for the same type.
 */
#pragma once

#include <optional>

#include "engine/core/Text.h"
#include "foundation/profile/Globals.h"
#include "foundation/profile/ProfileData.h"
#include "foundation/utility/Utils.h"

/// The text form of each type of value in a save. `StoredText` writes it. `Parse` reads it: a single value that is
/// unreadable is left as it was, while an unreadable list or record throws.
namespace profile_text {

using Rewards = std::vector<CelebrationRewardPtr>;
// The overloads below deduce the key type from the map, and the value type decides which of them
// applies.
template <class Key, class Value>
using Map = engine::OrderedMap<Key, Value>;

inline std::string StoredText(const std::string& text) { return text; }
inline void Parse(std::string_view text, std::string& value) { value = text; }

inline std::string StoredText(int value) { return std::to_string(value); }
inline void Parse(std::string_view text, int& value) { value = engine::ParseInt(text).value_or(value); }
inline void Parse(std::string_view text, IntMask& value) { value = engine::ParseInt(text).value_or(value); }

inline std::string StoredText(std::int64_t value) { return std::to_string(value); }
inline void Parse(std::string_view text, std::int64_t& value) { value = engine::ParseLong(text).value_or(value); }

inline std::string StoredText(bool value) { return std::string(engine::BoolText(value)); }
inline void Parse(std::string_view text, bool& value) { value = engine::ParseBool(text).value_or(value); }

inline std::string StoredText(engine::DateTime date) { return date.ToString(); }
inline void Parse(std::string_view text, engine::DateTime& date) { date = Utils::StringToDateTime(text, date); }

/// A date that is stored as its ticks.
struct AsTicks {
    // A reference, so that `Parse` can take the wrapper by value and still write to the caller's
    // date, which has to outlive it.
    engine::DateTime& date;
};
inline std::string StoredText(AsTicks value) { return StoredText(value.date.ticks()); }
inline void Parse(std::string_view text, AsTicks value) {
    // Unreadable text gives the date at tick 0 here, not the date held before.
    value.date = engine::DateTime::FromTicks(engine::ParseLong(text).value_or(0));
}

// A character is stored as its number, and a helmet as its name.
inline std::string StoredText(Characters::CharacterType character) { return StoredText(static_cast<int>(character)); }
inline void Parse(std::string_view text, Characters::CharacterType& character) {
    // Unreadable text selects the character numbered 0, whatever was selected before.
    character = static_cast<Characters::CharacterType>(engine::ParseInt(text).value_or(0));
}

// Writes the name only, though `Parse` also accepts a number.
inline std::string StoredText(Helmets::HelmType helmet) { return std::string(engine::NameOf(helmet)); }
void Parse(std::string_view text, Helmets::HelmType& helmet);

std::string StoredText(const std::vector<int>& list);
void Parse(std::string_view text, std::vector<int>& list);

template <class E>
std::string StoredText(const Map<E, bool>& map) {
    return Globals::convertEnumBoolDictionaryToString(map);
}
// Replaces the whole map, so no old entry is kept. The text is converted before the assignment, so
// a conversion that throws leaves the map as it was.
template <class E>
void Parse(std::string_view text, Map<E, bool>& map) {
    map = Globals::convertStringToEnumBoolDictionary<E>(text);
}

template <class E>
std::string StoredText(const Map<E, int>& map) {
    return Globals::convertEnumIntDictionaryToString(map);
}
template <class E>
void Parse(std::string_view text, Map<E, int>& map) {
    map = Globals::convertStringToEnumIntDictionary<E>(text);
}

template <class E>
std::string StoredText(const Map<E, std::vector<int>>& map) {
    return Globals::convertEnumIntArrayDictionaryToString(map);
}
template <class E>
void Parse(std::string_view text, Map<E, std::vector<int>>& map) {
    map = Globals::convertStringToEnumIntArrayDictionary<E>(text);
}

inline std::string StoredText(const Globals::TextMap& map) {
    return Globals::convertStringStringDictionaryToString(map);
}
inline void Parse(std::string_view text, Globals::TextMap& map) {
    map = Globals::convertStringToStringStringDictionary(text);
}

/// None when any reward has a field that can't be read.
std::optional<Rewards> ParseRewards(std::string_view text);
std::string StoredText(const Rewards& rewards);
// Damaged text gives an empty list, just as empty text does. A caller that has to tell the two
// apart must call `ParseRewards` itself.
inline void Parse(std::string_view text, Rewards& rewards) { rewards = ParseRewards(text).value_or(Rewards{}); }

inline std::string StoredText(const TopRunListAdapter& rows) { return rows.ToString(); }
// Filled in place by the adapter, where most types here are assigned a new value.
inline void Parse(std::string_view text, TopRunListAdapter& rows) { rows.PopulateFromString(text); }

inline std::string StoredText(const Statistics& stats) { return stats.ToString(); }
// Assigns a whole new object: counters that the text doesn't name become 0, and `dirty` becomes
// false.
inline void Parse(std::string_view text, Statistics& stats) { stats = Statistics::Parse(text); }

inline std::string StoredText(const HelmetUserData& marks) { return marks.UserDataToString(); }
inline void Parse(std::string_view text, HelmetUserData& marks) { marks = HelmetUserData(text); }

// The argument only selects this overload. The text comes from a static function, so it doesn't
// depend on the object passed.
inline std::string StoredText(const CollectCoinsDummyData&) { return CollectCoinsDummyData::ToSerializedString(); }
inline void Parse(std::string_view text, CollectCoinsDummyData& friends) { friends = CollectCoinsDummyData(text); }

}  // namespace profile_text

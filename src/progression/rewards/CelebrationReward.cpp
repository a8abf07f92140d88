/*
 * Turns a reward into one line of comma-separated text and back. StoredFields fixes the order for
 * both directions, and overloads of TextOf and ReadField handle each field by its type. Reading
 * starts from its own default values and overwrites them field by field.
 */
#include "progression/rewards/CelebrationReward.h"

#include <fmt/core.h>

#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

/// The fields in their stored order.
auto StoredFields(auto& reward) {
    // Ties references, so the same list can be read from a const record and written through on a
    // mutable one. Moving an entry changes the meaning of text that is already stored.
    return std::tie(reward.origin, reward.rewardType, reward.amount, reward.characterType, reward.characterThemeIndex,
                    reward.helmType, reward.helmPower, reward.powerupType, reward.Uid, reward.rank, reward.score);
}

std::string TextOf(std::integral auto number) { return std::to_string(number); }
std::string TextOf(NamedEnum auto member) { return std::string(NameOf(member)); }

template <class T>
bool Take(std::optional<T> value, T& field) {
    // A failed parse leaves the field at its default.
    if (value) field = *value;
    return value.has_value();
}

bool ReadField(std::string_view text, int& field) { return Take(ParseInt(text), field); }
bool ReadField(std::string_view text, std::int64_t& field) { return Take(ParseLong(text), field); }

/// A member's name, or its number.
template <NamedEnum E>
bool ReadField(std::string_view text, E& field) {
    const std::optional<int> number = ParseInt(text);
    // Text that is no number is tried as a name. A number is first turned into its member's name.
    if (!number) return Take(ParseEnum<E>(text), field);
    const std::string_view name = TableOf<E>().NameOf(*number);
    if (name.empty()) Log::Error("A stored reward holds {}, which is no {}", *number, TableOf<E>().name());
    return Take(ParseEnum<E>(name), field);
}

}  // namespace

std::string CelebrationReward::ToString() const {
    return std::apply([](const auto&... field) { return (... + (TextOf(field) + ",")); }, StoredFields(*this));
}

void CelebrationReward::ResetToDefaultValues() {
    *this = {.characterType = Characters::CharacterType::remy, .helmType = Helmets::HelmType::normal};
}

bool CelebrationReward::PopulateFromString(std::string_view rewardAsString) {
    ResetToDefaultValues();
    const auto fields = StoredFields(*this);
    const std::vector<std::string> pieces = Split(rewardAsString, ',');
    // Eleven pieces are needed. With fewer, the defaults stay, with type `_notset` and amount 0.
    if (pieces.size() < std::tuple_size_v<decltype(fields)>) return true;
    auto piece = pieces.begin();
    // Fields are read left to right until one fails; those after it keep their defaults. The size
    // check above keeps the iterator within the pieces.
    return std::apply([&piece](auto&... field) { return (... && ReadField(*piece++, field)); }, fields);
}

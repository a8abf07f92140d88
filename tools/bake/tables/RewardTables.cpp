/*
 * Fills the chest prize tables and the two daily reward lists from parsed YAML, and refuses a bad
 * record at its place in the file. ReadBoxes works down through ReadPrizes, ReadPrize and
 * ReadAmount, while ReadDailyRewards goes through ReadDays and ReadDay. The results go into static
 * members of the game's own classes, where the save step and the task readers find them.
 */
#include <algorithm>

#include "bake/tables/Tables.h"
#include "progression/rewards/DailyLandingAwards.h"
#include "progression/rewards/DailyWord.h"

namespace bake {
namespace {

using Kind = CelebrationRewardType;

// The day cells of the log-in popup and of the daily word screen.
constexpr std::size_t kLogInDays = 7;
constexpr std::size_t kWordDays = 5;

/// A number, or a range that includes both its ends.
void ReadAmount(const Yaml& amount, Chest::PrizeEntry& row) {
    if (!amount.isList()) {
        row.min = row.max = AtLeast(1, amount);
        return;
    }
    if (amount.items().size() != 2) amount.Fail("a range is [least, most]");
    row.min = AtLeast(1, amount.items()[0]);
    // The stored max is one past the largest amount, so [2, 5] becomes min 2 and max 6. A plain 3
    // is stored as min 3 and max 3, and readers of a row have to allow for both forms.
    row.max = AtLeast(row.min, amount.items()[1]) + 1;
}

Chest::PrizeEntry ReadPrize(const Yaml& record) {
    const Yaml::Member* prize = OneOf(record, {"coins", "keys", "symbols", "helmet", "headstart2000", "scorebooster"});
    if (!prize) record.Fail("a box holds coins, keys, symbols, helmet, headstart2000 or scorebooster");
    record.AllowOnly({"weight", prize->key});

    Chest::PrizeEntry row;
    row.weight = static_cast<float>(record.Required("weight").Number());
    if (row.weight <= 0) record.Fail("a weight has to be above 0");
    // The one key sets both fields. A key that is no PropType leaves _notset, and one that is no
    // reward kind counts as a powerup. "symbols" is matched by hand because its member is spelled
    // symbol.
    row.propType = engine::ParseEnum<PropType>(prize->key).value_or(PropType::_notset);
    row.itemType = prize->key == "symbols" ? Kind::symbol : engine::ParseEnum<Kind>(prize->key).value_or(Kind::powerup);
    ReadAmount(prize->value, row);
    return row;
}

Chest::PrizeTable ReadPrizes(const Yaml& list) {
    Chest::PrizeTable prizes;
    for (const Yaml& record : list.items()) prizes.push_back(ReadPrize(record));
    // This also holds for an empty list, so a box without prizes is refused here too.
    if (std::ranges::all_of(prizes, [](const Chest::PrizeEntry& row) { return row.itemType == Kind::symbol; })) {
        list.Fail("a box needs a prize for a player who has every symbol");
    }
    return prizes;
}

/// Both daily tables have rewards of a kind, an amount and a box, in that order.
template <class Reward>
Reward ReadDay(const Yaml& record) {
    using Type = decltype(Reward::type);
    record.AllowOnly({"coins", "keys", "box"});
    const Yaml::Member* reward = OneOf(record, {"coins", "keys", "box"});
    if (!reward) record.Fail("a day gives coins, keys or a box");
    if (reward->key == "box") return {Type::Chest, 1, Member<Chest::Type>(reward->value)};
    return {reward->key == "coins" ? Type::Coins : Type::Keys, AtLeast(1, reward->value)};
}

template <class Reward>
std::vector<Reward> ReadDays(const Yaml& list, std::size_t days) {
    if (list.items().size() != days) list.Fail("the screen shows {} days", days);
    std::vector<Reward> rewards;
    for (const Yaml& record : list.items()) rewards.push_back(ReadDay<Reward>(record));
    return rewards;
}

}  // namespace

void ReadBoxes(const Yaml& file) {
    file.AllowOnly({"Normal", "Super", "Mini"});
    Chest::prizeTables->clear();
    // The tables are pushed in the order of the enumeration, not of the file, so a table's index
    // follows from its box type.
    for (const Chest::Type type : engine::MembersOf<Chest::Type>()) {
        Chest::prizeTables->push_back(ReadPrizes(file.Required(engine::NameOf(type))));
    }
}

void ReadDailyRewards(const Yaml& file) {
    file.AllowOnly({"logIn", "word"});
    DailyLandingAwards::awards = ReadDays<DailyLandingAward>(file.Required("logIn"), kLogInDays);
    DailyWord::REWARDS = ReadDays<DailyWord::DailyWordReward>(file.Required("word"), kWordDays);
}

}  // namespace bake

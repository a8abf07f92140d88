/*
 * Fills the upgrade table with one entry for each record of the file. ReadUpgrade takes the texts,
 * icon and numbers, then leaves durations and prices to ReadTiers, which relies on the speed
 * already being set. When all records are in, ReadUpgrades goes through kNeeds and refuses a file
 * that lacks a record or a key listed there.
 */
#include <algorithm>

#include "bake/tables/Tables.h"
#include "progression/upgrades/Upgrades.h"

namespace bake {
namespace {

using enum PropType;

constexpr double kTakeOffSeconds = 1.5;

/// Something that the game reads from the table without asking whether it is there.
struct Need {
    std::string_view key;
    std::vector<PropType> of;
};

// Each row is a key and the records that can't leave it out; helmet, for one, needs both durations
// and a price. Code that starts to rely on another key needs a row here.
const Need kNeeds[] = {
    {"durations",
     {helmet, flypack, supershoes, coinmagnet, doubleMultiplier, springJump, headstart, turboHeadstart1,
      turboHeadstart2}},
    {"speed", {headstart, turboHeadstart1, turboHeadstart2}},
    {"landSpeed", {headstart, turboHeadstart1, turboHeadstart2}},
    {"spawn", {doubleMultiplier, flypack, supershoes, coinmagnet, gem}},
    {"upgrades", {doubleMultiplier, flypack, supershoes, coinmagnet}},
    {"price", {helmet, chest, headstart2000, scorebooster, skiptask1, skiptask2, skiptask3}},
};

void ReadTiers(const Yaml& record, Upgrade& upgrade) {
    for (const Yaml& seconds : record["durations"].items()) {
        // With a speed, each duration has to exceed the take-off time, so 1.5 itself is refused.
        // Without one, anything above 0 will do.
        const double least = upgrade.speed > 0 ? kTakeOffSeconds : 0;
        if (seconds.Number() <= least) seconds.Fail("this has to last more than {} s", least);
        upgrade.durations.push_back(seconds.Number());
    }
    const Yaml::Member* price = OneOf(record, {"price", "upgrades"});
    if (!price) return;
    if (price->key == "price") {
        upgrade.pricesRaw = {AtLeast(1, price->value)};
        return;
    }
    upgrade.pricesRaw = {0};  // Everyone has the first tier.
    for (const Yaml& coins : price->value.items()) upgrade.pricesRaw.push_back(AtLeast(1, coins));
    // The free first tier makes the two lists line up. Durations of 10, 12 and 15 with upgrades of
    // 500 and 1000 give prices of 0, 500 and 1000, so three tiers.
    if (upgrade.pricesRaw.size() != upgrade.durations.size()) price->value.Fail("price each duration after the first");
    upgrade.numberOfTiers = static_cast<int>(upgrade.pricesRaw.size());
}

Upgrade ReadUpgrade(const Yaml& record, const SpriteNames& sprites) {
    record.AllowOnly(
        {"text", "icon", "durations", "upgrades", "price", "pricePerTaskSet", "spawn", "speed", "landSpeed"});
    const Yaml stem = record.Required("text");
    Upgrade upgrade;
    upgrade.name = TextKey(stem);
    upgrade.nameTwoLines = TextKeyOr(stem, "_TWO_LINES", {});
    upgrade.description = TextKey(stem, "_DESCRIPTION");
    // The fallback is the description from the line above, so that has to be read first.
    upgrade.mysteryBoxDescription = TextKeyOr(stem, "_IN_BOX", upgrade.description);
    upgrade.iconName = sprites.Require(record.Required("icon"));
    if (record["speed"]) upgrade.speed = AtLeast(1, record["speed"]);
    upgrade.landSpeed = record["landSpeed"].Number(0);
    if (upgrade.landSpeed < 0 || upgrade.landSpeed > 1) record.Fail("landSpeed is a share, from 0 to 1");
    if (record["pricePerTaskSet"]) upgrade.levelPriceMultiplyer = AtLeast(0, record["pricePerTaskSet"]);
    // Spawning is optional, but a record that has it must give both the weight and the gap.
    if (const Yaml spawn = record["spawn"]) {
        spawn.AllowOnly({"weight", "gapMeters"});
        upgrade.spawnProbability = AtLeast(1, spawn.Required("weight"));
        upgrade.minimumMeters = AtLeast(0, spawn.Required("gapMeters"));
    }
    ReadTiers(record, upgrade);
    return upgrade;
}

}  // namespace

void ReadUpgrades(const Yaml& file, const SpriteNames& sprites) {
    Upgrades::upgrades->Clear();
    for (const auto& [name, record] : file.members()) {
        Upgrades::upgrades->Set(MemberNamed<PropType>(name, record), ReadUpgrade(record, sprites));
    }
    for (const Need& need : kNeeds) {
        // Looking in the file rather than in the filled table lets a failure point to the record
        // at fault.
        for (const PropType type : need.of) file.Required(engine::NameOf(type)).Required(need.key);
    }
}

}  // namespace bake

/*
 * Feeds the table readers one faulty entry at a time and checks that the error names both the
 * place and the reason. Readers that need sprite names are wrapped in lambdas, so that all of them
 * fit one signature and one list of cases.
 */
#include "bake/tables/Tables.h"

#include "progression/ProgressionTest.h"

using namespace bake;

namespace {

using TablesTest = ProgressionTest;

TEST_F(TablesTest, RefusesWhatWouldBreakTheGameByFileAndLine) {
    using Read = std::function<void(const Yaml&)>;
    const SpriteNames sprites;
    const Read upgrades = [&](const Yaml& file) { ReadUpgrades(file, sprites); };
    const Read characters = [&](const Yaml& file) { ReadCharacters(file, sprites); };
    const Read helmets = [&](const Yaml& file) { ReadHelmets(file, sprites); };
    // Many of these entries are well-formed YAML that breaks a rule of the game. A target of 5
    // exceeds the 4 kinds of power-up, an empty repeatable list falls short of 29 sets, and one
    // log-in reward does not fill 7 days. Others name something that does not exist, such as the
    // target Leap or the text TASK_LEAP.
    const std::tuple<Read, std::string, std::string> cases[] = {
        {ReadTaskSets, "storyline: [{Jump: 5, Roll: 5, WinDuels: 5}]", "not among the task kinds"},
        {ReadTaskSets, "storyline: [{Jump: 1, Roll: 5, Score: 5}]", "does not read well"},
        {ReadTaskSets, "storyline: [{Jump: 5, Roll: 5, OneOfEachPowerup: 5}]", "4 kinds"},
        {ReadTaskSets, "{storyline: [{Jump: 5, Roll: 5, Score: 5}], repeatable: []}", "needs 29 sets"},
        {ReadTaskKinds, "Jump: {counts: Leap, text: TASK_JUMP}", "no TaskTarget \"Leap\""},
        {ReadTaskKinds, "Jump: {counts: Jump, text: TASK_LEAP}", "no LanguageKey \"TASK_LEAP\""},
        {ReadTaskKinds, "Jump: {counts: WinDuels, text: TASK_JUMP}", "never reported"},
        {ReadTaskKinds, "Jump: {counts: HaveOtto, text: TASK_JUMP}", "used up"},
        {ReadTaskKinds, "Jump: {counts: SpendCoin, text: TASK_JUMP, singleRun: true}", "outside runs"},
        {ReadTaskKinds, "Jump: {counts: Jump, text: TASK_JUMP, completeIf: less}", "first report"},
        {upgrades, "gem: {text: UPGRADES_GEM, icon: nothing}", "no sprite \"nothing\""},
        {upgrades, "gem: {text: UPGRADES_GEM, icon: icon_key, durations: [1], upgrades: [5]}", "price each"},
        {upgrades, "gem: {text: UPGRADES_GEM, icon: icon_key}", "helmet"},
        {characters, "clown: {name: CHARACTERS_PIP}", "strong"},
        {characters, "otto: {name: CHARACTERS_OTTO, symbols: 3, symbol: {}}", "no token model"},
        {characters, "otto: {name: CHARACTERS_OTTO, outfits: [{title: CHARACTERS_OTTO}]}", "coins or keys"},
        {helmets, "rome: {text: HOVERBOARDS_BOING, coins: 5, keys: 5}", "either coins or keys"},
        {ReadBoxes, "Normal: [{weight: 1, symbols: 1}]", "has every symbol"},
        {ReadDailyRewards, "logIn: [{coins: 5}]", "7 days"}};
    for (const auto& [read, text, reason] : cases) {
        const Yaml file = Yaml::Parse("\n" + text, "table.yaml");
        const auto refusal = testing::AllOf(testing::StartsWith("table.yaml:2"), testing::HasSubstr(reason));
        // bind copies the reader and its file into a call without arguments, which is the form
        // that ThrowsMessage invokes.
        EXPECT_THAT(std::bind(read, file), testing::ThrowsMessage<engine::Error>(refusal)) << text;
    }
}

}  // namespace

/*
 * Feeds handwritten tables to the loaders and checks what they accept, reject and write back. Each
 * test packages text in a temporary asset folder, calls a loader, and reads the static tables or
 * the recorded messages. Three outcomes are kept apart: a malformed table throws, a lenient one
 * falls back to defaults, and helmets and symbol weights return false and keep the entries read
 * before the stop.
 */
#include "engine/core/Files.h"
#include "foundation/text/LanguageKey.h"
#include "progression/ProgressionTest.h"
#include "progression/tables/TableText.h"

using testing::ElementsAre;
using testing::Key;
using CharacterType = Characters::CharacterType;
using HelmType = Helmets::HelmType;

namespace {

// Copies the entries into a vector in the map's own order, so matchers can check both content and
// sequence.
auto EntriesOf(const auto& map) { return std::vector(map.begin(), map.end()); }

/// The loaders, on tables written out by hand.
class TableFormatsTest : public EngineTest {
protected:
    // Members are built before the constructor body runs, so the folder already exists when the
    // engine restarts on it. Without files there, a test sees just the tables it packages.
    TableFormatsTest() { Restart(assets.path()); }

    void Package(const std::string& name, std::string_view text) const {
        engine::WriteFile(assets.path() + "/" + name + ".txt", text);
    }
    // A table that was not saved reads as empty text, so a comparison fails without an exception.
    static std::string Saved(const std::string& name) {
        return engine::ReadFile(table::AuthoringFolder() + "/" + name + ".txt").value_or("");
    }

    TempFolder assets;
};

TEST_F(TableFormatsTest, TaskSetsAreStringsThreeLevelsDeep) {
    // Each level is JSON text quoted inside the next: a list of sets, a set as a list of tasks,
    // and a task as an object. That is why the quotes of the innermost level carry three
    // backslashes.
    const std::string text = R"(["[\"{\\\"type\\\":\\\"Jump\\\",\\\"goal\\\":5}\",)"
                             R"(\"{\\\"type\\\":\\\"Roll\\\",\\\"goal\\\":6}\",)"
                             R"(\"{\\\"type\\\":\\\"none\\\",\\\"goal\\\":0}\"]"])";
    Package("Text/Task/storylineTasks", text);
    TasksData::LoadFiles();
    EXPECT_THAT(*TasksData::singleuseTasks,
                ElementsAre(TaskSet{{{TaskType::Jump, 5}, {TaskType::Roll, 6}, {TaskType::none, 0}}}));
    // LoadFiles reads three task tables and only one was packaged, so two are reported as absent
    // and the storyline still loads.
    EXPECT_THAT(errors, ElementsAre("The file is not exist.", "The file is not exist."));
    TasksData::SaveStorylineTasks();
    EXPECT_EQ(Saved("Text/Task/storylineTasks"), text + "\n");
}

TEST_F(TableFormatsTest, RecordsAreWrittenAsTheyAreRead) {
    const std::string upgrade =
        R"({"name":"FRONT_UI_TASKS","nameTwoLines":"NULL","description":"NULL","mysteryBoxDescription":"NULL",)"
        R"("numberOfTiers":3,"durations":"10-12.5-15","speed":"550","landSpeed":"0.1","spawnProbability":1,)"
        R"("minimumMeters":2,"coinmagnetRange":3,"pricesRaw":"","levelPriceMultiplyer":4,"iconName":"i","weight":5})";
    EXPECT_THAT(Upgrade::Parse(upgrade).durations, ElementsAre(10, 12.5, 15));
    // The comparison is exact, so field order and quoting belong to the format: speed is a quoted
    // number, numberOfTiers a bare one, and durations are joined by dashes.
    EXPECT_EQ(Upgrade::ToJson(Upgrade::Parse(upgrade)), upgrade);
    const std::string prize = R"({"itemType":"powerup","weight":"0.98","min":1,"max":4,"powerupType":"helmet"})";
    EXPECT_EQ(Chest::PrizeEntry::ToJson(Chest::PrizeEntry::Parse(prize)), prize);
}

TEST_F(TableFormatsTest, TheTwoColourTextsRunInOppositeOrders) {
    const std::string record = R"({"buttonBgColor":"10,20,30,40"})";
    EXPECT_THAT(CharacterTheme::Parse(record).buttonBgColor.ToBytes(), ElementsAre(10, 20, 30, 40));
    EXPECT_THAT(HelmetThemes::HelmetTheme::Parse(record).buttonBgColor.ToBytes(), ElementsAre(40, 30, 20, 10));
    // 300 does not fit a byte and x is no number, so both become 0; the fifth value is ignored.
    EXPECT_THAT(CharacterTheme::StringToColor32("1,300,x,4,5").ToBytes(), ElementsAre(1, 0, 0, 4));
}

TEST_F(TableFormatsTest, AMalformedTableEndsStartUp) {
    // Small slips count as malformed too: 5.0 where a whole number belongs, 1--2 with a gap
    // between two durations, or a helmet given as an object when its record should be a string.
    const std::tuple<std::string, std::string, std::function<void()>> cases[] = {
        {"Text/Task/repeatableTasks", R"(["[\"{}\",\"{}\"]"])", TasksData::LoadRepeatableTasks},
        {"Text/Task/taskTemplates", R"({"jump":"{}"})", TasksData::LoadTaskTemplates},
        {"Text/Upgrades", "{", Upgrades::LoadFile},
        {"Text/Upgrades", R"({"gem":"{\"weight\":5.0}"})", Upgrades::LoadFile},
        {"Text/Upgrades", R"({"gem":"{\"durations\":\"1--2\"}"})", Upgrades::LoadFile},
        {"Characters/data", R"({"clown":"{\"order\":1}"})", Characters::LoadFile},
        {"Characters/data", R"({"clown":"{}"})", Characters::LoadFile},
        {"Text/CharacterThemes", R"({"clown":"[1]"})", CharacterThemes::LoadFile},
        {"Text/Helm", R"({"normal":{}})", Helmets::Load},
        {"Text/HelmetThemes", R"({"normal":"{}"})", HelmetThemes::Load},
        {"Text/Chest", R"(["[\"{\\\"weight\\\":5}\"]"])", Chest::LoadPrizeTables},
        {"Text/dailyLanding", R"(["[]"])", DailyLandingAwards::LoadFile}};
    for (const auto& [name, text, load] : cases) {
        // Several cases share a file name; each one overwrites the text of the case before it.
        Package(name, text);
        EXPECT_THROW(load(), engine::Error) << text;
    }
}

TEST_F(TableFormatsTest, TheLenientTablesCarryOnPastAnUnknownName) {
    EXPECT_EQ(CharacterTheme::Parse(R"({"unlockType":"Keys"})").unlockType, Characters::UnlockType::coins);
    EXPECT_EQ(CharacterTheme::Parse(R"({"title":"?"})").title, LanguageKey::MINA_THEME1_THEME_TITLE);
    EXPECT_EQ(DailyLandingAward::Parse(R"({"type":"keys"})").ToJson(), DailyLandingAward().ToJson());
    EXPECT_THAT(logged, ElementsAre(R"({"type":"keys"}Parse Error.)"));

    // An unknown unlock type is reported and its helmet kept, but an unknown helmet name ends the
    // load. Kitty and bouncer are therefore present, while rome, after the bad name, is missing.
    Package("Text/Helm", R"({"kitty":"{\"unlockType\":\"Keys\"}","bouncer":"{}","Normal":"{}","rome":"{}"})");
    EXPECT_FALSE(Helmets::Load());
    EXPECT_THAT(EntriesOf(*Helmets::helmData), ElementsAre(Key(HelmType::kitty), Key(HelmType::bouncer)));
    EXPECT_THAT(errors, ElementsAre("Keys is not one of UnlockType!", "Normal is not a membor of HelmType!"));
}

TEST_F(TableFormatsTest, ARepeatedKeyStopsTheHelmetsAndTheSymbolWeights) {
    // The first rome stays, the second stops the load, and kitty behind it is not reached.
    Package("Text/Helm", R"({"rome":"{\"price\":1}","rome":"{\"price\":2}","kitty":"{}"})");
    EXPECT_FALSE(Helmets::Load());
    EXPECT_THAT(EntriesOf(*Helmets::helmData), ElementsAre(Key(HelmType::rome)));
    EXPECT_THAT(errors, ElementsAre("rome has exist!"));

    Package("Text/CharacterSymbolWeight", R"({"milo":7,"milo":3})");
    EXPECT_FALSE(Chest::LoadCharacterSymbolWeight());
    EXPECT_THAT(EntriesOf(*Chest::characterSymbolWeight), ElementsAre(std::pair{CharacterType::milo, 7}));
}

TEST_F(TableFormatsTest, SymbolWeightsFollowTheCatalogueEvenWhenTheyCannotBeSaved) {
    // Otto has no order and counts as 0, which puts him before milo at 1 and juno at 2. Of these,
    // otto and milo are unlocked by symbols. No call here loads the characters; loading the
    // weights brings them in.
    Package("Characters/data", R"({"juno":"{\"order\":2}","otto":"{\"unlockType\":\"symbols\"}",)"
                               R"("milo":"{\"unlockType\":\"symbols\",\"order\":1}"})");
    Package("Text/CharacterSymbolWeight", R"({"milo":7,"juno":3})");
    // A plain file where the folder belongs makes saving fail. That costs one error message, while
    // the load still succeeds.
    engine::WriteFile(table::AuthoringFolder(), "a file in the folder's way");
    EXPECT_TRUE(Chest::LoadCharacterSymbolWeight());
    // Milo keeps his 7, juno is dropped because symbols do not unlock her, and otto, who had no
    // weight, gets 1.
    EXPECT_THAT(EntriesOf(*Chest::characterSymbolWeight),
                ElementsAre(std::pair{CharacterType::milo, 7}, std::pair{CharacterType::otto, 1}));
    EXPECT_THAT(*Characters::characterOrder,
                ElementsAre(CharacterType::otto, CharacterType::milo, CharacterType::juno));
    EXPECT_EQ(errors.size(), 1);
}

}  // namespace

// The packaged texts that the game parses as it starts.
#include "Target.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/platform/Folders.h"
#include "engine/widgets/text/Markup.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "progression/characters/CharacterThemes.h"
#include "progression/helmets/HelmetThemes.h"
#include "progression/rewards/DailyLandingAwards.h"
#include "progression/rewards/DailyWord.h"
#include "progression/tables/TableText.h"
#include "progression/tasks/TasksData.h"
#include "progression/tasks/TasksManager.h"
#include "progression/upgrades/Upgrades.h"

using namespace engine;

namespace fuzz {
namespace {

/// Has the game take its assets from where the tables' writers put theirs.
void UseAuthoredAssets() { Folders::Set(Folders::data(), table::AuthoringFolder()); }

std::string Shipped(std::string_view name) { return *ReadFile(fmt::format("{}/{}.txt", AssetFolder(), name)); }

// The name comes without the root folder or extension: "Text/Chest" lands in
// Resources/Text/Chest.txt of the data folder. Plant before the game loads the text.
void PlantText(const Sandbox& sandbox, std::string_view name, std::string_view text) {
    sandbox.Plant(fmt::format("Resources/{}.txt", name), text);
}

Seeds Locales() {
    return {"[FRONT_UI_TASKS] {0:N0} of {1:0.0#%}\n[ gameover_ui_play ] \\[{2}\\] {{caf\u00e9}} {0:D2}",
            Shipped("Text/english_locale").substr(0, 1000)};
}

void ReadLocale(std::string_view input) {
    const Sandbox sandbox;
    PlantText(sandbox, "Text/other_locale", input);
    UseAuthoredAssets();
    // A refused file doesn't end the run: the loop below still formats whatever texts the game has
    // then.
    Attempt([] { Strings::SetLanguage("other"); });
    for (const LanguageKey key : MembersOf<LanguageKey>()) {
        const std::string& text = Strings::Get(key);
        // Texts are tried one at a time, so one that can't be formatted doesn't hide the rest. The
        // arguments are a negative whole number, a fraction and a text, to meet different format
        // codes.
        if (!text.empty()) Attempt([&text] { ReadLetters(Format(text, -1234567, 0.125, "name"), /*markup=*/true); });
    }
}

void OpenBoxes() {
    constexpr int kPastTheFixedPrizes = 8;
    for (const Chest::Type type : MembersOf<Chest::Type>()) {
        for (int i = 0; i < kPastTheFixedPrizes; ++i) Chest::Roll(type);
    }
}

void OpenShippedBoxes() {
    // ReadTable has pointed the game back at the shipped assets by now, so shipped prizes meet the
    // planted table in memory.
    Chest::LoadPrizeTables();
    OpenBoxes();
}

void PlayTasks() {
    TasksManager& tasks = TasksManager::Instance();
    tasks.setInRun(true);
    for (const TaskTarget target : MembersOf<TaskTarget>()) tasks.PlayerDidThis(target, 100);
    for (int slot = 0; slot < kTasksPerSet; ++slot) tasks.SkipTask(slot);
    tasks.setInRun(false);
}

void PlayShippedSets() {
    TasksData::LoadStorylineTasks();
    PlayTasks();
}

void PriceUpgrades() {
    for (const auto& [type, upgrade] : *Upgrades::upgrades) upgrade.getPrice(upgrade.numberOfTiers - 1);
}

struct Table {
    std::string_view name;
    std::function<void()> load;
    std::function<void()> save;
    /// What the game does with it, where that is more than looking things up.
    std::function<void()> use = [] {};
};

// The order matters, since an input's first byte is taken modulo the number of tables: with 11
// entries a byte of 13 picks index 2, the upgrades. A new entry at the end leaves bytes 0 to 10
// pointing where they did.
const Table kTables[] = {
    {"Text/Task/taskTemplates", TasksData::LoadTaskTemplates, TasksData::SaveTaskTemplates, PlayShippedSets},
    {"Text/Task/repeatableTasks", TasksData::LoadRepeatableTasks, TasksData::SaveRepeatableTasks, PlayTasks},
    {"Text/Upgrades", Upgrades::LoadFile, Upgrades::Save, PriceUpgrades},
    {"Characters/data", Characters::LoadFile, Characters::SaveFile, OpenShippedBoxes},
    {"Text/CharacterThemes", CharacterThemes::LoadFile, CharacterThemes::SaveFile},
    {"Text/Chest", Chest::LoadPrizeTables, Chest::SavePrizeTables, OpenBoxes},
    {"Text/CharacterSymbolWeight", Chest::LoadCharacterSymbolWeight, Chest::SaveCharacterSymbolWeight,
     OpenShippedBoxes},
    {"Text/Helm", Helmets::Load, Helmets::Save},
    {"Text/HelmetThemes", HelmetThemes::Load, HelmetThemes::Save, HelmetThemes::VerifyData},
    {"Text/dailyLanding", DailyLandingAwards::LoadFile, DailyLandingAwards::SaveFile},
    {"Text/dailyword", DailyWord::LoadFile, DailyWord::SaveFile},
};

/// An input's first byte chooses the table. A seed holds a shipped table's first two entries, to keep it small.
Seeds Tables() {
    Seeds seeds;
    for (const Table& table : kTables) {
        Json entries = *ParseJson(Shipped(table.name));
        entries.erase(std::next(entries.begin(), 2), entries.end());
        // The size is read before the push, so it is this table's index in kTables and thus the
        // byte that selects it.
        seeds.push_back(static_cast<char>(seeds.size()) + ToJsonText(entries));
    }
    return seeds;
}

void ReadTable(std::string_view input) {
    if (input.empty()) return;
    // The cast keeps a byte above 127 positive where char is signed: 200 gives 200 % 11 = 2.
    const Table& table = kTables[static_cast<unsigned char>(input.front()) % std::size(kTables)];
    const Sandbox sandbox;
    // Read from the shipped assets, so it has to come before UseAuthoredAssets.
    Characters::LoadFile();
    PlantText(sandbox, table.name, input.substr(1));
    UseAuthoredAssets();
    // A refused table is a valid outcome. One that is taken must survive being written and read
    // again. The save runs outside Attempt, so an exception from it counts as a finding.
    if (Attempt(table.load)) {
        table.save();
        Require(Attempt(table.load), "a table's reader takes what its writer wrote");
    }
    // The table just read stays in memory while its use loads other tables from the shipped
    // assets. The use runs even after a refused load, and may throw.
    Folders::Set(Folders::data(), AssetFolder());
    Attempt(table.use);
}

const Target locale{"locale", Locales, ReadLocale};
const Target tables{"tables", Tables, ReadTable};

}  // namespace
}  // namespace fuzz

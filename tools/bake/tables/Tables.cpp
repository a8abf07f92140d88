/*
 * Bakes all the progression tables in one pass. BakeTables points the game's folders at a scratch
 * folder, reads each content file into the game's static tables, lets the game's own writers save
 * them, and copies the outcome over the assets. Saving starts only after all the reading is done,
 * so a refused file stops the bake before a table is written.
 */
#include "bake/tables/Tables.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Folders.h"
#include "progression/characters/CharacterThemes.h"
#include "progression/helmets/HelmetThemes.h"
#include "progression/rewards/DailyLandingAwards.h"
#include "progression/rewards/DailyWord.h"
#include "progression/tables/TableText.h"
#include "progression/tasks/TasksData.h"
#include "progression/upgrades/Upgrades.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

void ReadAll(const Job& job) {
    const auto file = [&job](std::string_view name) {
        return Yaml::Load(fmt::format("{}/tables/{}.yaml", job.content, name));
    };
    const SpriteNames sprites;
    ReadUpgrades(file("upgrades"), sprites);
    ReadCharacters(file("characters"), sprites);
    ReadHelmets(file("helmets"), sprites);
    // The order from here matters: task kinds are checked against the box prizes, and task sets
    // look up their kinds.
    ReadBoxes(file("boxes"));
    ReadDailyRewards(file("daily"));
    ReadTaskKinds(file("task-kinds"));
    ReadTaskSets(file("task-sets"));
}

void SaveAll() {
    TasksData::SaveTaskTemplates();
    TasksData::SaveStorylineTasks();
    TasksData::SaveRepeatableTasks();
    Upgrades::Save();
    Characters::SaveFile();
    CharacterThemes::SaveFile();
    Helmets::Save();
    HelmetThemes::Save();
    Chest::SavePrizeTables();
    Chest::SaveCharacterSymbolWeight();
    DailyLandingAwards::SaveFile();
    DailyWord::SaveFile();
}

}  // namespace

void BakeTables(const Job& job) {
    const std::string scratch = job.assets + "/.tables";
    engine::Folders::Set(scratch, job.assets);
    // The game logs a failed write and carries on; the bake must not.
    engine::Log::SetSink([](engine::Log::Level level, std::string_view text) {
        if (level == engine::Log::Level::Error) throw engine::Error("{}", text);
    });

    ReadAll(job);
    SaveAll();
    // This merges into the assets: files of the same name are replaced and others stay.
    fs::copy(table::AuthoringFolder(), job.assets, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove_all(scratch);
}

}  // namespace bake

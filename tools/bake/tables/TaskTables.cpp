/*
 * Reads the kinds of task and the sets that are made of them. ReadTaskKinds turns each record into
 * a template and has FlawOf look for combinations that can't work in play. ReadTaskSets then finds
 * each task's template to check its goal and wording, so the kinds have to be in place first. The
 * boxes come before both, because FlawOf consults the prize tables.
 */
#include <algorithm>

#include "bake/tables/Tables.h"
#include "engine/core/Format.h"
#include "foundation/text/Strings.h"
#include "progression/rewards/Chest.h"
#include "progression/tasks/TasksData.h"

namespace bake {
namespace {

using enum TaskTarget;

// One set for each step of the multiplier from x1 to x30.
constexpr std::size_t kStorylineSets = 29;
constexpr std::size_t kLeastRepeatableSets = 2;
constexpr int kTrackPowerupKinds = 4;

// FlawOf refuses these targets whatever the other settings are.
constexpr TaskTarget kNeverReported[] = {
    none,           BeatFriends,      CollectCoinPouch, HaveTrophiesFirstAchievements,
    PokeFriend,     TaskSetSingleRun, WinDuels,         DuelFriends,
    WinDuelsInARow, Letters};
/// A player may have done all of these before the task comes up.
constexpr TaskTarget kExhaustible[] = {HaveUpgrades, Symbols,  HaveDuke, HaveIvy,  HaveMime,  HaveOtto, HaveNell,
                                       HaveKit,      HaveMara, HaveUma,  HaveFinn, HaveBaron, HaveVega};
constexpr TaskTarget kReportedBetweenSets[] = {TaskTarget::TaskSet, ReachTaskSet};
constexpr TaskTarget kReportedOutsideRuns[] = {
    GetExactlyAmountOfCoins, BeatOwnHighscore, SpendCoin,          DailyQuests,
    DailyQuestInRow,         BuyMysterybox,    HaveHeadStartLarge, SkipTask};

bool IsAmong(std::span<const TaskTarget> targets, TaskTarget target) { return std::ranges::count(targets, target) > 0; }

bool CanWinGrandPrize() {
    const auto isGrand = [](const Chest::PrizeEntry& row) {
        // A range stores one past its largest amount, while a single amount has min equal to max.
        // Taking the larger of min and max - 1 covers both: 100 to 500 is stored as 100 and 501
        // and gives 500, and a plain 500 gives max(500, 499), which is 500.
        return row.itemType == CelebrationRewardType::coins && std::max(row.min, row.max - 1) >= Chest::kGrandPrize;
    };
    // Only the first box type's table counts, and front() needs a table to be there.
    return !Chest::prizeTables->empty() && std::ranges::any_of(Chest::prizeTables->front(), isGrand);
}

/// Why a task of this kind could leave a player stuck, or complete itself; empty when it can't.
std::string_view FlawOf(const TaskTemplate& kind) {
    const TaskTarget target = kind.taskTarget;
    if (IsAmong(kNeverReported, target)) return "is never reported";
    if (IsAmong(kExhaustible, target)) return "can be used up before the task is set";
    if (IsAmong(kReportedBetweenSets, target)) return "is only reported between sets";
    if (target == ChestGrandPrize && !CanWinGrandPrize()) return "needs a normal box that can hold the grand prize";
    if (kind.singleRun && IsAmong(kReportedOutsideRuns, target)) return "is reported outside runs, so not singleRun";
    if (target == TimeDeath && !(kind.completeIfLess && kind.singleRun)) return "needs singleRun and completeIf: less";
    // This and the check above make completeIfLess and TimeDeath go together: neither is accepted
    // without the other. The next two checks do the same for completeIfEqual and
    // GetExactlyAmountOfCoins.
    if (target != TimeDeath && kind.completeIfLess) return "would complete at its first report with completeIf: less";
    if (target == GetExactlyAmountOfCoins && !kind.completeIfEqual) return "needs completeIf: equal";
    if (target != GetExactlyAmountOfCoins && kind.completeIfEqual) return "never adds up with completeIf: equal";
    if (target == OneOfEachPowerup && !kind.singleRun) return "needs singleRun";
    return {};
}

template <class... Numbers>
LanguageKey Filled(LanguageKey key, const Yaml& place, Numbers... numbers) {
    try {
        // A trial run whose result is dropped. It fails here, at the bake, if the text has a
        // placeholder beyond the numbers given: with one number, {0} passes and {1} does not.
        engine::Format(Strings::Get(key), numbers...);
    } catch (const engine::Error&) {
        place.Fail("\"{}\" asks for a number that it is not given", Strings::Get(key));
    }
    return key;
}

TaskTemplate ReadKind(const Yaml& record) {
    record.AllowOnly({"counts", "text", "singleRun", "completeIf"});
    const Yaml stem = record.Required("text");
    const std::string completeIf = record["completeIf"].Text("more");
    if (completeIf != "more" && completeIf != "less" && completeIf != "equal")
        record.Fail("completeIf is less or equal");

    TaskTemplate kind;
    // The order matters, as each single form falls back on the plural form read just before it.
    // The long texts are tried with two numbers and the short ones with one.
    kind.description = Filled(TextKey(stem), stem, 0, 0);
    kind.descriptionSingle = Filled(TextKeyOr(stem, "_ONE", kind.description), stem, 0, 0);
    kind.ultraShortDescription = Filled(TextKey(stem, "_SHORT"), stem, 0);
    kind.ultraShortDescriptionSingle = Filled(TextKeyOr(stem, "_ONE_SHORT", kind.ultraShortDescription), stem, 0);
    kind.taskTarget = Member<TaskTarget>(record.Required("counts"));
    kind.singleRun = record["singleRun"].Flag(false);
    kind.completeIfLess = completeIf == "less";
    kind.completeIfEqual = completeIf == "equal";
    // FlawOf reads the target and all three flags, so this has to follow their assignment.
    if (const std::string_view flaw = FlawOf(kind); !flaw.empty()) {
        record.Fail("{} {}", engine::NameOf(kind.taskTarget), flaw);
    }
    return kind;
}

Task ReadTask(const Yaml::Member& entry) {
    const auto& [name, goal] = entry;
    // The goal also stands in as the place to report a bad name, since the key itself is plain
    // text.
    const Task task{MemberNamed<TaskType>(name, goal), AtLeast(1, goal)};
    const TaskTemplate* kind = TasksData::taskTemplates->Find(task.type);
    if (!kind) goal.Fail("{} is not among the task kinds", name);
    if (kind->taskTarget == OneOfEachPowerup && task.aim != kTrackPowerupKinds) {
        goal.Fail("there are {} kinds of power-up to pick up", kTrackPowerupKinds);
    }
    const std::string& text = Strings::Get(task.aim == 1 ? kind->descriptionSingle : kind->description);
    const bool namesGoal = text.find("{0") != std::string::npos || kind->taskTarget == OneOfEachPowerup;
    // A text that shows its number suits goals above 1, and a text without one suits a goal of
    // exactly 1. With "{0}" in the text and a goal of 1 both sides are true, and without it and a
    // goal of 5 both are false, so both are refused. OneOfEachPowerup counts as naming its goal
    // because that goal is fixed.
    if (namesGoal == (task.aim == 1)) goal.Fail("\"{}\" does not read well for a goal of {}", text, task.aim);
    return task;
}

// The leading :: is needed because `using enum TaskTarget` brings in an enumerator that is also
// called TaskSet and would hide the type.
std::vector<::TaskSet> ReadSets(const Yaml& list) {
    std::vector<::TaskSet> sets;
    for (const Yaml& set : list.items()) {
        // The transform below writes straight into the new set without growing it, so the count
        // has to be right beforehand.
        if (set.members().size() != kTasksPerSet) set.Fail("a set has {} tasks", kTasksPerSet);
        std::ranges::transform(set.members(), sets.emplace_back().begin(), ReadTask);
    }
    return sets;
}

}  // namespace

void ReadTaskKinds(const Yaml& file) {
    TasksData::taskTemplates->Clear();
    for (const auto& [name, record] : file.members()) {
        TasksData::taskTemplates->Set(MemberNamed<TaskType>(name, record), ReadKind(record));
    }
}

void ReadTaskSets(const Yaml& file) {
    file.AllowOnly({"storyline", "repeatable"});
    TasksData::singleuseTasks = ReadSets(file.Required("storyline"));
    TasksData::repeatableTasks = ReadSets(file.Required("repeatable"));
    // The counts are checked after both lists are read, so a bad task in either is reported first.
    if (TasksData::singleuseTasks->size() != kStorylineSets) {
        file["storyline"].Fail("the storyline needs {} sets, one for each step of the multiplier", kStorylineSets);
    }
    if (TasksData::repeatableTasks->size() < kLeastRepeatableSets) {
        file["repeatable"].Fail("at least {} sets have to repeat", kLeastRepeatableSets);
    }
}

}  // namespace bake

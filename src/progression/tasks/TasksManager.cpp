/*
 * Turns reports of what the player did into progress on the three tasks of the current set.
 * PlayerDidThis picks the matching slots, Count applies the template's rule, and Complete marks a
 * slot done and, with the last one, moves on to the next set. Single-run tasks count in
 * `runProgress`, which exists only during a run. Other progress is kept in the profile, as is
 * completion itself: a task is complete once its stored value reaches the aim.
 */
#include "progression/tasks/TasksManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/profile/RewardManager.h"
#include "foundation/text/Strings.h"
#include "progression/tasks/TasksData.h"
#include "run/character/Character.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;

namespace {

constexpr double kGroundHeight = 1;  // A landing below this is on the ground, not on a roof.

PlayerInfo& Profile() { return PlayerInfo::Instance(); }

bool IsLeavingFromPause() {
    return UIScreenController::isInstanced() && UIScreenController::Instance()->GetTopScreenName() == "PauseUI";
}

int WholeSecondsInLane() {
    const Ref<Character> runner = Character::Instance();
    return runner ? static_cast<int>(Time::now() - runner->sameLaneTimeStamp) : 0;
}

}  // namespace

TasksManager& TasksManager::Instance() { return ProcessInstance<TasksManager>(); }

TasksManager::TasksManager() {
    AddSets(*TasksData::singleuseTasks);
    // Taken between the two calls, this is both the number of storyline sets and the index of the
    // first repeatable one.
    storyCount = taskSetCount();
    AddSets(*TasksData::repeatableTasks);

    if (currentTaskSet() < 0) Profile().InitCurrentTaskSet(0, kTasksPerSet, true);
    if (currentTaskSet() >= taskSetCount()) {
        Log::Error("Task set {} is not among the {} sets of the tables", currentTaskSet(), taskSetCount());
    }
}

void TasksManager::AddSets(const std::vector<TaskSet>& table) {
    for (const TaskSet& tasks : table) {
        Set& set = sets.emplace_back();
        for (int i = 0; i < kTasksPerSet; ++i) {
            const TaskTemplate* rules = TasksData::taskTemplates->Find(tasks[i].type);
            if (!rules) Log::Error("There is no template for the task {}", NameOf(tasks[i].type));
            // A task without a template still takes its slot, with the target none, so the other
            // slots keep their indices.
            set[i] = {tasks[i], rules ? *rules : TaskTemplate{}};
        }
    }
}

TasksManager::Slot TasksManager::SlotAt(int index) const {
    if (sets.empty()) return {};
    return sets[std::clamp(currentTaskSet(), 0, taskSetCount() - 1)].at(index);
}

bool TasksManager::IsComplete(int index) const {
    return Profile().GetCurrentTaskProgress(index) >= SlotAt(index).task.aim;
}

bool TasksManager::IsSetComplete() const {
    for (int i = 0; i < kTasksPerSet; ++i) {
        if (!IsComplete(i)) return false;
    }
    // Without sets, SlotAt hands out slots with an aim of 0, which pass IsComplete at a progress
    // of 0, so that case is excluded here.
    return !sets.empty();
}

TaskInfo TasksManager::GetTaskInfo(int taskNumber) const {
    const auto [task, rules] = SlotAt(taskNumber);
    const int stored = Profile().GetCurrentTaskProgress(taskNumber);
    const bool complete = stored >= task.aim;
    // For a single-run aim of 10 with 4 counted in this run, the run's 4 is given; once the task
    // is complete, the stored 10 is.
    const bool countsThisRun = rules.singleRun && inRun() && !complete;
    return {task, rules, countsThisRun ? (*runProgress)[taskNumber] : stored, complete};
}

std::array<TaskInfo, kTasksPerSet> TasksManager::GetTaskInfo() const {
    return {GetTaskInfo(0), GetTaskInfo(1), GetTaskInfo(2)};
}

bool TasksManager::IsTaskTargetActive(TaskTarget target) const {
    for (int i = 0; i < kTasksPerSet; ++i) {
        if (SlotAt(i).rules.taskTarget == target) return !IsComplete(i);
    }
    return false;
}

void TasksManager::PlayerDidThis(TaskTarget myTask, int magnitude, int taskToIgnore) {
    for (int i = 0; i < kTasksPerSet; ++i) {
        const TaskTemplate rules = SlotAt(i).rules;
        // Outside a run, single-run tasks are passed over, as KeepProgress would have no counters
        // to write to.
        if (i != taskToIgnore && rules.taskTarget == myTask && (inRun() || !rules.singleRun)) Count(i, magnitude);
    }
}

void TasksManager::Count(int index, int magnitude) {
    const auto [task, rules, progress, wasComplete] = GetTaskInfo(index);
    const int total = static_cast<int>(std::min<std::int64_t>(std::int64_t{progress} + magnitude, INT32_MAX));

    if (rules.completeIfLess) {
        // For a single-run task with an aim of 10, a first report of 8 completes it at once, while
        // 12 is kept and so fails the check in CompleteTasksKeptBelowAim.
        if (rules.singleRun || total > task.aim) KeepProgress(index, total);
        if (total <= task.aim) Complete(index);
    } else if (rules.completeIfEqual) {
        // Nothing is kept in this branch. For the coin target the report itself has to match: with
        // an aim of 100, neither 99 nor 101 completes it.
        const int value = rules.taskTarget == TaskTarget::GetExactlyAmountOfCoins ? magnitude : total;
        if (value == task.aim) Complete(index);
    } else if (total < task.aim) {
        KeepProgress(index, total);
    } else if (progress < task.aim) {
        // From 3 of 5, a report of 4 makes 7 and lands here. At 5 of 5 the branch below only
        // writes the aim again, so the task is not announced or counted twice.
        Complete(index);
    } else {
        Profile().SetCurrentTaskProgress(index, task.aim);
    }
}

void TasksManager::KeepProgress(int index, int progress) {
    if (SlotAt(index).rules.singleRun) {
        (*runProgress)[index] = progress;
    } else {
        Profile().SetCurrentTaskProgress(index, progress);
    }
}

void TasksManager::RemoveProgressForThis(TaskTarget myTask) {
    for (int i = 0; i < kTasksPerSet; ++i) {
        if (SlotAt(i).rules.taskTarget == myTask && !IsComplete(i)) ResetProgressForTaskIndex(i);
    }
}

void TasksManager::ResetProgressForTaskIndex(int questIndex) {
    Profile().SetCurrentTaskProgress(questIndex, 0);
    if (inRun()) (*runProgress)[questIndex] = 0;
}

void TasksManager::SkipTask(int taskNumber) {
    // A task of skipping tasks must not be completed by its own skip as well.
    PlayerDidThis(TaskTarget::SkipTask, 1, taskNumber);
    // Completing comes last because it may begin the next set, whose tasks would then receive the
    // report of this skip.
    Complete(taskNumber);
}

void TasksManager::OnChangeIsCharacterOnGround(Ref<Node> characterTransform) {
    if (characterTransform->localPosition().y < kGroundHeight) {
        RemoveProgressForThis(TaskTarget::EarnCoinWithoutTouchingGround);
    }
}

void TasksManager::Complete(int index) {
    const auto [task, rules] = SlotAt(index);
    // This write is what makes IsComplete true, so it has to come before the set is checked.
    Profile().SetCurrentTaskProgress(index, task.aim);
    if (!onTaskComplete.empty()) {
        const LanguageKey text = task.aim == 1 ? rules.ultraShortDescriptionSingle : rules.ultraShortDescription;
        onTaskComplete.Raise(Format(Strings::Get(text), task.aim));
    }
    Profile().stats().Increment(Stat::TaskCompleted);
    if (IsSetComplete()) CompleteSet();
}

void TasksManager::CompleteSet() {
    // Reported while the old set is still current, so it does not count towards the new one.
    // ReachTaskSet below is reported after the change and does.
    PlayerDidThis(TaskTarget::TaskSet);
    if (inRun()) runProgress->fill(0);
    if (currentTaskSet() >= storyCount) {
        RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::SuperChest, /*shouldSaveToDisk=*/!inRun());
        if (!inRun() && UIScreenController::isInstanced()) UIScreenController::Instance()->QueueChest();
    }
    const int next = NextSet();
    Profile().setTaskCompletedSum(Profile().taskCompletedSum() + 1);
    BeginSet(next);
    onTaskSetComplete.Raise();
    PlayerDidThis(TaskTarget::ReachTaskSet);
}

int TasksManager::NextSet() const {
    const int last = taskSetCount() - 1;
    // With 2 storyline and 3 repeatable sets the order is 0, 1, 2, 3, 4, 2, 3 and so on. Without
    // repeatable sets the last storyline set comes round again.
    return currentTaskSet() < last ? currentTaskSet() + 1 : std::min(storyCount, last);
}

void TasksManager::BeginSet(int taskSet) {
    // The profile ignores a move to the set it is on, which is how a lone repeatable set comes round again.
    for (int i = 0; i < kTasksPerSet; ++i) Profile().SetCurrentTaskProgress(i, 0);
    Profile().InitCurrentTaskSet(taskSet, kTasksPerSet, true);
}

int TasksManager::currentTaskSet() const { return Profile().currentTaskSet(); }

void TasksManager::setCurrentTaskSet(int taskSet) {
    if (sets.empty() || taskSet == currentTaskSet()) return;
    // A set's box is saved before the set advances, so a game killed in between starts on a completed set.
    if (taskSet == currentTaskSet() + 1 && IsSetComplete()) return BeginSet(NextSet());
    Profile().InitCurrentTaskSet(std::clamp(taskSet, 0, taskSetCount() - 1), kTasksPerSet, true);
}

void TasksManager::setInRun(bool running) {
    if (running) {
        runProgress.emplace();
    } else if (inRun()) {
        EndRun();
    }
}

void TasksManager::EndRun() {
    if (!IsLeavingFromPause()) CompleteTasksKeptBelowAim();
    PlayerDidThis(TaskTarget::StayInOneLane, WholeSecondsInLane());
    RemoveProgressForThis(TaskTarget::StayInOneLane);
    // The counters are dropped last because the steps above still need them for single-run tasks.
    runProgress.reset();
}

void TasksManager::CompleteTasksKeptBelowAim() {
    for (int i = 0; i < kTasksPerSet; ++i) {
        const auto [task, rules, progress, complete] = GetTaskInfo(i);
        // Count already completes such a task on a report within the aim. This catches one that
        // had no report, such as an aim of 500 with the counter still at 0.
        if (rules.singleRun && rules.completeIfLess && !complete && progress < task.aim) Complete(i);
    }
}

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "progression/tasks/Task.h"

namespace engine {
class Node;
}

/// Counts what the player does against the current set of three tasks, and moves on when all three are complete.
/// Whatever must survive is in the profile; only the progress of the run under way is kept here.
///
/// Completing a task can complete the set, whose listeners report again, so nothing about the current set may be
/// remembered across a completion.
class TasksManager {
public:
    static constexpr int kNoSlot = -1;

    static TasksManager& Instance();
    TasksManager();

    void PlayerDidThis(TaskTarget myTask, int magnitude = 1, int taskToIgnore = kNoSlot);
    /// Resets the incomplete tasks that count `myTask`.
    void RemoveProgressForThis(TaskTarget myTask);
    void SkipTask(int taskNumber);
    void OnChangeIsCharacterOnGround(engine::Ref<engine::Node> characterTransform);

    int currentTaskSet() const;
    /// Clamps to the sets there are, except that moving on from a completed last set starts the cycle again.
    void setCurrentTaskSet(int taskSet);
    int taskSetCount() const { return static_cast<int>(sets.size()); }
    int taskSetStoryCount() const { return storyCount; }

    bool inRun() const { return runProgress.has_value(); }
    void setInRun(bool running);

    std::array<TaskInfo, kTasksPerSet> GetTaskInfo() const;
    TaskInfo GetTaskInfo(int taskNumber) const;
    bool IsTaskTargetActive(TaskTarget target) const;

    /// Raised with the task's short text.
    engine::Event<const std::string&> onTaskComplete;
    /// Raised once the next set has become current.
    engine::Event<> onTaskSetComplete;

private:
    struct Slot {
        Task task;
        TaskTemplate rules;
    };
    using Set = std::array<Slot, kTasksPerSet>;

    void AddSets(const std::vector<TaskSet>& table);
    Slot SlotAt(int index) const;
    bool IsComplete(int index) const;
    bool IsSetComplete() const;

    void Count(int index, int magnitude);
    void KeepProgress(int index, int progress);
    void ResetProgressForTaskIndex(int questIndex);
    void Complete(int index);
    void CompleteSet();
    int NextSet() const;
    void BeginSet(int taskSet);
    void EndRun();
    void CompleteTasksKeptBelowAim();

    std::vector<Set> sets;  ///< The storyline sets, then the repeatable ones.
    int storyCount = 0;
    std::optional<std::array<int, kTasksPerSet>> runProgress;
};

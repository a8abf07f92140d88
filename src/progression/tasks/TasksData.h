#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ClassWide.h"
#include "engine/core/OrderedMap.h"
#include "progression/tasks/Task.h"

/// The task templates and the task sets. A missing table is logged; a malformed one throws.
class TasksData {
public:
    static void LoadFiles();
    static void LoadRepeatableTasks();
    static void LoadStorylineTasks();
    static void LoadTaskTemplates();

    static void SaveRepeatableTasks();
    static void SaveStorylineTasks();
    static void SaveTaskTemplates();

    static inline engine::ClassWide<engine::OrderedMap<TaskType, TaskTemplate>> taskTemplates;
    /// The storyline sets, which are played once, in order.
    static inline engine::ClassWide<std::vector<TaskSet>> singleuseTasks;
    /// The sets that cycle for ever after the storyline.
    static inline engine::ClassWide<std::vector<TaskSet>> repeatableTasks;

private:
    static void LoadDyadicArrayFile(std::vector<TaskSet>& sets, std::string_view name);
    static void SaveDyadicArrayFile(const std::vector<TaskSet>& sets, std::string_view name);
};

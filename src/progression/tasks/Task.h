#pragma once

#include <array>
#include <string>
#include <string_view>

#include "progression/tasks/TaskTarget.h"
#include "progression/tasks/TaskType.h"

enum class LanguageKey;

/// One task of a set: do `aim` units of what the template of `type` counts.
struct Task {
    static Task Parse(std::string_view text);
    static std::string ToJson(const Task& task);

    TaskType type = TaskType::none;
    int aim = 0;

    bool operator==(const Task&) const = default;
};

inline constexpr int kTasksPerSet = 3;
using TaskSet = std::array<Task, kTasksPerSet>;

/// What a kind of task counts and how it reads. All texts take the aim as {0}; the long ones take a {1} as well.
struct TaskTemplate {
    static TaskTemplate Parse(std::string_view text);
    static std::string ToJson(const TaskTemplate& taskTemplate);

    LanguageKey description{};
    LanguageKey descriptionSingle{};  ///< For an aim of exactly 1.
    LanguageKey ultraShortDescription{};
    LanguageKey ultraShortDescriptionSingle{};
    TaskTarget taskTarget = TaskTarget::none;
    bool singleRun = false;        ///< Progress is lost when the run ends.
    bool completeIfLess = false;   ///< Complete when the total is at most the aim.
    bool completeIfEqual = false;  ///< Complete when the value is exactly the aim.
};

/// A snapshot of one slot of the current set.
struct TaskInfo {
    Task task;
    TaskTemplate template_;
    int progress = 0;
    bool complete = false;
};

/*
 * Reads and writes tasks and their templates as JSON. Each record has one function that lists its
 * keys, and both directions go through it, so the two cannot drift apart.
 */
#include "progression/tasks/Task.h"

#include "foundation/text/LanguageKey.h"
#include "progression/tables/Fields.h"

using table::Fields;

namespace {

// The aim is stored under "goal". A task without that key keeps an aim of 0.
void DescribeTask(Fields& fields, Task& task) { fields.Field("type", task.type).Field("goal", task.aim); }

// No handler for unknown names is given, so a misspelt language key or target throws.
void DescribeTemplate(Fields& fields, TaskTemplate& rules) {
    fields.Field("description", rules.description)
        .Field("descriptionSingle", rules.descriptionSingle)
        .Field("ultraShortDescription", rules.ultraShortDescription)
        .Field("ultraShortDescriptionSingle", rules.ultraShortDescriptionSingle)
        .Field("taskTarget", rules.taskTarget)
        .Field("singleRun", rules.singleRun)
        .Field("completeIfLess", rules.completeIfLess)
        .Field("completeIfEqual", rules.completeIfEqual);
}

}  // namespace

Task Task::Parse(std::string_view text) { return Fields::Read<Task>(table::ParseObject(text), DescribeTask); }

std::string Task::ToJson(const Task& task) { return Fields::Write(task, DescribeTask); }

TaskTemplate TaskTemplate::Parse(std::string_view text) {
    return Fields::Read<TaskTemplate>(table::ParseObject(text), DescribeTemplate);
}

std::string TaskTemplate::ToJson(const TaskTemplate& taskTemplate) {
    return Fields::Write(taskTemplate, DescribeTemplate);
}

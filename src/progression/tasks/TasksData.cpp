/*
 * Loads the task templates and the two lists of sets from packaged tables into class-wide storage,
 * and writes them back as authoring copies. TasksManager copies the tables in its constructor, so
 * they must be loaded before it is built, and a later reload does not reach its copy.
 */
#include "progression/tasks/TasksData.h"

#include "engine/core/Log.h"
#include "engine/platform/Folders.h"
#include "progression/tables/TableText.h"

using namespace engine;

namespace {

constexpr std::string_view kRepeatable = "repeatableTasks";
constexpr std::string_view kStoryline = "storylineTasks";
constexpr std::string_view kTemplates = "taskTemplates";

std::string PathOf(std::string_view name) { return "Text/Task/" + std::string(name); }

std::optional<std::string> LoadText(std::string_view name) {
    std::optional<std::string> text = Assets::Text(PathOf(name));
    if (!text) Log::Error("The file is not exist.");
    return text;
}

TaskSet ParseSet(std::string_view text) {
    const table::List tasks = table::ParseList(text);
    // Only the first three tasks are used: a fourth is ignored, but two are an error, because
    // every slot of the set has to be filled.
    if (tasks.size() < kTasksPerSet) throw Error("A task set has only {} tasks", tasks.size());
    TaskSet set;
    for (int i = 0; i < kTasksPerSet; ++i) set[i] = Task::Parse(tasks[i].Text());
    return set;
}

std::string SetText(const TaskSet& set) { return table::ListText(set, Task::ToJson); }

}  // namespace

void TasksData::LoadFiles() {
    LoadRepeatableTasks();
    LoadStorylineTasks();
    LoadTaskTemplates();
}

void TasksData::LoadRepeatableTasks() { LoadDyadicArrayFile(*repeatableTasks, kRepeatable); }
void TasksData::LoadStorylineTasks() { LoadDyadicArrayFile(*singleuseTasks, kStoryline); }

void TasksData::LoadTaskTemplates() {
    const std::optional<std::string> text = LoadText(kTemplates);
    // A missing table leaves the earlier templates in place, and so does one whose top level fails
    // to parse, since that happens before Clear.
    if (!text) return;
    const table::Object entries = table::ParseObject(*text);
    taskTemplates->Clear();
    for (const auto& [name, value] : entries) {
        taskTemplates->Set(table::MemberNamed<TaskType>(name), TaskTemplate::Parse(value.Text()));
    }
}

// The table is nested three deep, each level a text inside the one above: a list of sets, a set as
// a list of tasks, a task as an object. The sets are cleared first, so a missing table leaves
// none.
void TasksData::LoadDyadicArrayFile(std::vector<TaskSet>& sets, std::string_view name) {
    sets.clear();
    if (const std::optional<std::string> text = LoadText(name)) {
        for (const table::Value& set : table::ParseList(*text)) sets.push_back(ParseSet(set.Text()));
    }
}

void TasksData::SaveRepeatableTasks() { SaveDyadicArrayFile(*repeatableTasks, kRepeatable); }
void TasksData::SaveStorylineTasks() { SaveDyadicArrayFile(*singleuseTasks, kStoryline); }

void TasksData::SaveTaskTemplates() {
    table::Save(PathOf(kTemplates), table::ObjectText(*taskTemplates, TaskTemplate::ToJson));
}

void TasksData::SaveDyadicArrayFile(const std::vector<TaskSet>& sets, std::string_view name) {
    table::Save(PathOf(name), table::ListText(sets, SetText));
}

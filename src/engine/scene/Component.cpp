/*
 * Runs a component's life: the hooks it is owed, its routines and delayed calls, and its end.
 * Changes of its flags or of its node's activity lead to Reconcile, which compares the wanted
 * state with the current one and calls the hooks for the difference. Routines and delayed calls
 * share Schedule but sit in separate lists, so that stopping the one kind leaves the other alone.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

// Both coroutines take `call` by value, because it has to live in the coroutine's frame across the
// waits.
Routine CallOnce(double delay, std::function<void()> call) {
    co_await Seconds{delay};
    call();
}

Routine CallRepeatedly(double delay, double period, std::function<void()> call) {
    // With a delay of 2 and a period of 5, the calls come at about 2, 7 and 12 seconds.
    for (co_await Seconds{delay};; co_await Seconds{period}) call();
}

template <class Tasks>
void StopNamed(const Tasks& tasks, std::string_view name) {
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].name == name) tasks[i].routine.Stop();
    }
}

template <class Tasks>
void StopAll(Tasks& tasks) {
    // The member list is emptied first, so the loop walks a list that nothing reached from Stop
    // can change.
    for (const auto& task : std::exchange(tasks, {})) task.routine.Stop();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    switchedOn = enabled;
    // Before creation only the flag is kept, as Reconcile could run Created out of its turn.
    if (wasCreated) Reconcile();
}

void Component::Destroy() {
    if (retiring) return;
    Retire();
    Expire();
    ownerNode->Release(*this);
}

Routine Component::StartRoutine(std::string_view name, Routine routine) {
    if (!ownerNode->activeInHierarchy() || retiring) {
        routine.Stop();
        return routine;
    }
    Schedule(routineTasks, name, routine);
    return routine;
}

void Component::StopRoutine(std::string_view name) { StopNamed(routineTasks, name); }

void Component::StopAllRoutines() { StopAll(routineTasks); }

void Component::CallAfter(std::string_view name, double delay, std::function<void()> call) {
    Schedule(callTasks, name, CallOnce(delay, std::move(call)));
}

void Component::CallEvery(std::string_view name, double delay, double period, std::function<void()> call) {
    Schedule(callTasks, name, CallRepeatedly(delay, period, std::move(call)));
}

bool Component::IsCallPending(std::string_view name) const {
    return std::ranges::any_of(callTasks, [name](const Task& t) { return t.name == name && t.routine.waiting(); });
}

void Component::CancelCall(std::string_view name) { StopNamed(callTasks, name); }

bool Component::Receive(std::string_view message, const Argument& argument) {
    const TypeInfo::Receiver* receiver = ownType->FindMessage(message);
    if (receiver) Guarded([&] { (*receiver)(*this, argument); });
    return receiver != nullptr;
}

void Component::Reconcile() {
    if (!wasCreated && !retiring && ownerNode->activeInHierarchy()) {
        // Set before the hook, so that a SetEnabled inside Created can't create it twice.
        wasCreated = true;
        Guarded([this] { Created(); });
    }
    const bool shouldBeLive = wasCreated && switchedOn && !retiring && ownerNode->activeInHierarchy();
    if (isLive == shouldBeLive) return;
    isLive = shouldBeLive;
    ++enablings;
    if (isLive) Scheduler::Instance().Enlist(*this);
    Guarded([this] { isLive ? Enabled() : Disabled(); });
}

void Component::Retire() {
    if (std::exchange(retiring, true)) return;
    // With `retiring` set, Reconcile can only switch off. So Disabled comes before Destroyed, and
    // a component that was never created gets neither.
    Reconcile();
    if (wasCreated) Guarded([this] { Destroyed(); });
    StopAll(routineTasks);
    StopAll(callTasks);
}

void Component::Schedule(std::vector<Task>& tasks, std::string_view name, const Routine& routine) {
    std::erase_if(tasks, [](const Task& task) { return !task.routine.running(); });
    // Listed before its first step, so that the step can already stop it by name.
    tasks.push_back({std::string(name), routine});
    Scheduler::Instance().Enlist(*this, routine);
    Guarded([&routine] { routine.Step(); });
}

void Component::LogFailure(const std::exception& failure) const {
    Log::Error("Exception in {} on {}: {}", ownType->name, ownerNode->path(), failure.what());
}

}  // namespace engine

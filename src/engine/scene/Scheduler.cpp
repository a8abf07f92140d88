/*
 * Holds the components and routines waiting for a frame's calls and runs them in order. `Enlist`
 * records a component with its current `enablings` count. An entry whose component is gone or
 * whose count has since changed is stale: each loop passes over it, so disabling needs no search
 * through the lists. Newcomers wait in `joining` until `Run` next merges them.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/ClassWide.h"
#include "engine/scene/Type.h"

namespace engine {

Scheduler& Scheduler::Instance() { return ProcessInstance<Scheduler>(); }

void Scheduler::Enlist(Component& component) {
    const TypeInfo& type = component.typeInfo();
    const Entry entry{component, component.enablings, type.order};
    if (!component.wasStarted) unstarted.push_back(entry);
    if (type.steps) steps.joining.push_back(entry);
    if (type.lateSteps) lateSteps.joining.push_back(entry);
}

void Scheduler::Enlist(Component& owner, Routine routine) { routines.push_back({owner, std::move(routine)}); }

void Scheduler::Bury(std::unique_ptr<Object> object) { destroyed.push_back(std::move(object)); }

void Scheduler::RunStartHooks() {
    while (!unstarted.empty()) {
        // The batch is taken out first, as a `Started` hook may enlist more components. Those land
        // in the emptied list and are started by the next turn of the outer loop, within the same
        // call.
        std::vector<Entry> batch = std::exchange(unstarted, {});
        std::ranges::stable_sort(batch, {}, &Entry::order);
        for (const Entry& entry : batch) {
            // An earlier hook of this batch may have made the entry stale. `wasStarted` then stays
            // false, so the next `Enlist` queues the component again.
            if (entry.stale()) continue;
            Component& component = *entry.component;
            component.wasStarted = true;
            component.Guarded([&component] { component.Started(); });
        }
    }
}

void Scheduler::Run(HookList& list, void (Component::*hook)()) {
    std::erase_if(list.running, [](const Entry& entry) { return entry.stale(); });
    for (const Entry& entry : list.joining) {
        if (entry.stale()) continue;
        // The upper bound puts a newcomer behind its equals: one of order 0 joining orders 0, 0, 5
        // goes third.
        list.running.insert(std::ranges::upper_bound(list.running, entry.order, {}, &Entry::order), entry);
    }
    list.joining.clear();
    // Hooks enlist into `joining`, so `running` doesn't move under this loop.
    for (const Entry& entry : list.running) {
        if (entry.stale()) continue;
        Component& component = *entry.component;
        component.Guarded([&component, hook] { (component.*hook)(); });
    }
}

void Scheduler::RunRoutines(Routine::Phase phase) {
    // Steps start further routines, so the list may grow and move under the loop.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        if (Component* owner = routines[i].owner.get()) owner->Guarded([&] { routines[i].routine.StepIfDue(phase); });
    }
    // Erased only after the loop, which relies on the indices staying put.
    std::erase_if(routines, [](const OwnedRoutine& entry) { return !entry.owner || !entry.routine.running(); });
}

// Destructors may bury further objects. Each turn moves the list out before freeing it, so that
// those go into an empty list for the next turn.
void Scheduler::FreeDestroyed() {
    while (!destroyed.empty()) std::exchange(destroyed, {});
}

}  // namespace engine

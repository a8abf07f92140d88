#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Runs the hooks and routines of a frame. It lists only what is enabled and has the hook, so the rest costs nothing.
class Scheduler {
public:
    static Scheduler& Instance();

    void Enlist(Component& component);
    void Enlist(Component& owner, Routine routine);
    /// Keeps a destroyed object's memory until the frame's end.
    void Bury(std::unique_ptr<Object> object);

    void RunStartHooks();
    void RunStepHooks() { Run(steps, &Component::Step); }
    void RunLateHooks() { Run(lateSteps, &Component::LateStep); }
    void RunRoutines(Routine::Phase phase);
    void FreeDestroyed();

private:
    struct Entry {
        Ref<Component> component;
        unsigned enabling;
        int order;

        bool stale() const { return !component || component->enablings != enabling; }
    };
    struct HookList {
        std::vector<Entry> running;
        std::vector<Entry> joining;
    };
    struct OwnedRoutine {
        Ref<Component> owner;
        Routine routine;
    };

    static void Run(HookList& list, void (Component::*hook)());

    std::vector<Entry> unstarted;
    HookList steps;
    HookList lateSteps;
    std::vector<OwnedRoutine> routines;
    std::vector<std::unique_ptr<Object>> destroyed;
};

}  // namespace engine

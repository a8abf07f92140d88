#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Message.h"
#include "engine/scene/Routine.h"

namespace engine {

class Collider;
class Node;
class TypeInfo;
template <class T>
class Type;

/// A piece of behaviour on a node. A subclass lists its authored fields and its messages in a static `Describe`, and
/// its source file registers it with ENGINE_COMPONENT (see Type.h). A hook that throws is logged, and the frame goes
/// on.
class Component : public Object {
public:
    Node& node() const { return *ownerNode; }
    const TypeInfo& typeInfo() const { return *ownType; }

    /// Switching a component off stops its step hooks, but not its routines, messages or contacts.
    bool enabled() const { return switchedOn; }
    void SetEnabled(bool enabled);
    /// Switched on, on a node that is active in the hierarchy.
    bool activeAndEnabled() const { return isLive; }

    /// Takes this component off its node. References to it are empty at once; its memory lasts to the frame's end.
    void Destroy();

    /// Runs the first step at once, then one a frame until it ends, is stopped, or the node is deactivated.
    /// On an inactive node nothing starts.
    Routine StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
    Routine StartRoutine(std::string_view name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Delayed calls, on game time. Unlike routines they outlast deactivation and `StopAllRoutines`.
    void CallAfter(std::string_view name, double delay, std::function<void()> call);
    void CallEvery(std::string_view name, double delay, double period, std::function<void()> call);
    bool IsCallPending(std::string_view name) const;
    void CancelCall(std::string_view name);

    /// Delivers a named message, and tells whether this component has a receiver for it.
    bool Receive(std::string_view message, const Argument& argument = {});

    /// Runs `hook`, logging what it throws against this component.
    template <class Hook>
    void Guarded(Hook&& hook) {
        try {
            hook();
        } catch (const std::exception& failure) {
            LogFailure(failure);
        }
    }

    /// Once, when the node is first active in the hierarchy, switched on or not. All fields are loaded by then.
    virtual void Created() {}
    /// Whenever `activeAndEnabled` changes, destruction included.
    virtual void Enabled() {}
    virtual void Disabled() {}
    /// Once, before the first `Step`, and after the creation of all that was loaded or cloned with it.
    virtual void Started() {}
    /// Each frame while `activeAndEnabled`: by the type's order, then in order of enabling.
    virtual void Step() {}
    /// The same, after routines, contacts and animation.
    virtual void LateStep() {}
    /// Only for a component that was created.
    virtual void Destroyed() {}

    /// These reach every created component on an active node, switched on or not.
    virtual void AppPaused(bool /*paused*/) {}
    virtual void AppFocused(bool /*focused*/) {}
    virtual void AppQuitting() {}
    virtual void TriggerEntered(Collider& /*other*/) {}
    virtual void TriggerExited(Collider& /*other*/) {}
    virtual void VisibilityChanged(bool /*visible*/) {}

    /// The node's world placement has gone stale. Comes once until the placement is next read; must only set flags.
    virtual void Moved() {}
    /// Called by the bake on loaded but uncreated content; throws to refuse it.
    virtual void CheckContent() const {}

private:
    friend class Node;
    friend class Scene;
    friend class Scheduler;
    friend class TreeLoader;

    struct Task {
        std::string name;
        Routine routine;
    };

    /// Calls whichever of the creation, enabling and disabling hooks are owed.
    void Reconcile();
    void Retire();
    void Schedule(std::vector<Task>& tasks, std::string_view name, const Routine& routine);
    void LogFailure(const std::exception& failure) const;

    Node* ownerNode = nullptr;
    const TypeInfo* ownType = nullptr;
    std::vector<Task> routineTasks;
    std::vector<Task> callTasks;
    bool switchedOn = true;
    bool isLive = false;
    bool wasCreated = false;
    bool wasStarted = false;
    bool retiring = false;
    unsigned enablings = 0;
};

}  // namespace engine

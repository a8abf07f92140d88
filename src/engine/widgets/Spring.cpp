/*
 * Moves a node a share of the remaining way in each step, then snaps to the goal and switches off.
 * Both `Begin` functions reuse the node's component through `Restart`; only `MoveTo` differs, and
 * the panel's needs a `Panel` on the node.
 */
#include "engine/widgets/Spring.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Panel.h"

namespace engine {
namespace {

/// In units; less than a pixel in a large window.
constexpr double kArrivalDistance = 0.2;

}  // namespace

ENGINE_COMPONENT(Spring);

Spring& Spring::Begin(Node& node, Vec3 target, double strength, bool realTime) {
    return node.GetOrAdd<Spring>()->Restart(target, strength, realTime);
}

Spring& Spring::Restart(Vec3 target, double strength, bool realTime) {
    goal = target;
    rate = strength;
    onRealTime = realTime;
    onFinished = nullptr;
    SetEnabled(true);
    return *this;
}

void Spring::MoveTo(Vec3 position) { node().setLocalPosition(position); }

void Spring::Step() {
    const double delta = onRealTime ? Time::realDelta() : Time::delta();
    // The exponent makes the pace independent of the frame rate: at strength 10, one step of 0.1 s
    // covers 63% of the way, and so do two of 0.05 s.
    const Vec3 next = Lerp(node().localPosition(), goal, 1 - std::exp(-rate * delta));
    if (glm::distance(next, goal) > kArrivalDistance) return MoveTo(next);
    MoveTo(goal);
    SetEnabled(false);
    // Comes after switching off, so that a callback which restarts this spring is not undone.
    if (const std::function<void()> finished = std::exchange(onFinished, nullptr)) finished();
}

ENGINE_COMPONENT(PanelSpring);

Spring& PanelSpring::Begin(Node& node, Vec3 target, double strength) {
    return node.GetOrAdd<PanelSpring>()->Restart(target, strength, true);
}

void PanelSpring::MoveTo(Vec3 position) { node().Get<Panel>()->Scroll(position - node().localPosition()); }

}  // namespace engine

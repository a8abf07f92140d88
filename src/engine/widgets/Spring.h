#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Draws its node toward a local position, ever more slowly, and switches itself off on arriving.
class Spring : public Component {
public:
    /// Takes the place of the node's spring, if it has one, and forgets its `onFinished`. The distance left shrinks
    /// by a factor of e, `strength` times a second.
    static Spring& Begin(Node& node, Vec3 target, double strength, bool realTime = false);

    std::function<void()> onFinished;

protected:
    Spring& Restart(Vec3 target, double strength, bool realTime);
    virtual void MoveTo(Vec3 position);

private:
    void Step() override;

    Vec3 goal = kZero;
    double rate = 0;
    bool onRealTime = false;
};

/// A spring on real time for a scrolling panel, whose clip stays where it is. A drag stops it.
class PanelSpring final : public Spring {
public:
    static Spring& Begin(Node& node, Vec3 target, double strength);

private:
    void MoveTo(Vec3 position) override;
};

}  // namespace engine

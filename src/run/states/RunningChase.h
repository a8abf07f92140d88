#pragma once

#include "foundation/motion/SmoothDamp.h"
#include "run/states/Running.h"

/// The camera's part of one spell of running. It keeps to the ground's height rather than the jumping runner's, bends
/// for tunnels and stairs, ducks under roofs, and eases down after a flight.
class Running::Chase {
public:
    /// The last two only count while the state is in a transition from a height.
    Chase(Running& state, double blendTime, bool rollLanding);

    void Step();

private:
    struct Pose {
        engine::Vec3 position;
        engine::Vec3 target;
    };

    void AimHeight(double runnerY);
    Pose Follow(engine::Vec3 runner);
    Pose HoldUntilPassed(Pose pose, engine::Vec3 runner) const;
    Pose EaseDown(Pose pose, engine::Vec3 runner) const;
    bool HasLanded() const;
    void EndDescent();

    Running& state;
    Character& character;
    CharacterCamera& camera;
    SmoothDampVector3 offset;
    SmoothDampFloat aimOffset;
    SmoothDampFloat x;
    SmoothDampFloat y;

    const double blendTime;
    const bool rollLanding;
    const Pose start;
    const double startHeightOverRunner;
    double elapsed = 0;
};

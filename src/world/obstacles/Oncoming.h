#pragma once

#include "world/track/TrackObject.h"

/// Content whose first child comes toward the runner, at a pace tied to his, so that the two meet at this node.
/// Once he is dead, the autopilot keeps it going.
class Oncoming : public TrackContent {
public:
    static void Describe(engine::Type<Oncoming>& type);

    void OnActivate() override;
    void OnDeactivate() override;

    /// Relative to the runner's.
    double speed = 1;

protected:
    static constexpr double kAutoPilotActivationDistance = 200;

    static double RunnerZ();
    /// Parks the first child and begins to follow the chunk. False when there is no child, or no run to follow.
    bool Prepare(std::string_view noChildMessage);
    double DistanceAhead() const;
    void Travel();

    engine::Ref<engine::Node> traveller;
    bool autoPilot = false;
};

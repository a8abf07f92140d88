#pragma once

namespace engine {

/// Turns the time between drawn frames into whole steps of the game.
class FramePacer {
public:
    /// The steps that are due now that `elapsed` more seconds have passed. A game that has fallen far behind slows
    /// down rather than leaping ahead.
    int StepsDue(double elapsed);
    double SecondsUntilNextStep() const;

private:
    /// In steps. Keeping to the middle of a step lets the display's beat waver without a step lost or doubled.
    double owed = 0.5;
};

}  // namespace engine

#include "engine/platform/FramePacer.h"

#include "engine/core/Math.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr int kMostStepsAtOnce = 4;
/// A frame this close to one step long counts as exactly one, so that a 60 Hz display never drifts out of beat.
constexpr double kBeatTolerance = 0.04;

}  // namespace

int FramePacer::StepsDue(double elapsed) {
    const double steps = elapsed / Time::kStep;
    owed += std::abs(steps - 1) < kBeatTolerance ? 1 : steps;
    const int due = FloorToInt(owed);
    owed = due > kMostStepsAtOnce ? 0.5 : owed - due;
    return std::min(due, kMostStepsAtOnce);
}

double FramePacer::SecondsUntilNextStep() const { return (1 - owed) * Time::kStep; }

}  // namespace engine

/*
 * Holds the profile's double-score flag up while the power-up lasts, and takes it down through
 * `Reset`.
 */
#include "run/powerups/DoubleScoreMultiplier.h"

#include "engine/scene/Type.h"
#include "foundation/profile/PlayerInfo.h"

using namespace engine;

ENGINE_COMPONENT(DoubleScoreMultiplier);

void DoubleScoreMultiplier::Describe(Type<DoubleScoreMultiplier>& type) {
    type.Field("powerDownSound", &DoubleScoreMultiplier::powerDownSound);
}

Routine DoubleScoreMultiplier::RunEffect() {
    StartTimer(PropType::doubleMultiplier);
    PlayerInfo::Instance().setDoubleScore(true);
    while (lasts()) co_await NextFrame{};
    // The flag comes down however the loop ended; only the sound depends on the time having run
    // out.
    Reset();
    PlayIfTimeRanOut(powerDownSound);
}

void DoubleScoreMultiplier::Reset() { PlayerInfo::Instance().setDoubleScore(false); }

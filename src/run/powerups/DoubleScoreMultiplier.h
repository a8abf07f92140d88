/*
 * Declares a timed power-up whose whole effect is one flag in the player's profile, raised by
 * `RunEffect` and lowered by `Reset`.
 */
#pragma once

#include "presentation/sound/AudioClipInfo.h"
#include "run/powerups/CharacterAttachment.h"

/// Doubles the score multiplier.
class DoubleScoreMultiplier final : public CharacterAttachment {
public:
    static void Describe(engine::Type<DoubleScoreMultiplier>& type);

    engine::Routine RunEffect() override;
    void Reset() override;

private:
    AudioClipInfo powerDownSound;
};

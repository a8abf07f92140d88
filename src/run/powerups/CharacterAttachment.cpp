/*
 * Supplies the parts that timed power-ups share: a default one-frame effect, the pick-up count
 * with its timer, and the expiry sound.
 */
#include "run/powerups/CharacterAttachment.h"

#include "presentation/sound/SoundManager.h"
#include "run/stats/GameStats.h"

using namespace engine;

Routine CharacterAttachment::RunEffect() { co_await NextFrame{}; }

void CharacterAttachment::StartTimer(PropType kind) {
    GameStats& stats = GameStats::Instance();
    stats.setPickedUpPowerups(stats.pickedUpPowerups() + 1);
    Powerup = stats.RegisterPowerup(kind);
}

// An effect stopped with time left ends without the sound.
void CharacterAttachment::PlayIfTimeRanOut(const AudioClipInfo& sound) const {
    if (Powerup->timeLeft <= 0) SoundManager::Instance()->PlayAudioClip(sound);
}

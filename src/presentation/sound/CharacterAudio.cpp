/*
 * Plays a sound for each of the character's track changes, stumbles, headstarts and powerups, and
 * keeps the flypack's loop running during a flight. On creation it subscribes to the events of the
 * character, the game, the score boost and the flypack; from then on the handlers run only when
 * those fire. Single sounds go through Play, while the loop is started and stopped by its type.
 */
#include "presentation/sound/CharacterAudio.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "presentation/sound/SoundManager.h"
#include "run/game/Game.h"
#include "run/states/Flypack.h"
#include "screens/ingame/SlideinPowerupHelper.h"

using namespace engine;

namespace {

// Gives the handlers one short way to the sound manager, which must exist by the time an event
// fires.
void Play(const AudioClipInfo& sound) { SoundManager::Instance()->PlayAudioClip(sound); }

}  // namespace

ENGINE_COMPONENT(CharacterAudio);

void CharacterAudio::Describe(Type<CharacterAudio>& type) {
    type.Field("DodgeLeft", &CharacterAudio::DodgeLeft)
        .Field("DodgeRight", &CharacterAudio::DodgeRight)
        .Field("StumbleSound", &CharacterAudio::StumbleSound)
        .Field("StumbleBushSound", &CharacterAudio::StumbleBushSound)
        .Field("StumbleSideSound", &CharacterAudio::StumbleSideSound)
        .Field("PowerupSound", &CharacterAudio::PowerupSound)
        .Field("PowerdownSound", &CharacterAudio::PowerdownSound)
        .Field("TurboHeadstartSound", &CharacterAudio::TurboHeadstartSound);
}

void CharacterAudio::Created() {
    // The character is looked up on this same node, so both components must be placed together.
    const Ref<Character> character = node().Get<Character>();
    character->OnChangeTrack.Subscribe(this, &CharacterAudio::HandleOnChangeTrack);
    character->OnStumble.Subscribe(this, &CharacterAudio::HandleOnStumble);

    const Ref<Game> game = Game::Instance();
    game->OnTurboHeadstartInput.Subscribe(this, &CharacterAudio::HandleOnTurboHeadstartInput);
    // This event belongs to the class and not to an instance, so no helper has to be on screen
    // yet.
    SlideinPowerupHelper::OnScoreBoostActivated->Subscribe(this, &CharacterAudio::HandleOnScoreBoostActivated);

    const Ref<Flypack> flypack = SceneInstance<Flypack>();
    flypack->OnStart.Subscribe(this, &CharacterAudio::FlypackOnStart);
    flypack->OnStop.Subscribe(this, &CharacterAudio::FlypackOnStop);
    // A flight that is abandoned for the menu never comes to its stop.
    game->OnStageMenuSequence.Subscribe(this, &CharacterAudio::StopFlypackLoop);
}

void CharacterAudio::HandleOnChangeTrack(Character::OnChangeTrackDirection direction) {
    Play(direction == Character::OnChangeTrackDirection::Left ? DodgeLeft : DodgeRight);
}

void CharacterAudio::HandleOnStumble(Character::StumbleType type, Character::StumbleHorizontalHit,
                                     Character::StumbleVerticalHit, const std::string& /*colliderName*/) {
    // There is no default case: a new kind of stumble stays silent until it is given a sound here.
    switch (type) {
        case Character::StumbleType::Normal: return Play(StumbleSound);
        case Character::StumbleType::Bush: return Play(StumbleBushSound);
        case Character::StumbleType::Side: return Play(StumbleSideSound);
    }
}

void CharacterAudio::HandleOnTurboHeadstartInput(int version) {
    // The version is used directly as an index. With three sounds, 0 to 2 are played, while -1 or
    // 3 is logged and plays nothing.
    if (version < 0 || version >= std::ssize(TurboHeadstartSound)) {
        return Log::Error("CharacterAudio has no sound for turbo headstart {}", version);
    }
    Play(TurboHeadstartSound[static_cast<std::size_t>(version)]);
}

void CharacterAudio::HandleOnScoreBoostActivated() { Play(PowerupSound); }

void CharacterAudio::FlypackOnStart(bool isHeadStart) {
    // A headstart has a sound of its own from HandleOnTurboHeadstartInput, so the pickup sound is
    // left out, but the loop starts either way.
    if (!isHeadStart) Play(PowerupSound);
    SoundManager::Instance()->PlayLoop(LoopType::flypack);
}

// The loop is stopped first, so that the closing sound is not played over it.
void CharacterAudio::FlypackOnStop() {
    StopFlypackLoop();
    Play(PowerdownSound);
}

// Shared with the return to the menu, which ends the loop without the closing sound.
void CharacterAudio::StopFlypackLoop() { SoundManager::Instance()->StopLoop(LoopType::flypack); }

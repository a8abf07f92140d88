/*
 * Holds what the track states share: references to the scene's main objects, the timing of lane
 * changes, forward flight and the take-off from the ground.
 */
#include "run/states/CharacterState.h"

#include "engine/physics/CharacterController.h"
#include "engine/scene/Time.h"
#include "run/character/Character.h"
#include "run/character/CharacterCamera.h"
#include "run/game/Game.h"
#include "world/track/Track.h"

using namespace engine;

Routine CharacterState::Begin() { co_await NextFrame{}; }

void CharacterState::Created() {
    game = Game::Instance();
    character = Character::Instance();
    characterCamera = CharacterCamera::Instance();
    track = Track::Instance();
}

void CharacterState::Steer(SwipeDir direction, double length) {
    if (direction != SwipeDir::Left && direction != SwipeDir::Right) return;
    // Length over speed gives seconds: 60 units at speed 120 make a change of half a second.
    character->ChangeTrack(direction == SwipeDir::Left ? -1 : 1, length / game->currentSpeed);
}

Vec3 CharacterState::FlyForward(double speed) {
    game->HandleControls();
    character->z += speed * Time::delta();
    return track->GetPosition(character->x, character->z);
}

void CharacterState::LeaveGround() {
    character->IsGrounded.SetValue(false);
    game->Attachment().PauseInFlypackMode();
    character->RecoverFromStumble();
    // Collision detection stays off after this, so the state that called it must turn it on again.
    character->characterController->setDetectCollisions(false);
}

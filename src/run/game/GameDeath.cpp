#include "engine/animation/ClipPlayer.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Time.h"
#include "presentation/sound/SoundManager.h"
#include "progression/tasks/TasksManager.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/powerups/Helmet.h"
#include "run/states/Running.h"
#include "run/stats/GameStats.h"
#include "ui/navigator/UIScreenController.h"
#include "world/coins/MovingCoin.h"
#include "world/obstacles/MovingTrain.h"
#include "world/track/Track.h"

using namespace engine;

namespace {

constexpr double kStumbleDeathDelay = 0.2;
constexpr double kStumbleDeathFade = 0.2;
constexpr double kSinkTime = 0.5;
constexpr double kOfferDelay = 0.5;
constexpr double kSkipDelay = 0.1;

/// A wait that holds in a routine that is stepped by hand.
Routine StepsFor(double seconds) {
    for (const double end = Time::now() + seconds; Time::now() < end;) co_await NextFrame{};
}

}  // namespace

void Game::HandleCriticalHit(Character::CriticalHitType kind) {
    if (!currentState) return;
    hitType = kind;
    SoundManager::Instance()->PlayAudioClip(DieSound);
    currentState->HandleCriticalHit(kind != Character::CriticalHitType::FallIntoWater);
}

void Game::HandleStumble() {
    if (character->IsStumbling() && currentState) StartRoutine(StumbleDeathSequence());
}

Routine Game::StumbleDeathSequence() {
    currentSpeed = speed.min;
    co_await Seconds{kStumbleDeathDelay};
    if (IsInFlight() || !IsInGame.Value()) co_return;
    if (!attachment.IsHelmetActive()) characterAnimation->CrossFade("Unicorn_Death_03", kStumbleDeathFade);
    if (currentState) currentState->HandleCriticalHit(true);
}

void Game::Die() {
    if (attachment.IsHelmetActive()) {
        attachment.helmet->SetStop(CharacterAttachment::StopFlag::Stop);
        character->RecoverFromStumble();
        GameStats::Instance().RemoveHoverHelmPowerup();
    } else if (!track->IsRunningOnTutorialTrack()) {
        EndRun();
    } else if (!checkpointReturn.running()) {
        checkpointReturn = StartRoutine(BackToCheckPointSequence());
    }
}

void Game::EndRun() {
    GameStats& stats = GameStats::Instance();
    stats.pausePowerups = true;
    isDead = true;
    MovingTrain::ActivateAutoPilot();
    MovingCoin::ActivateAutoPilot();
    stats.duration = GetDuration();
    OnGameOver.Raise(stats);
    OnGameEnded->Raise();
    StopOwnRoutines();
    ChangeState(nullptr, SwitchToDieStateWhenGrounded());
}

void Game::StopOwnRoutines() {
    CancelSpeedBlend();
    StopAllRoutines();
}

Routine Game::SwitchToDieStateWhenGrounded() {
    if (hitType == Character::CriticalHitType::FallIntoWater) {
        co_await StepsFor(kSinkTime);
    } else {
        while (!character->characterController->isGrounded()) {
            character->MoveWithGravity();
            co_await NextFrame{};
        }
    }
    ChangeState(nullptr, DieSequence());
}

Routine Game::DieSequence() {
    co_await StepsFor(kOfferDelay);
    TasksManager::Instance().PlayerDidThis(TaskTarget::TimeDeath, FloorToInt(GetDuration()));
    if (UIScreenController::isInstanced()) UIScreenController::Instance()->QueuePopup("SaveMePopup");
}

void Game::Revive() {
    character->RecoverFromStumble();
    GameStats::Instance().pausePowerups = false;
    IsInGame.SetValue(true);
    StopOwnRoutines();
    ChangeState(running);
    isDead = false;
}

Routine Game::SkipRevive() {
    co_await Seconds{kSkipDelay};
    StartTopMenu();
    StartRoutine(DelayGameOverScreen());
}

Routine Game::DelayGameOverScreen() {
    co_await NextFrame{};
    if (UIScreenController::isInstanced()) UIScreenController::Instance()->GameOverTriggered();
}

/*
 * Moves the guard behind the runner and echoes the runner's moves. LateStep places him from a
 * smoothed x, a ground height and a trailing distance, which routines shrink in CatchUp and widen
 * in ResetCatchUp. Jumps and drops wait for Lag, so he makes them where the runner did: 10 units
 * behind at speed 100, that is 0.1 seconds later. The flags closeToCharacter and caught decide
 * which calls take effect. Restart puts all of this back to a known start.
 */
#include "run/guard/FollowingGuard.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"
#include "foundation/motion/myTween.h"
#include "progression/tasks/TasksManager.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/states/Running.h"

using namespace engine;

namespace {

constexpr int kCatchLayer = 4;
// Applied to the runner's jump speed. If that is 100, the guard leaves the ground at 70 and, under
// the default gravity of 200, rises about 12 units.
constexpr double kJumpShare = 0.7;
constexpr double kQuickFade = 0.1;
constexpr double kLowestPitch = 0.9;
constexpr double kHighestPitch = 1.05;

}  // namespace

ENGINE_COMPONENT(FollowingGuard);

void FollowingGuard::DefaultAnimations::Describe(Type<DefaultAnimations>& type) {
    type.Field("introGuard", &DefaultAnimations::introGuard)
        .Field("runGuard", &DefaultAnimations::runGuard)
        .Field("jumpGuard", &DefaultAnimations::jumpGuard)
        .Field("dodgeLeftGuard", &DefaultAnimations::dodgeLeftGuard)
        .Field("dodgeRigthGuard", &DefaultAnimations::dodgeRigthGuard)
        .Field("rollGuard", &DefaultAnimations::rollGuard)
        .Field("catchupGuard", &DefaultAnimations::catchupGuard);
}

void FollowingGuard::CatchAnimationSet::Describe(Type<CatchAnimationSet>& type) {
    type.Field("avatar", &CatchAnimationSet::avatar)
        .Field("guard", &CatchAnimationSet::guard)
        .Field("catchAvatarAnimationPlayOffset", &CatchAnimationSet::catchAvatarAnimationPlayOffset)
        .Field("waitTimeBeforeScreen", &CatchAnimationSet::waitTimeBeforeScreen);
}

void FollowingGuard::Describe(Type<FollowingGuard>& type) {
    type.Field("defaultAnimations", &FollowingGuard::defaultAnimations)
        .Field("distanceToCharacterMin", &FollowingGuard::distanceToCharacterMin)
        .Field("distanceToCharacterMax", &FollowingGuard::distanceToCharacterMax)
        .Field("catchUpDuration", &FollowingGuard::catchUpDuration)
        .Field("resetCatchUpDuration", &FollowingGuard::resetCatchUpDuration)
        .Field("lastGroundedSmoothTime", &FollowingGuard::lastGroundedSmoothTime)
        .Field("xSmoothTime", &FollowingGuard::xSmoothTime)
        .Field("gravity", &FollowingGuard::gravity)
        .Field("guardAnimation", &FollowingGuard::guardAnimation)
        .Field("caughtLeft", &FollowingGuard::caughtLeft)
        .Field("debugCatchAnimationToPlay", &FollowingGuard::debugCatchAnimationToPlay)
        .Field("enemies", &FollowingGuard::enemies)
        .Field("guardProximityLoopVolume", &FollowingGuard::guardProximityLoopVolume)
        .Message("PlayIntro", &FollowingGuard::PlayIntro)
        .Message("CatchPlayer", &FollowingGuard::CatchPlayer)
        .Message("HitByTrainSequence", &FollowingGuard::HitByTrainSequence)
        .Message("FallIntoWater", &FollowingGuard::FallIntoWater)
        .Message("ReleasePlayer", &FollowingGuard::ReleasePlayer)
        .Message("StandBy", &FollowingGuard::StandBy)
        .Message("ResetModelRootPosition", &FollowingGuard::ResetModelRootPosition)
        .Message("MuteProximityLoop", &FollowingGuard::MuteProximityLoop);
}

Ref<FollowingGuard> FollowingGuard::Instance() { return SceneInstance<FollowingGuard>(); }

void FollowingGuard::Initialize() {
    game = Game::Instance();
    character = Character::Instance();
    enemyRenderers = node().GetAllInChildren<Renderer>();
    // Kept in the order of enemies, because ResetModelRootPosition pairs the two lists by index.
    // They must be read before PlayIntro moves the figures.
    for (const Ref<Node>& figure : enemies) enemiesStartPos.push_back(figure->localPosition());
    x = {0, xSmoothTime};
    proximityLoop = node().Get<AudioSource>();
    proximityLoop->volume = guardProximityLoopVolume;
    game->OnPauseChange.Subscribe(this, &FollowingGuard::HandlePause);
    RegisterClips();
}

// Clips are played by name later, so each one has to be added to its player first. The runner's
// catch clips go to his own animation, on a layer of their own.
void FollowingGuard::RegisterClips() {
    for (const CatchAnimationSet& set : caughtLeft) {
        game->characterAnimation->AddClip(set.avatar);
        game->characterAnimation->State(set.avatar->name())->layer = kCatchLayer;
        guardAnimation->AddClip(set.guard);
    }
    const DefaultAnimations& all = defaultAnimations;
    for (const Clips* kind : {&all.jumpGuard, &all.runGuard, &all.introGuard, &all.dodgeRigthGuard, &all.dodgeLeftGuard,
                              &all.rollGuard, &all.catchupGuard}) {
        for (const ClipAsset& clip : *kind) guardAnimation->AddClip(clip);
    }
}

// He begins close, so CatchUp does nothing until a ResetCatchUp has let him fall back.
void FollowingGuard::Enabled() {
    TakeRunnersGround();
    closeToCharacter = true;
    distanceToCharacter = distanceToCharacterMin;
    character->OnJump.Subscribe(this, &FollowingGuard::HandleJump);
    character->OnRollGuard.Subscribe(this, &FollowingGuard::HandleRollGuard);
    character->OnRoll.Subscribe(this, &FollowingGuard::HandleRoll);
    character->OnChangeTrack.Subscribe(this, &FollowingGuard::HandleChangeTrack);
}

void FollowingGuard::Disabled() {
    if (!character) return;
    character->OnJump.UnsubscribeAll(this);
    character->OnRollGuard.UnsubscribeAll(this);
    character->OnRoll.UnsubscribeAll(this);
    character->OnChangeTrack.UnsubscribeAll(this);
}

// Routines stop first, since a MoveTo still under way would overwrite the distance set here, and a
// waiting jump would go off in the new run.
void FollowingGuard::Restart(bool close) {
    StopAllRoutines();
    TakeRunnersGround();
    ShowEnemies(true);
    closeToCharacter = close;
    distanceToCharacter = close ? distanceToCharacterMin : distanceToCharacterMax;
}

// Clears both velocities along with the heights, so that LateStep doesn't carry on a fall or a
// smoothing from the old place. The distance is left to the caller.
void FollowingGuard::TakeRunnersGround() {
    lastGroundedSmooth = y = character->lastGroundedY;
    lastGroundedVelocity = verticalSpeed = 0;
    x.SetValue(character->node().position().x);
}

// Clears caught whether it shows or hides, so a caller that wants the flag must set it afterwards,
// as BeginEnding does.
void FollowingGuard::ShowEnemies(bool visible) {
    caught = false;
    isShowing = visible;
    for (const Ref<Renderer>& renderer : enemyRenderers) renderer->SetEnabled(visible);
}

void FollowingGuard::LateStep() {
    const Vec3 runner = character->node().position();
    x.SetTarget(runner.x);
    x.Update();
    const double z = runner.z - distanceToCharacter;
    // On stairs the height is taken at the guard's own z, not the runner's: with the runner at 100
    // and a distance of 10, at 90. Elsewhere he eases towards the runner's last ground.
    lastGroundedSmooth = character->isStairing()
                             ? game->running->GetStairYAtZ(z)
                             : SmoothDamp(lastGroundedSmooth, character->lastGroundedY, lastGroundedVelocity,
                                          lastGroundedSmoothTime, Time::delta());

    if (y > lastGroundedSmooth) verticalSpeed -= gravity * Time::delta();
    // The ground is the lower limit. From 1 unit above ground at 0, with a speed of -104 and a
    // step of 0.02 seconds, he would reach -1.08 and is held at 0.
    y = std::max(y + verticalSpeed * Time::delta(), lastGroundedSmooth);
    node().setPosition({x.Value(), y, z});
}

/// How long he takes to get to where the runner is now.
double FollowingGuard::Lag() const { return distanceToCharacter / game->currentSpeed; }

// An empty list gives an empty name instead of a draw from nothing.
std::string FollowingGuard::AnyOf(const Clips& clips) {
    return clips.empty() ? "" : clips[Random::Range(0, static_cast<int>(clips.size()))]->name();
}

// Follows the current clip with a run clip, so that jumps, rolls and dodges lead back to running.
void FollowingGuard::QueueRun(double fadeTime) {
    guardAnimation->CrossFadeQueued(AnyOf(defaultAnimations.runGuard), fadeTime);
}

void FollowingGuard::Jump(double delay) {
    // Counted when the jump is requested, not when the guard makes it, and only if he has closed
    // in fully by then.
    if (distanceToCharacter <= distanceToCharacterMin) TasksManager::Instance().PlayerDidThis(TaskTarget::GuardJump);
    StartRoutine(JumpAfter(delay));
}

Routine FollowingGuard::JumpAfter(double delay) {
    co_await Seconds{delay};
    guardAnimation->Play(AnyOf(defaultAnimations.jumpGuard));
    QueueRun();
    // Read after the wait, so it is the runner's jump speed at the moment the guard takes off.
    verticalSpeed = kJumpShare * character->CalculateJumpVerticalSpeed();
}

Routine FollowingGuard::DropAfter(double delay) {
    co_await Seconds{delay};
    // The runner's full jump speed, downwards. If the guard is already on the ground, the limit in
    // LateStep holds him there.
    verticalSpeed = -character->CalculateJumpVerticalSpeed();
}

void FollowingGuard::HandleRollGuard() {
    // Once the runner is caught, a roll clip would replace the one that belongs to the ending.
    if (caught) return;
    guardAnimation->CrossFade(AnyOf(defaultAnimations.rollGuard), kQuickFade);
    QueueRun();
}

// A grounded runner gets a dodge followed by a run. In the air without a jump, only the run is
// queued. During a jump nothing is queued, since JumpAfter queues its own run.
void FollowingGuard::HandleChangeTrack(Character::OnChangeTrackDirection direction) {
    if (caught) return;
    if (character->characterController->isGrounded()) {
        const bool right = direction == Character::OnChangeTrackDirection::Right;
        const std::string dodge = AnyOf(right ? defaultAnimations.dodgeRigthGuard : defaultAnimations.dodgeLeftGuard);
        if (const Ref<ClipState> state = guardAnimation->State(dodge)) state->speed = game->NormalizedGameSpeed();
        guardAnimation->CrossFade(dodge, kQuickFade);
    }
    if (!character->IsJumping()) QueueRun(kQuickFade);
}

// pausedLoop records that the pause itself silenced the loop, so resuming doesn't start one that
// wasn't playing. The exchange clears it, so one pause leads to one restart.
void FollowingGuard::HandlePause(bool paused) {
    if (paused && proximityLoop->isPlaying()) {
        proximityLoop->Pause();
        pausedLoop = true;
    } else if (!paused && std::exchange(pausedLoop, false)) {
        proximityLoop->Play();
    }
}

void FollowingGuard::MuteProximityLoop() {
    proximityLoop->Stop();
    // Otherwise the end of a pause would bring the muted loop back.
    pausedLoop = false;
}

void FollowingGuard::CatchUp(double duration) {
    if (closeToCharacter || caught) return;
    closeToCharacter = true;
    ShowEnemies(true);
    // Cancels a retreat under way, whose FallSilent would later mute the loop and hide the guard
    // again. Jumps and drops still waiting are lost too.
    StopAllRoutines();
    guardAnimation->Play(AnyOf(defaultAnimations.catchupGuard));
    guardAnimation->PlayQueued("Guard_Run");

    proximityLoop->setTimeSamples(Random::Range(0, proximityLoop->timeSamples()));
    proximityLoop->Play();
    proximityLoop->pitch = Random::Range(kLowestPitch, kHighestPitch);
    StartRoutine(MoveTo(distanceToCharacterMin, duration));
    StartRoutine(FadeLoop(0, guardProximityLoopVolume, duration));
}

void FollowingGuard::ResetCatchUp(double duration) {
    // The order of the tests matters: when caught is set, closeToCharacter stays as it was. A
    // second call finds it false and starts nothing.
    if (caught || !std::exchange(closeToCharacter, false)) return;
    StartRoutine(MoveTo(distanceToCharacterMax, duration));
    // The sound takes twice as long as the move. With the default of 1.5 seconds he is back at the
    // far distance after 1.5 and hidden after 3.
    StartRoutine(FallSilent(2 * duration));
}

Routine FollowingGuard::FallSilent(double duration) {
    co_await FadeLoop(guardProximityLoopVolume, 0, duration);
    MuteProximityLoop();
    // After a death he stays in view. Hiding him would also clear caught.
    if (!game->isDead) ShowEnemies(false);
}

Routine FollowingGuard::MoveTo(double distance, double duration) {
    // The start is captured when MoveTo is called, so he moves on from wherever an earlier move
    // left him. Lag changes along with the distance.
    return myTween::To(duration, [this, from = distanceToCharacter, distance](double t) {
        distanceToCharacter = SmoothStep(from, distance, t);
    });
}

Routine FollowingGuard::FadeLoop(double from, double to, double duration) {
    return myTween::To(duration, [this, from, to](double t) { proximityLoop->volume = SmoothStep(from, to, t); });
}

/*
 * Sets up the runner, puts him on the starting line or back at a checkpoint, and watches for a
 * runner who has come to a standstill. Initialize must come first: it finds the objects that the
 * other methods use, subscribes the handlers, and records the standing shapes that the squeeze
 * handler restores. The return to a checkpoint is a routine that switches collisions off while it
 * lasts, and leaving the game stops it and switches them on again. Step runs two separate watches,
 * one for teleporter helmets and one for a runner wedged against an obstacle, and both can end the
 * run.
 */
#include "run/character/Character.h"

#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Type.h"
#include "foundation/motion/myTween.h"
#include "presentation/model/CharacterModel.h"
#include "presentation/runner/CharacterRendering.h"
#include "progression/tasks/TasksManager.h"
#include "run/Tags.h"
#include "run/character/CharacterCamera.h"
#include "run/game/Game.h"
#include "run/game/Revive.h"
#include "run/guard/FollowingGuard.h"
#include "run/powerups/Helmet.h"
#include "run/powerups/SuperShoes.h"
#include "run/relays/OnTriggerObject.h"
#include "run/states/Running.h"
#include "world/pickups/PickupParticles.h"
#include "world/track/Track.h"

using namespace engine;

namespace {

constexpr double kStartDrop = 5;
constexpr double kAboveGroundHeight = 20;
constexpr double kLowestHeight = -200;
constexpr double kSqueezedHeight = 4;
constexpr double kSqueezedControllerY = 2;
constexpr double kSqueezedColliderY = 4;
// The distance moved in one frame below which the runner counts as standing still.
constexpr double kRestingStride = 0.01;
/// In frames: long enough for a burst helmet to clear the way.
constexpr int kLongestWedge = 10;

}  // namespace

ENGINE_COMPONENT(Character);

void Character::Describe(Type<Character>& type) {
    type.Field("characterCollider", &Character::characterCollider)
        .Field("coinMagnetCollider", &Character::coinMagnetCollider)
        .Field("coinMagnetLongCollider", &Character::coinMagnetLongCollider)
        .Field("helmetCrashParticleSystem", &Character::helmetCrashParticleSystem)
        .Field("TurboHeadstartParticleSystem", &Character::TurboHeadstartParticleSystem)
        .Field("characterAngle", &Character::characterAngle)
        .Field("ColliderTrackWidth", &Character::ColliderTrackWidth)
        .Field("gravity", &Character::gravity)
        .Field("jumpHeightNormal", &Character::jumpHeightNormal)
        .Field("jumpHeightSuperShoes", &Character::jumpHeightSuperShoes)
        .Field("verticalFallSpeedLimit", &Character::verticalFallSpeedLimit)
        .Field("verticalSpeed_jumpTolerance", &Character::verticalSpeed_jumpTolerance)
        .Field("stumbleCornerTolerance", &Character::stumbleCornerTolerance)
        .Field("stumbleDecayTime", &Character::stumbleDecayTime)
        .Field("gliderGravity", &Character::gliderGravity)
        .Field("glideTime", &Character::glideTime)
        .Field("glideVerticalSpeed", &Character::glideVerticalSpeed)
        .Field("superShoesJumpCurve", &Character::superShoesJumpCurve)
        .Field("superShoesJumpApexRatio", &Character::superShoesJumpApexRatio)
        .Field("trainJumpSampleLength", &Character::trainJumpSampleLength)
        .Field("initialTrackIndex", &Character::initialTrackIndex)
        .Message("TimeOut", &Character::TimeOut);
}

Ref<Character> Character::Instance() { return SceneInstance<Character>(); }

void Character::Initialize() {
    game = Game::Instance();
    track = Track::Instance();
    characterController = Game::Charactercontroller();
    helmet = Helmet::Instance();
    superShoes = SuperShoes::Instance();
    running = Running::Instance();
    characterCamera = CharacterCamera::Instance();
    guard = FollowingGuard::Instance();

    game->IsInGame.OnChange.Subscribe(this, &Character::DelegateIsInGame);
    squeezeCollider.OnChange.Subscribe(this, &Character::DelegateSqueeze);
    helmet->OnJumpFromWater.Subscribe(this, &Character::OnJumpFromWater);
    Revive::Instance()->OnRevive.Subscribe(this, &Character::HandleRevive);

    CharacterRendering::Instance()->Initialize();
    characterModel = node().GetInChildren<CharacterModel>();
    characterRoot = characterModel->node();
    CharacterPickupParticleSystem = node().GetInChildren<PickupParticles>();

    const Ref<OnTriggerObject> contacts = characterCollider->node().Get<OnTriggerObject>();
    contacts->OnEnter.Subscribe(this, &Character::OnCharacterColliderEnter);
    contacts->OnExit.Subscribe(this, &Character::OnCharacterColliderExit);
    // Both shapes must be taken while nothing squeezes the body, since DelegateSqueeze gives them
    // back when a squeeze ends.
    standingController = {characterController->center(), characterController->height()};
    standingCollider = {characterCollider->center(), characterCollider->height()};
    OnLanding.Subscribe(&TasksManager::Instance(), &TasksManager::OnChangeIsCharacterOnGround);
}

void Character::Restart() {
    // The lane has to be settled first, because x is taken from trackIndex.
    ResetLane();
    x = track->GetTrackX(trackIndex);
    z = 0;
    squeezeCollider.Clear();
    node().setPosition(track->GetPosition(x, z) + kUp * kStartDrop);
    // He is placed 5 above the track and then moved 5 down through the controller, which does the
    // blocking, so he comes to rest on the ground instead of being set into it.
    characterController->Move(-kUp * kStartDrop);

    superShoesJump.reset();
    verticalSpeed = 0;
    inAirJump = isJumping = isFalling = isRolling = startedJumpFromGround = false;
    jumpHeight = jumpHeightNormal;
    IsGrounded.SetValue(false);
    lastGroundedY = 0;
    sameLaneTimeStamp = Time::now();
    // Emptied directly, without waiting for the volumes of the last run to report an exit.
    ForceLeaveShelter();
    ForceLeaveUnderpass();

    // A run opens with the guard at the runner's heels, as if he had just stumbled.
    guard->Restart(true);
    StartStumble();
}

void Character::SetBackToCheckPoint(double zoomTime) {
    // Ends a lane change or an earlier glide, which could otherwise go on changing the lane or x
    // during the new one.
    StopAllRoutines();
    ResetLane();
    ResetLean();
    StartRoutine(MoveBackTo(track->GetLastCheckPoint(z), zoomTime));
}

Routine Character::MoveBackTo(double checkPointZ, double zoomTime) {
    // No run state may move him while the tween below sets x and z.
    game->ChangeState(nullptr);
    stopColliding = true;
    characterController->SetEnabled(false);
    OnTutorialMoveBackToCheckPoint.Raise(zoomTime);

    // The starting values are captured as copies because x and z change during the tween. Halfway
    // through, he is midway between where he was and the checkpoint, in the starting lane.
    co_await myTween::To(zoomTime, [this, fromX = x, fromZ = z, checkPointZ](double t) {
        x = SmoothStep(fromX, track->GetTrackX(initialTrackIndex), t);
        z = SmoothStep(fromZ, checkPointZ, t);
    });

    // Not reached if the routine is stopped during the glide; DelegateIsInGame makes the same two
    // resets when the game is left.
    characterController->SetEnabled(true);
    OnTutorialStartFromCheckPoint.Raise();
    stopColliding = false;
    game->ChangeState(running);
}

void Character::HandleRevive() {
    StopAllRoutines();
    // Ended explicitly, since stopping the routines also stops the one that lets a stumble decay.
    StopStumble();
    superShoesJump.reset();
}

void Character::DelegateIsInGame(bool inGame) {
    if (inGame) return;
    StopAllRoutines();
    characterController->SetEnabled(true);
    stopColliding = false;
}

void Character::DelegateSqueeze(bool squeezed) {
    // Squeezed, both capsules are 4 high but centred differently: the controller spans heights 0
    // to 4, the collider 2 to 6. The standing z offset is kept in both cases.
    const auto fit = [squeezed](CapsuleCollider& capsule, const Shape& standing, double squeezedY) {
        capsule.setHeight(squeezed ? kSqueezedHeight : standing.height);
        capsule.setCenter(squeezed ? Vec3{0, squeezedY, standing.center.z} : standing.center);
    };
    fit(*characterController, standingController, kSqueezedControllerY);
    fit(*characterCollider, standingCollider, kSqueezedColliderY);
}

void Character::Step() {
    const Vec3 position = node().position();
    // A fall that nothing stops is held near the limit: below -200 he is put back at -199. This
    // happens even while the game is paused.
    if (position.y < kLowestHeight) node().setPosition({position.x, kLowestHeight + 1, position.z});
    // In a frame without game time he cannot move, and the watches would take that for standing
    // still.
    if (game->isPaused() || Time::delta() == 0) return;
    WatchForStall();
    WatchForWedge();
}

/// A teleporting runner can end up wedged against something that he never hit.
void Character::WatchForStall() {
    // The exchange stores this frame's z and yields the last one. Any change refills the counter
    // to 5; five unchanged frames then bring it down to 0, and the sixth ends the run if the
    // helmet is a teleporter. With other helmets the counter rests at 0.
    if (z != std::exchange(lastZ, z)) {
        killSwitchUpdates = kKillSwitchFrames;
    } else if (killSwitchUpdates > 0) {
        --killSwitchUpdates;
    } else if (IsTelehelm()) {
        KillSwitchOn();
    }
}

/// A contact is judged once, as it begins. A runner who trips and fails to get over never leaves what he hit, and would
/// stand against it for ever; once he has come to rest there, that hit was fatal after all.
void Character::WatchForWedge() {
    const Vec3 place{x, node().position().y, z};
    // Height counts too, so a runner who is still rising or falling against an obstacle is not at
    // rest.
    const bool atRest = glm::distance(place, std::exchange(lastPlace, place)) < kRestingStride;
    // One frame of movement, or one outside running mode, starts the count again; the tenth
    // resting frame in a row passes the check below.
    framesWedged = atRest && game->IsInRunningMode() ? framesWedged + 1 : 0;
    if (framesWedged < kLongestWedge) return;
    // Another ten resting frames are needed before the hit can be judged again.
    framesWedged = 0;
    // The last tag recorded decides how the hit is shown: a moving train has its own sequence, and
    // anything else is reported as a stumble in the middle of the body. The critical hit follows
    // in either case.
    if (lastHitTag == tags::kMovingTrain) {
        HitByTrainSequence();
    } else {
        HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, StumbleVerticalHit::Middle, "collider");
    }
    TimeOut();
}

void Character::KillSwitchOn() { game->Die(); }

// The limit itself does not count: at a height of exactly 20 the answer is false.
bool Character::IsAboveGround() const { return node().position().y > kAboveGroundHeight; }

bool Character::IsRunningOnGround() const { return running->currentRunPosition == Running::RunPositions::ground; }

bool Character::isStairing() const { return running->inStair; }

bool Character::IsJumpingHigher() const { return isJumpingHigher || helmet->IsJumper(); }

bool Character::IsGliderhelm() const { return helmet->IsGlider(); }

bool Character::IsTelehelm() const { return helmet->IsTeleporter(); }

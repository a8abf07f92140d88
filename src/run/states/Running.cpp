/*
 * Drives the runner on foot. Its loop sets the speed, reads the controls, applies gravity and
 * moves him, then lets the chase step the camera and books the distance. Landing events set the
 * surface he runs on, and the loop changes it to air when the controller leaves the ground.
 * Tunnels and stairs replace a curve of camera offsets measured from where they begin. On entry
 * the routine clears what the last state left behind and works out whether he is coming down from
 * a height.
 */
#include "run/states/Running.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Type.h"
#include "presentation/runner/CharacterRendering.h"
#include "progression/tasks/TasksManager.h"
#include "run/Tags.h"
#include "run/character/Character.h"
#include "run/character/CharacterCamera.h"
#include "run/game/Game.h"
#include "run/powerups/Helmet.h"
#include "run/states/RunningChase.h"
#include "run/stats/GameStats.h"
#include "world/obstacles/Tunnel.h"

using namespace engine;

namespace {

/// Between these heights, a runner who starts to run has been flying.
constexpr double kFlightLow = 70;
constexpr double kFlightHigh = 125;
constexpr double kSettleDrop = 2;
constexpr double kTeleportLength = 20;
constexpr double kExitSlope = 0.001;

}  // namespace

ENGINE_COMPONENT(Running);

void Running::Describe(Type<Running>& type) {
    type.Field("tunnelDelta", &Running::tunnelDelta)
        .Field("stairDeltaLength", &Running::stairDeltaLength)
        .Field("upstairDelta", &Running::upstairDelta)
        .Field("downstairDelta", &Running::downstairDelta)
        .Field("cameraOffset", &Running::cameraOffset)
        .Field("cameraOffsetSmoothDuration", &Running::cameraOffsetSmoothDuration)
        .Field("cameraAimOffset", &Running::cameraAimOffset)
        .Field("cameraFOV", &Running::cameraFOV)
        .Field("smoothCameraXDuration", &Running::smoothCameraXDuration)
        .Field("ySmoothDuration", &Running::ySmoothDuration)
        .Field("ySmoothDurationPogostick", &Running::ySmoothDurationPogostick)
        .Field("characterChangeTrackLength", &Running::characterChangeTrackLength)
        .Field("transitionTimeMax", &Running::transitionTimeMax)
        .Field("transitionTimeFlypack", &Running::transitionTimeFlypack)
        .Field("GrindedTrainsBufferSize", &Running::GrindedTrainsBufferSize);
}

Ref<Running> Running::Instance() { return SceneInstance<Running>(); }

void Running::Created() {
    CharacterState::Created();
    character->OnStumble.Subscribe(this, [this](auto&&...) { characterCamera->Shake(); });
    // The surface is looked up on landing, not each frame, so it holds until the next landing or
    // until he is in the air.
    character->OnLanding.Subscribe(this, [this](Ref<Node>) { UpdateGroundTag(); });
    game->OnStageMenuSequence.Subscribe(this, &Running::HandleStageMenu);
}

void Running::HandleStageMenu() {
    EndUpstair();
    // Otherwise the next run would begin as the end of a pogo jump.
    transitionFromHeight = transitionFromPogostick = false;
    currentRunPosition = RunPositions::ground;
    GrindedTrains.clear();
}

Routine Running::Begin() {
    const double height = character->node().position().y;
    // The default flight heights of 95, 105 and 120 lie inside this range, so a landing flight is
    // recognized by height alone.
    transitionFromHeight = transitionFromPogostick || (height > kFlightLow && height < kFlightHigh);
    const double blendTime = transitionFromPogostick ? transitionTimeMax : transitionTimeFlypack;
    // With spring jumps left he bounces again, so the rolling landing is for the last one.
    const bool rollLanding = transitionFromPogostick && height < kRollLandingHeight && game->springJumpsLeft == 0;

    // A stair, camera bend or tunnel exit from before belongs to another stretch of track and
    // would misplace the camera.
    EndUpstair();
    offsetDeltaCurve = {};
    tunnelExitZ.reset();
    character->characterCollider->SetEnabled(true);
    characterCamera->SetEnabled(true);
    character->lastGroundedY = height;
    character->characterController->Move(-kUp * kSettleDrop);

    Chase chase{*this, blendTime, rollLanding};
    while (true) {
        game->LayTrackChunks();
        // Set before the controls are read, because a swipe divides by this speed. It also
        // replaces a flight speed left over from the last state.
        game->currentSpeed = game->currentLevelSpeed;
        game->HandleControls();
        character->ApplyGravity();
        character->MoveForward();
        game->characterRendering->OnRun();
        ChainSpringJump();
        chase.Step();

        character->CheckInAirJump();
        game->UpdateMeters();
        // Must come before the distance is counted, or the first frame of a jump would still count
        // as running.
        if (!character->characterController->isGrounded()) currentRunPosition = RunPositions::air;
        CountDistance();
        co_await NextFrame{};
    }
}

void Running::ChainSpringJump() {
    // A bounce needs a descent, solid ground and a jump in stock. With 2 left, the landing uses
    // one and leaves 1.
    if (!transitionFromHeight || !character->IsGrounded.Value() || game->springJumpsLeft < 1) return;
    --game->springJumpsLeft;
    game->StartSpringJump(true);
}

void Running::HandleSwipe(SwipeDir direction) {
    if (direction == SwipeDir::Up) character->Jump();
    if (direction == SwipeDir::Down) character->Roll();
    // `Steer` ignores up and down, so it can be called for those too. At speed 100, a change takes
    // 0.2 seconds with the telehelm and 0.3 with the default length.
    Steer(direction, character->IsTelehelm() ? kTeleportLength : characterChangeTrackLength);
}

void Running::HandleDoubleTap() { game->Attachment().BoardHelmet(); }

void Running::HandleCriticalHit(bool isShake) {
    if (isShake) characterCamera->Shake();
    game->Die();
}

void Running::CountDistance() const {
    using enum RunPositions;
    GameStats& stats = GameStats::Instance();
    // Speed times frame time: 100 over 0.02 seconds is 2 units. On the middle lane and on a train,
    // these 2 go to both the centre and the train totals.
    const double distance = game->currentSpeed * Time::delta();
    if (currentRunPosition == air) {
        // Flown distance counts for no lane and no surface.
        stats.metersFly += distance;
        return;
    }

    const int lane = character->TrackIndex();
    if (lane == 0) stats.metersRunLeftTrack += distance;
    if (lane == 1) stats.metersRunCenterTrack += distance;
    if (lane == 2) stats.metersRunRightTrack += distance;
    if (currentRunPosition == ground) stats.metersRunGround += distance;
    if (currentRunPosition == station) stats.metersRunStation += distance;
    if (currentRunPosition == train || currentRunPosition == movingTrain) stats.metersRunTrain += distance;
}

void Running::UpdateGroundTag() {
    const std::optional<RayHit> below = Physics::RayDown(character->characterRoot->position());
    // With nothing below, or a tag not listed here, the last known surface stays.
    if (!below) return;
    const std::string& tag = below->collider->node().tag();
    if (tag == tags::kGround) {
        currentRunPosition = RunPositions::ground;
        // Touching the ground breaks a row of train landings; a station neither breaks nor extends
        // it.
        TasksManager::Instance().RemoveProgressForThis(TaskTarget::LandOnTrainInRow);
    } else if (tag == tags::kTrain || tag == tags::kMovingTrain) {
        currentRunPosition = tag == tags::kTrain ? RunPositions::train : RunPositions::movingTrain;
        LandedOnTrain(below->collider);
    } else if (tag == tags::kStation) {
        currentRunPosition = RunPositions::station;
    }
}

void Running::LandedOnTrain(Ref<Collider> train) {
    // Grinding needs the helmet, and a train still in the list isn't counted again.
    if (character->helmet->enabled() && std::ranges::count(GrindedTrains, train) == 0) {
        // The size is checked before the new train goes in. With the default of 5, the list grows
        // to six; after that the oldest leaves for each new one and could count again.
        if (std::ssize(GrindedTrains) > GrindedTrainsBufferSize) GrindedTrains.pop_front();
        GrindedTrains.push_back(train);
        ++GameStats::Instance().grindedTrains;
    }
    // Outside the condition: the task counts landings without a helmet and on trains already
    // listed.
    TasksManager::Instance().PlayerDidThis(TaskTarget::LandOnTrainInRow);
}

void Running::StartTunnel(double length) {
    StartCameraBend(length, -kUp);
    // A tunnel of 100 units gets its lowest point, -20, at 50. This key goes in after both ends,
    // so the curve must take keys out of order.
    offsetDeltaCurve.AddKey(length / 2, kUp * tunnelDelta, kZero, kZero);
}

// The curve stays in place, since the camera follows behind and has yet to come out.
void Running::EndTunnel() { tunnelExitZ = character->z; }

void Running::StartUpstair(double length, Ref<Tunnel> stair) { StartStair(length, stair, upstairDelta, -kUp); }

void Running::StartDownstair(double length, Ref<Tunnel> stair) { StartStair(length, stair, downstairDelta, kUp); }

void Running::StartStair(double length, Ref<Tunnel> stair, double delta, Vec3 slope) {
    inStair = true;
    tunnel = stair;
    StartCameraBend(length, slope);
    // Two keys of equal height keep the offset level in between: on a stair of 300 they sit at 66
    // and 234. They keep that order on stairs longer than 132.
    for (const double along : {stairDeltaLength, length - stairDeltaLength})
        offsetDeltaCurve.AddKey(along, kUp * delta, kZero, kZero);
}

/// A new curve with only its two ends: it sets off along `slope`, and comes back almost level.
void Running::StartCameraBend(double length, Vec3 slope) {
    // Distances on the curve count from here, so it must be set together with a new curve.
    tunnelStartZ = character->z;
    offsetDeltaCurve = {};
    offsetDeltaCurve.AddKey(0, kZero, slope, slope);
    offsetDeltaCurve.AddKey(length, kZero, -slope * kExitSlope, -slope * kExitSlope);
}

void Running::EndUpstair() {
    // Without a tunnel the height queries return 0. Clearing twice does no harm, so `Begin` and
    // the menu handler use this as a reset.
    tunnel = nullptr;
    inStair = false;
}

void Running::EndDownstair() {
    EndUpstair();
    // The runner is now lower than where he entered, so the grounded height has to follow him
    // down.
    character->lastGroundedY = character->node().position().y;
}

double Running::GetStairYAtZ() const { return GetStairYAtZ(character->z); }

// The stair measures from its own start: for one that begins at 1000, `z` = 1040 asks for the
// height at 40.
double Running::GetStairYAtZ(double z) const { return tunnel ? tunnel->GetYFromZ(z - tunnel->start->position().z) : 0; }

double Running::GetDeltaY(double deltaZ) const { return tunnel ? tunnel->GetDeltaY(deltaZ) : 0; }

/*
 * Turns jumps, rolls, falls and glides into a vertical speed, and moves the runner along the track
 * with it. `ApplyGravity` updates that speed and the flags for landing and falling; `MoveForward`
 * spends it in one controller move. The rise of a super shoes jump is the exception: while
 * `superShoesJump` is set, a curve over distance dictates the height until the rise ends or is
 * blocked.
 */
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "run/Tags.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/states/Running.h"
#include "world/track/Track.h"

using namespace engine;

namespace {

constexpr double kWaterJumpHeight = 60;
constexpr double kDiveSpeed = 250;
constexpr double kStairDrop = 250;
constexpr double kStandUpClearance = 2;
/// Coming down by exactly as much as he went up, he might stop a hair short of the floor and count as falling.
constexpr double kStandUpDrop = kStandUpClearance + 0.01;

}  // namespace

// The speed that gravity uses up exactly at `height`: with a gravity of 200, a height of 4 needs
// 40. The height must not be negative, or the root is not a number.
double Character::CalculateJumpVerticalSpeed(double height) const { return std::sqrt(2 * height * gravity); }

double Character::JumpLength(double speed, double height) const {
    // Going up and coming down take the same time, hence the 2: at a running speed of 100, the
    // jump of 40 under a gravity of 200 covers 40.
    return 2 * speed * CalculateJumpVerticalSpeed(height) / gravity;
}

void Character::Jump() {
    if (IsInsideUnderpass()) return;
    // Having run off an edge, he may still jump until his fall reaches
    // `verticalSpeed_jumpTolerance`. A press that comes too late, on the way down, is kept for
    // `CheckInAirJump`.
    const bool pastTheEdge = isJumping || verticalSpeed > 0 || verticalSpeed <= verticalSpeed_jumpTolerance;
    if (!characterController->isGrounded() && (pastTheEdge || running->transitionFromHeight)) {
        if (verticalSpeed < 0) inAirJump = true;
        return;
    }

    glideClock = 0;
    isJumping = true;
    isFalling = false;
    IsGrounded.SetValue(false);
    NotifyOnJump();
    if (IsJumpingHigher()) {
        StartSuperShoesJump();
    } else {
        verticalSpeed = CalculateJumpVerticalSpeed();
    }

    if (IsRunningOnGround()) {
        trainJump = false;
        startedJumpFromGround = true;
        trainJumpSampleZ = z + trainJumpSampleLength;
    }
}

void Character::StartSuperShoesJump() {
    const Vec3 position = node().position();
    const double riseLength = JumpLength(game->currentSpeed, jumpHeightSuperShoes) * superShoesJumpApexRatio;
    superShoesJump = {.z_start = position.z, .z_length = riseLength, .y_start = position.y};
    verticalSpeed = 0;
}

void Character::CheckInAirJump() {
    if (!inAirJump || !characterController->isGrounded()) return;
    // The kept press is spent here even if an underpass makes `Jump` return without jumping.
    Jump();
    inAirJump = false;
}

void Character::Launch(double height) {
    isJumping = true;
    isFalling = false;
    IsGrounded.SetValue(false);
    verticalSpeed = CalculateJumpVerticalSpeed(height);
}

void Character::OnJumpFromWater() { Launch(kWaterJumpHeight); }

void Character::Roll() {
    if (isRolling) return;
    // Marks the glide as used up, so that with a gliderhelm the curve no longer sets the speed of
    // the dive.
    glideClock = glideTime;
    superShoesJump.reset();
    squeezeCollider.Add(this);
    verticalSpeed = running->transitionFromHeight ? -kDiveSpeed : -CalculateJumpVerticalSpeed();
    isRolling = true;
    NotifyOnRoll();
}

void Character::EndRoll() {
    // Raised before the squeeze is lifted, so that the collider regains its size clear of the
    // floor.
    characterController->Move(kUp * kStandUpClearance);
    squeezeCollider.Remove(this);
    characterController->Move(-kUp * kStandUpDrop);
    isRolling = false;
}

void Character::ApplyGravity() {
    const bool grounded = characterController->isGrounded();
    // The test for a downward speed keeps the start of a jump, when the controller may still
    // report the ground, from counting as a landing.
    if (grounded && verticalSpeed < 0) {
        Land();
    } else if (startedJumpFromGround && z > trainJumpSampleZ) {
        ProbeForTrain();
    }

    if (isFalling && IsGliderhelm()) {
        Glide();
    } else {
        // Also runs right after `Land` has zeroed the speed. The small downward speed this leaves
        // presses him onto the floor and satisfies the landing test again on the next frame.
        verticalSpeed -= gravity * Time::delta();
    }

    if (!grounded && !isFalling && verticalSpeed < verticalFallSpeedLimit && !isRolling && !isStairing()) {
        isFalling = true;
        OnHangtime.Raise();
        IsGrounded.SetValue(false);
    }
}

/// Runs on every frame spent on the ground, not only on the first.
void Character::Land() {
    if (startedJumpFromGround && trainJump && IsRunningOnGround()) OnJumpOverTrain.Raise();
    if (running->currentRunPosition != Running::RunPositions::air) startedJumpFromGround = false;
    verticalSpeed = 0;
    IsGrounded.SetValue(true);
    if (isJumping || isFalling) {
        isJumping = isFalling = false;
        NotifyOnLanding();
    }
}

void Character::NotifyOnLanding() { OnLanding.Raise(node()); }

void Character::ProbeForTrain() {
    if (const std::optional<RayHit> below = Physics::RayDown(node().position())) {
        const std::string& tag = below->collider->node().tag();
        if (tag == tags::kTrain || tag == tags::kMovingTrain) trainJump = true;
    }
    // Spaces the rays by distance: with a sample length of 10, a jump from 100 probes once past
    // 110 and then past 120. One train found is enough until the next jump from the ground.
    trainJumpSampleZ += trainJumpSampleLength;
}

void Character::Glide() {
    if (glideClock < glideTime) {
        // For `glideTime` the speed is read from the curve instead of being accumulated;
        // afterwards the lighter gravity builds on the last value.
        verticalSpeed = gliderGravity * glideVerticalSpeed.Evaluate(glideClock / glideTime);
        glideClock += Time::delta();
    } else {
        verticalSpeed -= gliderGravity * Time::delta();
    }
}

/// Without time, nothing moves: a lane change's latest step waits, and so does the floor's probe, which a move with no
/// fall in it could miss at a roof's edge.
void Character::MoveForward() {
    if (Time::delta() == 0) return;
    const Vec3 before = node().position();
    const double nextZ = z + game->currentSpeed * Time::delta();
    const Vec3 horizontal = track->GetPosition(x, nextZ) - Vec3{before.x, 0, before.z};
    const double vertical = VerticalStep(nextZ);
    if (characterController->enabled()) {
        characterController->Move(horizontal + kUp * vertical);
    } else {
        node().setPosition(before + horizontal);
    }

    // Less than half the intended step counts as blocked: of a step of 5 from 100, reaching 102
    // does, reaching 103 doesn't. It has to be worked out before `z` takes the new position.
    const bool blocked = node().position().z - z < (nextZ - z) / 2;
    if (superShoesJump && blocked) FinishRiseFreely();
    z = node().position().z;
    if (characterController->isGrounded()) lastGroundedY = before.y;
}

/// The rise goes by distance run, so against a wall it would leave the runner hanging in the air.
void Character::FinishRiseFreely() {
    const double apex = superShoesJump->y_start + jumpHeightSuperShoes;
    superShoesJump.reset();
    // Only the missing height is launched: 45 up a rise of 60 leaves 15. The clamp keeps the root
    // in `Launch` valid when he is already above the apex.
    Launch(std::max(apex - node().position().y, 0.0));
}

double Character::VerticalStep(double nextZ) {
    if (superShoesJump && z < superShoesJump->z_end()) {
        // The curve gives an absolute height, and the present one is subtracted, so errors don't
        // add up. For a rise of 20 from 100, a next position of 105 reads the curve at 0.25.
        const double risen = superShoesJumpCurve.Evaluate((nextZ - superShoesJump->z_start) / superShoesJump->z_length);
        return superShoesJump->y_start + risen * jumpHeightSuperShoes - node().position().y;
    }
    if (superShoesJump) {
        superShoesJump.reset();
        verticalSpeed = 0;
    }
    // Going downstairs, gravity alone would leave the runner skipping over the steps.
    return isStairing() && !isJumping ? -kStairDrop : verticalSpeed * Time::delta();
}

void Character::MoveWithGravity() {
    if (!characterController->enabled()) return;
    // Any upward speed is cut to zero, so this can only lower him.
    verticalSpeed = std::min(verticalSpeed - gravity * Time::delta(), 0.0);
    characterController->Move(kUp * verticalSpeed * Time::delta());
}

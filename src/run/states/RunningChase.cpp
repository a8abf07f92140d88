/*
 * Places the running camera once per Step from smoothed values that trail the runner, with special
 * heights while he comes down from a flight. Follow builds the ordinary pose, and HoldUntilPassed
 * or EaseDown then adjusts it until HasLanded lets EndDescent clear the flags kept in the shared
 * Running state. The camera pose at construction is the reference for the whole descent, so a
 * Chase must be built while the camera still stands where the flight left it.
 */
#include "run/states/RunningChase.h"

#include "engine/physics/CharacterController.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "run/character/Character.h"
#include "run/character/CharacterCamera.h"
#include "run/game/Game.h"

using namespace engine;

namespace {

constexpr double kSidewaysShare = 0.75;

}  // namespace

Running::Chase::Chase(Running& state, double blendTime, bool rollLanding)
    : state(state),
      character(*state.character),
      camera(*state.characterCamera),
      offset(state.cameraOffset, state.cameraOffsetSmoothDuration),
      aimOffset(state.cameraAimOffset, state.cameraOffsetSmoothDuration),
      x(camera.node().position().x, state.smoothCameraXDuration),
      y(character.node().position().y,
        state.transitionFromHeight ? state.ySmoothDurationPogostick : state.ySmoothDuration),
      blendTime(blendTime),
      rollLanding(rollLanding),
      start{camera.position, camera.target},
      startHeightOverRunner(camera.position.y - character.node().position().y) {}

void Running::Chase::Step() {
    const Vec3 runner = character.node().position();
    // Landing is tested first, so that on the landing frame the descent branch below is already
    // skipped and Follow works with the fresh height smoother.
    if (state.transitionFromHeight && HasLanded()) EndDescent();
    Pose pose = Follow(runner);
    if (state.transitionFromHeight) {
        if (!rollLanding && state.game->springJumpsLeft == 0) state.transitionFromPogostick = false;
        pose = rollLanding ? HoldUntilPassed(pose, runner) : EaseDown(pose, runner);
        // Added after the pose is made, so the first frame of a descent blends with a share of 0.
        elapsed += Time::delta();
    }
    camera.position = pose.position;
    camera.target = pose.target;
}

// In the air, outside stairs, with no higher jump and not below the last ground, no target is set,
// so an ordinary jump leaves the camera's height alone. A higher jump goes half way: a runner at
// 20 over ground at 0 gives 10.
void Running::Chase::AimHeight(double runnerY) {
    const bool grounded = character.characterController->isGrounded();
    const bool jumpsHigher = character.IsJumpingHigher();
    const bool belowGround = !grounded && runnerY < character.lastGroundedY;
    if ((state.inStair && !grounded) || (jumpsHigher && state.transitionFromHeight) || belowGround) {
        y.SetTarget(runnerY);
    } else if (grounded) {
        y.SetTarget(character.lastGroundedY);
    } else if (jumpsHigher) {
        y.SetTarget((runnerY + character.lastGroundedY) / 2);
    }
}

Running::Chase::Pose Running::Chase::Follow(Vec3 runner) {
    AimHeight(runner.y);
    y.Update();
    offset.Update();
    aimOffset.Update();
    x.Update();
    // Following a swerve from inside a tunnel would take the camera through its wall.
    if (state.tunnelExitZ && runner.z + offset.Value().z > *state.tunnelExitZ) state.tunnelExitZ.reset();
    if (!state.tunnelExitZ) x.SetTarget(runner.x * kSidewaysShare);

    const Vec3 bend = state.offsetDeltaCurve.Evaluate(character.z - state.tunnelStartZ);
    const Vec3 base{x.Value(), y.Value(), runner.z};
    const Pose pose{base + offset.Value() + (state.inStair ? kZero : bend),
                    base + kUp * aimOffset.Value() + bend / 2.0};
    if (!character.IsInsideShelter() || state.transitionFromHeight) return pose;

    // This can only lower the camera: with a roof limit of 25 and a height of 33 both points drop
    // by 8, while a limit of 40 gives 0. Moving both alike keeps the viewing angle.
    const Vec3 duck = kUp * std::min(character.shelterMaxY - pose.position.y, 0.0);
    return {pose.position + duck, pose.target + duck};
}

/// The camera and its aim each wait where the arc left them, until the falling runner is at his usual distance.
Running::Chase::Pose Running::Chase::HoldUntilPassed(Pose pose, Vec3 runner) const {
    // The height is last frame's. With a usual offset of 30 and the camera at 120, a runner at 95
    // leaves it at the start height, and one at 80 draws it down to 110.
    const auto follow = [&runner](double height, double startHeight, double usualOffset) {
        return height - runner.y >= usualOffset ? runner.y + usualOffset : startHeight;
    };
    pose.position.y = follow(camera.position.y, start.position.y, state.cameraOffset.y);
    pose.target.y = follow(camera.target.y, start.target.y, state.cameraAimOffset);
    pose.target.z = runner.z;
    return pose;
}

Running::Chase::Pose Running::Chase::EaseDown(Pose pose, Vec3 runner) const {
    const double share = elapsed / blendTime;
    pose.position.y = SmoothStep(runner.y + startHeightOverRunner, pose.position.y, share);
    // Uses the height eased on the line above, so at a share of 0 the aim lies as far below the
    // camera as it did at the start.
    pose.target.y = Lerp(pose.position.y - (start.position.y - start.target.y), pose.target.y, share);
    return pose;
}

bool Running::Chase::HasLanded() const {
    return character.IsGrounded.Value() || (character.inAirJump && character.characterController->isGrounded());
}

void Running::Chase::EndDescent() {
    state.transitionFromHeight = state.transitionFromPogostick = false;
    // On from where the descent left the camera, which the old smoother knows nothing of.
    y = {camera.position.y - offset.Value().y, state.ySmoothDuration};
    y.SetTarget(character.node().position().y);
    character.ForceLeaveShelter();
}

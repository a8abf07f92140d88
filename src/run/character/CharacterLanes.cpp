/*
 * Slides the runner between lanes by changing `x`, the fractional lane and the lean over time; the
 * node itself is moved elsewhere, by `MoveForward` reading `x`. At most one slide may run, as each
 * writes the same fields.
 */
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "foundation/motion/myTween.h"
#include "foundation/motion/pMath.h"
#include "progression/tasks/TasksManager.h"
#include "run/character/Character.h"
#include "world/track/Track.h"

using namespace engine;

double Character::GetTrackX() const { return track->GetPosition(track->GetTrackX(trackIndex), 0).x; }

void Character::ResetLane() {
    trackIndex = trackIndexTarget = initialTrackIndex;
    trackIndexPosition = trackIndex;
    trackMovement = trackMovementNext = 0;
}

void Character::Lean(double degrees) {
    characterRotation = degrees;
    characterRoot->setLocalRotation(AngleAxis(degrees, kUp));
}

void Character::ChangeTrack(int movement, double duration) {
    TasksManager& tasks = TasksManager::Instance();
    tasks.PlayerDidThis(TaskTarget::StayInOneLane, TruncateToInt(Time::now() - sameLaneTimeStamp));
    tasks.RemoveProgressForThis(TaskTarget::StayInOneLane);
    sameLaneTimeStamp = Time::now();

    if (movement == trackMovement) {
        // A push in the direction already under way is remembered, one step at most, and starts
        // when this slide ends.
        trackMovementNext = movement;
    } else {
        ForceChangeTrack(movement, duration);
    }
}

void Character::ForceChangeTrack(int movement, double duration) {
    StopAllRoutines();
    StartRoutine(ChangeLane(movement, duration));
}

Routine Character::ChangeLane(int movement, double duration) {
    trackMovement = movement;
    trackMovementNext = 0;
    // Counted from the target, not from the lane last reached, so a reversal halfway from 0 to 1
    // leads back to 0.
    const int lane = trackIndexTarget + movement;
    if (lane < 0 || lane >= track->numberOfTracks) {
        // `trackMovement` stays set, so that pushing on against the same wall is no second stumble.
        const auto side = lane < 0 ? StumbleHorizontalHit::Left : StumbleHorizontalHit::Right;
        HandleStumble(StumbleType::Side, side, StumbleVerticalHit::Middle, "side");
        co_return;
    }

    OnChangeTrack.Raise(movement >= 0 ? OnChangeTrackDirection::Right : OnChangeTrackDirection::Left);
    trackIndexTarget = lane;
    const double fromLane = trackIndexPosition;
    const double fromX = x;
    const double fromLean = characterRotation;
    // The time shrinks with the distance left: starting at 0.5, a return to lane 0 takes half of
    // `duration`.
    co_await myTween::To(std::abs(lane - fromLane) * duration, [=, this](double t) {
        trackIndexPosition = Lerp(fromLane, lane, t);
        x = Lerp(fromX, track->GetTrackX(lane), t);
        // The lean left over from an interrupted slide fades out beneath the new one, which avoids
        // a jerk.
        Lean(pMath::Bell(t) * movement * characterAngle + Lerp(fromLean, 0, t));
    });

    trackMovement = 0;
    trackIndex = lane;
    if (trackMovementNext != 0) StartRoutine(ChangeLane(trackMovementNext, duration));
}

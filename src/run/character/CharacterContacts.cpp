/*
 * Sorts what the runner's collider touches into tracked volumes, pickups, harmless triggers,
 * hazards and solid obstacles. A solid hit is placed across, along and, for a frontal one, up the
 * runner's body, and that choice leads to a bounce, a stumble or a critical hit. The outcome
 * leaves through events such as `OnStumble` and `OnCriticalHit`, which `Game` subscribes to, while
 * the guard is told directly. `lastHitTag` carries the obstacle's tag from the hit to the critical
 * event.
 */
#include "engine/physics/CharacterController.h"
#include "engine/scene/Node.h"
#include "run/Layers.h"
#include "run/Tags.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/guard/FollowingGuard.h"
#include "world/pickups/IPickup.h"
#include "world/track/Track.h"

using namespace engine;

namespace {

constexpr double kFlightBandHeight = 70;
constexpr double kShelterHeadroom = 3;
constexpr double kThird = 0.33;
constexpr double kShortObstacleLength = 30;
constexpr double kBounceTime = 0.5;
constexpr double kTutorialBounceTime = 0.2;
constexpr double kTripHopHeight = 8;
constexpr double kGliderHopHeight = 1.5;

// Heights below 0, from 0 up to 70, and from 70 on form three bands. A runner at 69 and a pickup
// at 70 are therefore in different ones, and he doesn't take it.
int HeightBand(double y) { return y < 0 ? -1 : y < kFlightBandHeight ? 0 : 1; }

// Halves the sum of the shared box's corners: on one axis, spans of 0 to 10 and 6 to 20 share 6 to
// 10, which gives 8.
Vec3 MiddleOfOverlap(const Bounds& a, const Bounds& b) {
    return (glm::max(a.min, b.min) + glm::min(a.max, b.max)) / 2.0;
}

Character::CriticalHitType CriticalHitByTag(std::string_view tag) {
    using enum Character::CriticalHitType;
    if (tag == tags::kTrain) return Train;
    if (tag == tags::kBarrier) return Barrier;
    if (tag == tags::kMovingTrain) return MovingTrain;
    return tag == tags::kWater ? FallIntoWater : None;
}

}  // namespace

void Character::OnCharacterColliderEnter(Collider& collider) {
    if (!game->IsInGame.Value()) return;
    const Node& other = collider.node();
    // Volumes are recorded ahead of the `stopColliding` test, so their lists stay right while
    // other contacts are being ignored.
    if (Volumes* volumes = VolumesTagged(other.tag())) {
        if (std::ranges::count(*volumes, Ref<Collider>(collider)) == 0) volumes->push_back(collider);
        if (other.tag() == tags::kShelter) shelterMaxY = collider.bounds().max.y - kShelterHeadroom;
        return;
    }

    const Layers& layers = Layers::Instance();
    // `TakePickup` comes last because it already hands the pickup over; it must not run when one
    // of the first two tests ends the matter.
    if (stopColliding || other.layer() == layers.KeepOnHelmet || TakePickup(collider)) return;
    if (other.layer() == layers.Default) {
        if (collider.isTrigger()) EnterHarmlessTrigger(collider);
    } else if (collider.isTrigger()) {
        EnterHazard(collider);
    } else {
        HitObstacle(collider);
    }
}

void Character::OnCharacterColliderExit(Collider& collider) {
    if (Volumes* volumes = VolumesTagged(collider.node().tag())) {
        std::erase(*volumes, Ref<Collider>(collider));
        return;
    }
    const ObstacleType kind = ObstacleTypeByTag(collider.node().tag());
    // `trackIndex` is written when a lane change finishes, so this compares the lanes he had last
    // arrived in, not where he is between them.
    if (kind == lastObstacleTriggerType && trackIndex == lastObstacleTriggerTrackIndex) OnPassedObstacle.Raise(kind);
    if (kind == ObstacleType::RollBarrier) OnRollGuard.Raise();
}

Character::Volumes* Character::VolumesTagged(std::string_view tag) {
    if (tag == tags::kShelter) return &shelterColliders;
    return tag == tags::kUnderpass ? &underpassColliders : nullptr;
}

Character::ObstacleType Character::ObstacleTypeByTag(std::string_view tag) {
    return ParseEnum<ObstacleType>(tag).value_or(ObstacleType::None);
}

bool Character::IsInHeightBandOf(double height) const { return HeightBand(node().position().y) == HeightBand(height); }

bool Character::TakePickup(const Collider& collider) {
    const Ref<IPickup> pickup = collider.node().GetInChildren<IPickup>();
    // Returning false for a pickup in another height band lets the caller go on and treat the
    // contact like any other.
    if (!pickup || !IsInHeightBandOf(pickup->node().position().y)) return false;
    NotifyPickup(pickup);
    return true;
}

void Character::NotifyPickup(Ref<IPickup> pickup) {
    if (pickup) pickup->NotifyPickup(CharacterPickupParticleSystem);
}

void Character::EnterHarmlessTrigger(const Collider& trigger) {
    // The controller reports the ground that he took off from until it is next moved, which a flight never does.
    if (characterController->isGrounded() && !isJumping && !game->IsInFlight()) IsGrounded.SetValue(true);
    const ObstacleType kind = ObstacleTypeByTag(trigger.node().tag());
    if (kind == ObstacleType::None) return;
    // Kept for `OnCharacterColliderExit`, which reports the obstacle as passed only if both kind
    // and lane still match.
    lastObstacleTriggerTrackIndex = trackIndex;
    lastObstacleTriggerType = kind;
}

void Character::EnterHazard(const Collider& hazard) {
    const std::string& name = hazard.node().name();
    if (name == "bush") {
        HandleStumble(StumbleType::Bush, StumbleHorizontalHit::Center, StumbleVerticalHit::Lower, name);
    } else if (name == "water") {
        lastHitTag = hazard.node().tag();
        FallIntoWater();
        NotifyCriticalHit();
    } else {
        HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, StumbleVerticalHit::Middle, name);
    }
}

void Character::HitObstacle(const Collider& obstacle) {
    lastHitTag = obstacle.node().tag();
    const ImpactX across = GetImpactX(obstacle);
    const ImpactZ along = GetImpactZ(obstacle);
    const Bounds bounds = obstacle.bounds();
    const double offset = bounds.center().x - node().position().x;
    // With the obstacle 20 to the left and a movement of -1, the product is 20, so he is heading
    // for it. Without a lane change the product is 0, and only an exactly centred obstacle counts.
    const bool toward = offset == 0 || offset * trackMovement > 0;
    const bool headOn = toward && along == ImpactZ::Before;
    const bool frontPassed = characterCollider->bounds().center().z >= bounds.min.z;

    // A head-on contact is also taken as a side hit once the middle of his body is beyond the near
    // face, since he then came in from beside it.
    if (along == ImpactZ::Middle || (headOn && frontPassed)) {
        HitSide(obstacle, across);
    } else if (across != ImpactX::Middle && trackMovement != 0) {
        HitCorner(obstacle, across, headOn);
    } else if (along == ImpactZ::Before) {
        HitFront(obstacle);
    }
}

void Character::HitSide(const Collider& obstacle, ImpactX across) {
    if (trackMovement != 0) {
        // Turns him back to the lane he came from: on the way from lane 1 to lane 2 the target is
        // 2, and a movement of -1 makes it 1 again. The reversed direction differs from the
        // current one, so `ChangeTrack` acts at once and queues nothing.
        ChangeTrack(-trackMovement, track->IsRunningOnTutorialTrack() ? kTutorialBounceTime : kBounceTime);
    }
    if (across == ImpactX::Middle) return;
    const auto side = across == ImpactX::Right ? StumbleHorizontalHit::Right : StumbleHorizontalHit::Left;
    HandleStumble(StumbleType::Normal, side, StumbleVerticalHit::Middle, obstacle.node().name());
}

void Character::HitCorner(const Collider& obstacle, ImpactX across, bool headOn) {
    const Node& other = obstacle.node();
    const bool bounceOnly = other.layer() == Layers::Instance().HitBounceOnly;
    // Away from a head-on hit, only the bounce layer throws him back. Head-on it is the reverse:
    // that layer gives a stumble without a bounce, and other obstacles, moving trains apart, send
    // him back.
    if (!headOn) {
        if (bounceOnly) ForceChangeTrack(-trackMovement, kBounceTime);
    } else if (other.tag() == tags::kMovingTrain) {
        HitByTrainSequence();
        NotifyCriticalHit();
    } else if (!bounceOnly) {
        ForceChangeTrack(-trackMovement, kBounceTime);
    } else if (!IsTelehelm()) {
        HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, StumbleVerticalHit::Lower, other.name());
    }

    // The corner stumble follows whichever branch ran above, so a single contact can raise two
    // stumbles; a telehelm is spared both.
    if (IsTelehelm()) return;
    const auto corner = across == ImpactX::Right ? StumbleHorizontalHit::RightCorner : StumbleHorizontalHit::LeftCorner;
    HandleStumble(StumbleType::Normal, corner, StumbleVerticalHit::Middle, other.name());
}

/// Caught by the feet, the runner trips over; any higher is fatal.
void Character::HitFront(const Collider& obstacle) {
    const ImpactY height = GetImpactY(obstacle);
    const bool trips = height == ImpactY::Lower;
    if (trips) verticalSpeed = CalculateJumpVerticalSpeed(IsGliderhelm() ? kGliderHopHeight : kTripHopHeight);

    if (!trips && obstacle.node().tag() == tags::kMovingTrain) {
        HitByTrainSequence();
    } else if (IsTelehelm()) {
        OnResetTeleportFX.Raise();
    } else {
        HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, height, obstacle.node().name());
    }
    // Applies to the telehelm branch too: its effect replaces the stumble, not the critical hit.
    if (!trips) NotifyCriticalHit();
}

Character::ImpactX Character::GetImpactX(const Collider& obstacle) const {
    const Bounds bounds = obstacle.bounds();
    const double fromLeft = MiddleOfOverlap(characterCollider->bounds(), bounds).x - bounds.min.x;
    // The outer zones have a fixed width taken from the track, whatever the obstacle's size. With
    // a track width of 10 and an obstacle 12 wide, up to 3.3 is left, beyond 8.7 is right, and the
    // rest is middle.
    const double edge = kThird * ColliderTrackWidth;
    if (fromLeft > bounds.size().x - edge) return ImpactX::Right;
    return fromLeft >= edge ? ImpactX::Middle : ImpactX::Left;
}

Character::ImpactY Character::GetImpactY(const Collider& obstacle) const {
    const Bounds body = characterCollider->bounds();
    // The share is measured up the runner's body, not the obstacle. For a body from 0 to 10, an
    // obstacle up to 4 overlaps around 2, a share of 0.2, and trips him; one up to 8 gives 0.4,
    // which is a middle hit.
    const double share = (MiddleOfOverlap(body, obstacle.bounds()).y - body.min.y) / body.size().y;
    if (share < kThird) return ImpactY::Lower;
    return share < 2 * kThird ? ImpactY::Middle : ImpactY::Upper;
}

Character::ImpactZ Character::GetImpactZ(const Collider& obstacle) const {
    const Bounds bounds = obstacle.bounds();
    const double bodyZ = node().position().z;
    const double length = bounds.size().z;
    // Up to a length of 30, the whole rear half counts as behind. An obstacle from 100 to 120 with
    // a tolerance of 5 is `Before` below 105, `Middle` up to 110 and `After` beyond that.
    const double rear = length <= kShortObstacleLength ? length / 2 : stumbleCornerTolerance;
    if (bodyZ > bounds.max.z - rear) return ImpactZ::After;
    return bodyZ >= bounds.min.z + stumbleCornerTolerance ? ImpactZ::Middle : ImpactZ::Before;
}

void Character::HandleStumble(StumbleType kind, StumbleHorizontalHit horizontal, StumbleVerticalHit vertical,
                              const std::string& colliderName) {
    if (game->IsInFlight()) return;
    OnStumble.Raise(kind, horizontal, vertical, colliderName);
    StartStumble();
}

void Character::StartStumble() {
    isStumbling = true;
    if (!track->IsRunningOnTutorialTrack()) guard->CatchUp();
    // On the guard, since every lane change stops the routines of this component.
    guard->StartRoutine(DecayStumble());
}

Routine Character::DecayStumble() {
    co_await Seconds{stumbleDecayTime};
    StopStumble();
}

void Character::StopStumble() {
    guard->ResetCatchUp();
    isStumbling = false;
}

void Character::RecoverFromStumble() {
    // Leaves the guard alone unless a stumble is under way, as `StopStumble` also resets its
    // catching up.
    if (isStumbling) StopStumble();
}

void Character::HitByTrainSequence() { ShowFatalHit(OnHitByTrain); }

void Character::FallIntoWater() { ShowFatalHit(OnFallIntoWater); }

/// A flight goes on through whatever it meets, so it gets no death scene.
void Character::ShowFatalHit(Event<>& scene) {
    // An active helmet swaps either scene, train or water, for the same jump event.
    if (!game->IsInFlight()) (game->Attachment().IsHelmetActive() ? OnJumpIfHitByTrain : scene).Raise();
}

// Reads the tag stored by the hit, so `lastHitTag` has to be set beforehand. A tag that isn't in
// the list is reported as `None`.
void Character::NotifyCriticalHit() { OnCriticalHit.Raise(CriticalHitByTag(lastHitTag)); }

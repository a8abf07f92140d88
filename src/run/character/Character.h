#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/KeyedCurve.h"
#include "engine/scene/Component.h"
#include "foundation/utility/Variable.h"
#include "run/character/CharacterTerms.h"

namespace engine {
class CapsuleCollider;
class CharacterController;
class ParticleSystem;
}  // namespace engine

class CharacterCamera;
class CharacterModel;
class FollowingGuard;
class Game;
class Helmet;
class IPickup;
class OnTriggerObject;
class PickupParticles;
class Running;
class SuperShoes;
class Track;

/// The runner's body. It carries out the moves that the run states ask for, judges what it runs into, and announces
/// both. Lanes are numbered from 0 on the left; `x` and `z` are track coordinates.
class Character final : public engine::Component, public CharacterTerms {
public:
    static void Describe(engine::Type<Character>& type);
    static engine::Ref<Character> Instance();

    /// Called once by the run controller, ahead of the creation of all other components.
    void Initialize();
    /// Puts the runner on the starting line.
    void Restart();
    /// Glides back to the tutorial's last checkpoint, and runs on from there.
    void SetBackToCheckPoint(double zoomTime);
    void HandleRevive();
    void KillSwitchOn();
    void TimeOut() { NotifyCriticalHit(); }

    /// `movement` is -1 for left or +1 for right, and `duration` the seconds that a whole lane takes. A request in the
    /// direction of a change under way waits for its end; a forced one cancels it.
    void ChangeTrack(int movement, double duration);
    void ForceChangeTrack(int movement, double duration);
    /// Stands the model straight, whatever a cancelled lane change left.
    void ResetLean() { Lean(0); }
    int TrackIndex() const { return trackIndex; }
    double GetTrackX() const;

    /// In the air on the way down, the jump is kept for the landing.
    void Jump();
    void CheckInAirJump();
    /// Throws the runner up as if he had jumped that high, without announcing a jump.
    void Launch(double height);
    void OnJumpFromWater();
    /// Lasts until `EndRoll`, which the presentation calls when the clip is over.
    void Roll();
    void EndRoll();

    /// One frame of a run, in this order.
    void ApplyGravity();
    void MoveForward();
    /// One frame of a dead runner's fall.
    void MoveWithGravity();

    double CalculateJumpVerticalSpeed(double height) const;
    double CalculateJumpVerticalSpeed() const { return CalculateJumpVerticalSpeed(jumpHeight); }
    double JumpLength(double speed, double height) const;

    /// Pickups are only taken within the runner's own band of height: underground, on the track or in flight.
    bool IsInHeightBandOf(double height) const;
    void NotifyPickup(engine::Ref<IPickup> pickup);
    void StartStumble();
    void StopStumble();
    /// Ends a stumble if there is one, as every power-up does.
    void RecoverFromStumble();
    void ForceLeaveShelter() { shelterColliders.clear(); }
    void ForceLeaveUnderpass() { underpassColliders.clear(); }

    bool IsAboveGround() const;
    bool IsRunningOnGround() const;
    bool isStairing() const;
    bool IsFalling() const { return isFalling; }
    void SetIsFalling(bool falling) { isFalling = falling; }
    bool IsJumping() const { return isJumping; }
    void SetIsJumping(bool jumping) { isJumping = jumping; }
    bool IsRolling() const { return isRolling; }
    bool IsStumbling() const { return isStumbling; }
    void SetIsStumbling(bool stumbling) { isStumbling = stumbling; }
    bool IsInsideShelter() const { return !shelterColliders.empty(); }
    bool IsInsideUnderpass() const { return !underpassColliders.empty(); }
    /// With the super shoes, or a jumper helmet.
    bool IsJumpingHigher() const;
    void SetIsJumpingHigher(bool higher) { isJumpingHigher = higher; }
    bool IsGliderhelm() const;
    bool IsTelehelm() const;
    /// The body is short while anyone holds this.
    VariableBool& SqueezeCollider() { return squeezeCollider; }

    void NotifyOnJump() { OnJump.Raise(); }
    void NotifyOnRoll() { OnRoll.Raise(); }
    void NotifyOnLanding();

    engine::Event<OnChangeTrackDirection> OnChangeTrack;
    engine::Event<CriticalHitType> OnCriticalHit;
    engine::Event<> OnHangtime;
    engine::Event<> OnHitByTrain;
    engine::Event<> OnFallIntoWater;
    engine::Event<> OnJump;
    /// A moving train or water, met with a helmet on.
    engine::Event<> OnJumpIfHitByTrain;
    engine::Event<> OnJumpOverTrain;
    engine::Event<engine::Ref<engine::Node>> OnLanding;
    engine::Event<ObstacleType> OnPassedObstacle;
    engine::Event<> OnResetTeleportFX;
    engine::Event<> OnRoll;
    engine::Event<> OnRollGuard;
    /// With the name of what was hit. `IsStumbling` still tells of the stumble before.
    engine::Event<StumbleType, StumbleHorizontalHit, StumbleVerticalHit, const std::string&> OnStumble;
    engine::Event<double> OnTutorialMoveBackToCheckPoint;
    engine::Event<> OnTutorialStartFromCheckPoint;
    Variable<bool> IsGrounded;

    /// The trigger whose contacts are judged. It stands out a little from the controller, which does the blocking.
    engine::Ref<engine::CapsuleCollider> characterCollider;
    engine::Ref<OnTriggerObject> coinMagnetCollider;
    engine::Ref<OnTriggerObject> coinMagnetLongCollider;
    engine::Ref<engine::ParticleSystem> helmetCrashParticleSystem;
    engine::Ref<engine::ParticleSystem> TurboHeadstartParticleSystem;
    double gravity = 200;
    double jumpHeightNormal = 20;
    double jumpHeightSuperShoes = 40;

    engine::Ref<engine::Node> characterRoot;
    engine::Ref<engine::CharacterController> characterController;
    engine::Ref<PickupParticles> CharacterPickupParticleSystem;
    engine::Ref<CharacterModel> characterModel;
    engine::Ref<CharacterCamera> characterCamera;
    engine::Ref<Helmet> helmet;
    engine::Ref<SuperShoes> superShoes;

    double x = 0;
    double z = 0;
    double verticalSpeed = 0;
    double jumpHeight = 0;
    double lastGroundedY = 0;
    /// How high the camera may go under the last roof entered.
    double shelterMaxY = 0;
    /// When a lane change was last asked for.
    double sameLaneTimeStamp = 0;
    /// A jump is waiting for the landing.
    bool inAirJump = false;
    bool stopColliding = false;

private:
    /// The rise of a high jump, which follows a curve over a stretch of track.
    struct SuperShoesJump {
        double z_start;
        double z_length;
        double y_start;

        double z_end() const { return z_start + z_length; }
    };
    struct Shape {
        engine::Vec3 center = engine::kZero;
        double height = 0;
    };
    using Volumes = std::vector<engine::Ref<engine::Collider>>;

    static constexpr int kKillSwitchFrames = 5;

    void Step() override;
    void WatchForStall();
    void WatchForWedge();
    void DelegateIsInGame(bool inGame);
    void DelegateSqueeze(bool squeezed);
    engine::Routine MoveBackTo(double checkPointZ, double zoomTime);

    void ResetLane();
    void Lean(double degrees);
    engine::Routine ChangeLane(int movement, double duration);

    void StartSuperShoesJump();
    void FinishRiseFreely();
    void Land();
    void ProbeForTrain();
    void Glide();
    double VerticalStep(double nextZ);

    void OnCharacterColliderEnter(engine::Collider& collider);
    void OnCharacterColliderExit(engine::Collider& collider);
    Volumes* VolumesTagged(std::string_view tag);
    bool TakePickup(const engine::Collider& collider);
    void EnterHarmlessTrigger(const engine::Collider& trigger);
    void EnterHazard(const engine::Collider& hazard);
    void HitObstacle(const engine::Collider& obstacle);
    void HitSide(const engine::Collider& obstacle, ImpactX across);
    void HitCorner(const engine::Collider& obstacle, ImpactX across, bool headOn);
    void HitFront(const engine::Collider& obstacle);
    ImpactX GetImpactX(const engine::Collider& obstacle) const;
    ImpactY GetImpactY(const engine::Collider& obstacle) const;
    ImpactZ GetImpactZ(const engine::Collider& obstacle) const;
    static ObstacleType ObstacleTypeByTag(std::string_view tag);
    void HandleStumble(StumbleType kind, StumbleHorizontalHit horizontal, StumbleVerticalHit vertical,
                       const std::string& colliderName);
    engine::Routine DecayStumble();
    void HitByTrainSequence();
    void FallIntoWater();
    void ShowFatalHit(engine::Event<>& scene);
    void NotifyCriticalHit();

    double characterAngle = 45;
    double ColliderTrackWidth = 17;
    double verticalFallSpeedLimit = -1;
    /// Sinking more slowly than this, a runner who has left an edge may still jump.
    double verticalSpeed_jumpTolerance = -30;
    double stumbleCornerTolerance = 15;
    double stumbleDecayTime = 5;
    double gliderGravity = 0.01;
    double glideTime = 1;
    engine::KeyedCurve glideVerticalSpeed{{0, 0}, {1, 1}};
    engine::KeyedCurve superShoesJumpCurve;
    double superShoesJumpApexRatio = 0.5;
    double trainJumpSampleLength = 10;
    int initialTrackIndex = 1;

    engine::Ref<Game> game;
    engine::Ref<Track> track;
    engine::Ref<Running> running;
    engine::Ref<FollowingGuard> guard;
    Shape standingController;
    Shape standingCollider;
    VariableBool squeezeCollider;

    int trackIndex = 0;
    int trackIndexTarget = 0;
    double trackIndexPosition = 0;
    int trackMovement = 0;
    int trackMovementNext = 0;
    double characterRotation = 0;

    bool isFalling = false;
    bool isJumping = false;
    bool isJumpingHigher = false;
    bool isRolling = false;
    bool isStumbling = false;
    std::optional<SuperShoesJump> superShoesJump;
    double glideClock = 0;
    bool startedJumpFromGround = false;
    bool trainJump = false;
    double trainJumpSampleZ = 0;

    Volumes shelterColliders;
    Volumes underpassColliders;
    std::string lastHitTag;
    int lastObstacleTriggerTrackIndex = 0;
    ObstacleType lastObstacleTriggerType = ObstacleType::JumpHighBarrier;
    int killSwitchUpdates = kKillSwitchFrames;
    double lastZ = 0;
    int framesWedged = 0;
    engine::Vec3 lastPlace = engine::kZero;
};

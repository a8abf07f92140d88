#pragma once

#include <deque>
#include <optional>

#include "foundation/motion/Curve.h"
#include "run/states/CharacterState.h"

class Tunnel;

/// The ordinary state of a run: on foot, under gravity, with the camera close behind.
class Running final : public CharacterState {
public:
    /// What the runner last landed on.
    ENGINE_MEMBER_ENUM(RunPositions, ground, station, train, movingTrain, air)

    /// A pogo jump that ends lower than this drops the runner without another bounce.
    static constexpr double kRollLandingHeight = 155;

    static void Describe(engine::Type<Running>& type);
    static engine::Ref<Running> Instance();

    engine::Routine Begin() override;
    void HandleCriticalHit(bool isShake) override;
    void HandleDoubleTap() override;
    void HandleSwipe(SwipeDir direction) override;

    /// These bend the camera's path over the next `length` units.
    void StartTunnel(double length);
    void EndTunnel();
    void StartUpstair(double length, engine::Ref<Tunnel> stair);
    void EndUpstair();
    void StartDownstair(double length, engine::Ref<Tunnel> stair);
    void EndDownstair();

    /// The height of the stair at the runner, or at `z`, and its rise over a distance; 0 off a stair.
    double GetStairYAtZ() const;
    double GetStairYAtZ(double z) const;
    double GetDeltaY(double deltaZ) const;

    engine::Vec3 cameraOffset{0, 33, -33};
    double cameraAimOffset = 20;
    double cameraFOV = 60;

    /// The runner is still on his way down from a flight, or from a pogo jump.
    bool transitionFromHeight = false;
    bool transitionFromPogostick = false;
    RunPositions currentRunPosition = RunPositions::ground;
    bool inStair = false;

private:
    class Chase;

    void Created() override;
    void HandleStageMenu();
    void ChainSpringJump();
    void CountDistance() const;
    void UpdateGroundTag();
    void LandedOnTrain(engine::Ref<engine::Collider> train);
    void StartStair(double length, engine::Ref<Tunnel> stair, double delta, engine::Vec3 slope);
    void StartCameraBend(double length, engine::Vec3 slope);

    double tunnelDelta = -20;
    double stairDeltaLength = 66;
    double upstairDelta = -20;
    double downstairDelta = 20;
    double cameraOffsetSmoothDuration = 0.5;
    double smoothCameraXDuration = 0.05;
    double ySmoothDuration = 0.1;
    double ySmoothDurationPogostick = 0.1;
    double transitionTimeMax = 1;
    double transitionTimeFlypack = 1;
    double characterChangeTrackLength = 30;
    int GrindedTrainsBufferSize = 5;

    engine::Ref<Tunnel> tunnel;
    /// The camera's offset, by the distance from `tunnelStartZ`.
    Curve offsetDeltaCurve;
    double tunnelStartZ = 0;
    /// Where the runner last left a tunnel, while the camera is still inside it.
    std::optional<double> tunnelExitZ;
    std::deque<engine::Ref<engine::Collider>> GrindedTrains;
};

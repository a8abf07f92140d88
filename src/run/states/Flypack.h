#pragma once

#include <array>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/KeyedCurve.h"
#include "foundation/motion/SmoothDamp.h"
#include "run/states/CharacterState.h"

namespace engine {
class ParticleSystem;
}

class InAirCoinsManager;

/// Flight above the track: with a jetpack that was picked up, or as a bought headstart with its two turbo levels.
class Flypack final : public CharacterState {
public:
    static void Describe(engine::Type<Flypack>& type);
    static engine::Ref<Flypack> Instance();

    engine::Routine Begin() override;
    void HandleSwipe(SwipeDir direction) override { Steer(direction, characterChangeTrackLength); }
    bool PauseActiveModifiers() const override { return true; }

    /// 0, 1 or 2.
    int TurboHeadstart() const { return turboHeadstart; }
    bool CanActivateLongHeadstart() const { return canActivateLongHeadstart; }
    /// Asks for the next turbo level, unless the flight is nearly over.
    void ActivateLongHeadstart();
    void ResetTurboHeadstart();

    /// Sets a row of three different pickups in a headstart's way, just before the landing chunk at `z`.
    void PlacePickups(double z);
    void ResetPickups();

    void NotifyOnStart(bool isHeadstart) { OnStart.Raise(isHeadstart); }
    /// Also stills the wings.
    void NotifyOnStop();

    /// With whether the flight is a headstart.
    engine::Event<bool> OnStart;
    /// At the landing; not for a flight that is left for the menu.
    engine::Event<> OnStop;
    engine::Event<> OnFlyAheadStart;
    /// With the share of the take-off that is done.
    engine::Event<double> OnFlyAheadUpdate;
    engine::Event<> OnActivateTurboHeadstart;
    engine::Event<> OnDeactivateTurboHeadstart;
    engine::Event<> OnHidTurboHeadstartButtons;

    double flyHeight = 95;
    double characterChangeTrackLength = 60;

    /// What the next flight is to be.
    bool headStart = false;
    PropType powerType = PropType::flypack;

    bool isActive = false;
    std::shared_ptr<ActiveProp> Powerup;

private:
    /// What differs from one turbo level to the next.
    struct Level {
        PropType headstartType;
        double height;
        double stopBeforeLanding;
        double pickupsBeforeLanding;
    };

    void Created() override;
    void HandleStageMenu();
    Level level() const;

    void Launch();
    void PlanFlight();
    engine::Routine TakeOff();
    void BreakCeiling();
    engine::Routine Cruise();
    void UpdateTurboOffer(double progress);
    void ExtraHeadstart();
    void UpdateHeadstart(const Level& turbo);
    void Land();
    void PlaceCamera(engine::Vec3 position, engine::Vec3 target);
    void SetWingsBeating(bool beating);
    void SetFOV();
    void RevertFOV();

    double TurboHeadstart1FlyHeight = 105;
    double TurboHeadstart2FlyHeight = 120;
    double speedup = 2;
    double flyAheadDuration = 1.5;
    double coinOffset = 200;
    double stopBeforeLandingChunkDistance = 50;
    double stopBeforeLandingChunkDistance1 = 50;
    double stopBeforeLandingChunkDistance2 = 50;
    engine::Vec3 cameraOffset{0, 33, -33};
    double cameraAimOffset = 20;
    double smoothCameraXDuration = 0.05;
    double hitCeilingZPosition = 10;
    engine::Ref<engine::ParticleSystem> ceilingBrickExpolsion;
    double megaHeadstartFOV = 10;
    double trasitionTime = 1;
    double changeHeightSpeed = 50;
    /// The share of the camera's way to its flight pose, over the take-off.
    engine::KeyedCurve flyAhead;
    engine::Ref<engine::Node> TurboHeadstartPickupTemplate;

    engine::Ref<InAirCoinsManager> coinsManager;
    std::array<engine::Ref<engine::Node>, 3> TurboHeadstartPickups;
    SmoothDampFloat cameraX{0, 0};
    double flypackSpeed = 0;
    double extendedFlyDuration = 0;
    /// When the cruise began, or was begun again by a turbo level.
    double startTime = 0;
    int turboHeadstart = 0;
    bool activateTurboHeadstart = false;
    bool canActivateLongHeadstart = false;
    bool deactivateTurboHeadstart = false;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/KeyedCurve.h"
#include "run/states/CharacterState.h"

class IPickup;
class SpringJumpCoinsManager;

/// The pogo stick: one long arc through rows of coins, to a pickup that waits in one of the lanes.
class SpringJump final : public CharacterState {
public:
    /// A share of something, by the share of the arc that is done.
    using MovementCurve = engine::KeyedCurve;

    /// A pickup inside the box, by name, which is drawn with the spawn weight of `type`.
    struct pickupWeight {
        static void Describe(engine::Type<pickupWeight>& description);

        std::string pickupName;
        PropType type = PropType::_notset;
    };

    static void Describe(engine::Type<SpringJump>& type);
    static engine::Ref<SpringJump> Instance();

    engine::Routine Begin() override;
    void HandleSwipe(SwipeDir direction) override;
    bool PauseActiveModifiers() const override { return true; }

    /// Hands back to the running state.
    void EndSpring();
    /// For a flight that takes over in the middle of a jump.
    void Stop();
    void SetWillShowPickup(bool show) { willShowPickup = show; }

    void NotifyOnStart() { OnStart.Raise(); }
    void NotifyHangtime() { OnHangtime.Raise(); }
    void NotifyOnStop() { OnStop.Raise(); }

    engine::Event<> OnStart;
    engine::Event<> OnHangtime;
    /// Not between the jumps of a chain.
    engine::Event<> OnStop;

    PropType powerType = PropType::springJump;
    bool isActive = false;
    std::shared_ptr<ActiveProp> Powerup;

private:
    void Created() override;
    void PrepareBox();
    void HandleOnStageMenu();

    void Launch(double endZ);
    double HeightAt(double progress) const { return jumpCurve.Evaluate(progress) * jumpHeight; }
    void PlaceCoinRows();
    void PlaceBox(double endZ);
    engine::Routine RemovePickups(double endZ);
    void ResetPickup();

    double jumpHeight = 95;
    double jumpDistance = 800;
    /// Of the height, of the camera's rise, and of its aim's turn.
    MovementCurve jumpCurve;
    MovementCurve cameraCurve;
    MovementCurve cameraAimFollowCurve;
    double fadeInPosition = 0.1;
    double hangtimePosition = 0.5;
    /// The height of the hop with which the arc ends.
    double finalJumpSpeed = 0;
    double characterChangeTrackLength = 60;
    engine::Vec3 cameraOffset{0, 33, -33};
    double cameraAimOffset = 20;
    double smoothCameraXDuration = 0.05;
    /// The arc is cut into `rows`; coins lie at the cuts strictly between these two.
    int rows = 5;
    int startRowPosition = 1;
    int endRowPosition = 1;
    /// A template, until it is replaced by its one copy.
    engine::Ref<engine::Node> mysteryBox;
    std::vector<pickupWeight> weightList;

    engine::Ref<SpringJumpCoinsManager> coinsManager;
    std::vector<engine::Ref<IPickup>> boxPickups;
    std::vector<engine::Ref<IPickup>> weightedList;
    bool willShowPickup = true;
};

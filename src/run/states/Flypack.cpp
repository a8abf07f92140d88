/*
 * Sets up the flight state and keeps the parts that surround a flight: the turbo level, the row of
 * pickups before the landing, the beating wings and the camera lens. The flight's own routine
 * reads `level()` for its height and distances, and takes turbo requests through a flag that it
 * clears. A flight that ends early is cleaned up by the menu handler instead of the landing, so
 * whatever the take-off switches off must be restored in both places.
 */
#include "run/states/Flypack.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Type.h"
#include "foundation/motion/myTween.h"
#include "presentation/model/CharacterModel.h"
#include "run/character/Character.h"
#include "run/character/CharacterCamera.h"
#include "run/game/Game.h"
#include "run/powerups/Helmet.h"
#include "run/states/Running.h"
#include "world/coins/InAirCoinsManager.h"
#include "world/pickups/IPickup.h"
#include "world/track/Track.h"

using namespace engine;

namespace {

// How far below the flight height the pickups hang.
constexpr double kPickupDrop = 5;
constexpr int kWingLayer = 3;
constexpr double kWingWeight = 0.9;

}  // namespace

ENGINE_COMPONENT(Flypack);

void Flypack::Describe(Type<Flypack>& type) {
    type.Field("flyHeight", &Flypack::flyHeight)
        .Field("TurboHeadstart1FlyHeight", &Flypack::TurboHeadstart1FlyHeight)
        .Field("TurboHeadstart2FlyHeight", &Flypack::TurboHeadstart2FlyHeight)
        .Field("speedup", &Flypack::speedup)
        .Field("flyAheadDuration", &Flypack::flyAheadDuration)
        .Field("coinOffset", &Flypack::coinOffset)
        .Field("stopBeforeLandingChunkDistance", &Flypack::stopBeforeLandingChunkDistance)
        .Field("stopBeforeLandingChunkDistance1", &Flypack::stopBeforeLandingChunkDistance1)
        .Field("stopBeforeLandingChunkDistance2", &Flypack::stopBeforeLandingChunkDistance2)
        .Field("characterChangeTrackLength", &Flypack::characterChangeTrackLength)
        .Field("cameraOffset", &Flypack::cameraOffset)
        .Field("cameraAimOffset", &Flypack::cameraAimOffset)
        .Field("smoothCameraXDuration", &Flypack::smoothCameraXDuration)
        .Field("hitCeilingZPosition", &Flypack::hitCeilingZPosition)
        .Field("ceilingBrickExpolsion", &Flypack::ceilingBrickExpolsion)
        .Field("megaHeadstartFOV", &Flypack::megaHeadstartFOV)
        .Field("trasitionTime", &Flypack::trasitionTime)
        .Field("changeHeightSpeed", &Flypack::changeHeightSpeed)
        .Field("flyAhead", &Flypack::flyAhead)
        .Field("TurboHeadstartPickupTemplate", &Flypack::TurboHeadstartPickupTemplate);
}

Ref<Flypack> Flypack::Instance() { return SceneInstance<Flypack>(); }

void Flypack::Created() {
    // The base class fetches `game`, which the subscription below needs.
    CharacterState::Created();
    coinsManager = SceneInstance<InAirCoinsManager>();
    // The three holders are cloned once and then shown, moved and hidden again for later flights.
    for (Ref<Node>& holder : TurboHeadstartPickups) holder = Scene::Clone(*TurboHeadstartPickupTemplate, node());
    ResetPickups();
    game->OnStageMenuSequence.Subscribe(this, &Flypack::HandleStageMenu);
}

/// A flight that is left for the menu never gets to its landing.
void Flypack::HandleStageMenu() {
    StopAllRoutines();
    ResetPickups();
    // With no flight under way there is nothing to restore. Clearing the flag in the same step
    // makes a second call stop here.
    if (!std::exchange(isActive, false)) return;
    SetWingsBeating(false);
    // The take-off turns off both the controller's collision detection and the collider. The
    // flight may be left before either is back on, so both are restored.
    character->characterController->setDetectCollisions(true);
    character->characterCollider->SetEnabled(true);
}

Flypack::Level Flypack::level() const {
    // Built anew on each call, because the heights and distances are fields and may differ from
    // their defaults.
    const std::array<Level, 3> levels{{
        {PropType::headstart, flyHeight, stopBeforeLandingChunkDistance, 30},
        {PropType::turboHeadstart1, TurboHeadstart1FlyHeight, stopBeforeLandingChunkDistance1, 75},
        {PropType::turboHeadstart2, TurboHeadstart2FlyHeight, stopBeforeLandingChunkDistance2, 70},
    }};
    // The turbo level is the index, and `at` throws for a value outside 0 to 2.
    return levels.at(turboHeadstart);
}

void Flypack::ActivateLongHeadstart() {
    // Set late in the cruise, this flag turns down requests until `ResetTurboHeadstart` clears it;
    // the landing leaves it as it is.
    if (deactivateTurboHeadstart) return;
    activateTurboHeadstart = true;
    // The level rises at once, while the flag waits for the cruise to plan the new stretch. From
    // level 0, one request gives level 1 and the `turboHeadstart1` type.
    ++turboHeadstart;
    powerType = level().headstartType;
}

void Flypack::ResetTurboHeadstart() {
    deactivateTurboHeadstart = activateTurboHeadstart = canActivateLongHeadstart = false;
    turboHeadstart = 0;
}

void Flypack::PlacePickups(double z) {
    if (!headStart) return;
    std::vector<int> undrawn{0, 1, 2};
    for (int lane = 0; const Ref<Node>& holder : TurboHeadstartPickups) {
        holder->SetActive(true);
        // With the default level 0 and a landing chunk at 1000, the row stands at 970, 90 units
        // above the track: 95 less the drop of 5.
        holder->setPosition(track->GetPosition(track->GetTrackX(lane++), z - level().pickupsBeforeLanding) +
                            kUp * (level().height - kPickupDrop));

        // A drawn index leaves the list, so the lanes show different pickups. If the first lane
        // draws 1, the second chooses between 0 and 2, and the third gets what is left.
        const auto drawn = undrawn.begin() + Random::Range(0, static_cast<int>(undrawn.size()));
        // Inactive pickups are included, so the indices don't shift with what an earlier draw
        // turned off.
        for (int index = 0; const Ref<IPickup>& pickup : holder->GetAllInChildren<IPickup>(Inactive::Include)) {
            index++ == *drawn ? pickup->Activate() : pickup->Deactivate();
        }
        undrawn.erase(drawn);
    }
}

void Flypack::ResetPickups() {
    for (const Ref<Node>& holder : TurboHeadstartPickups) holder->SetActive(false);
}

void Flypack::NotifyOnStop() {
    OnStop.Raise();
    SetWingsBeating(false);
}

void Flypack::SetWingsBeating(bool beating) {
    const Ref<ClipState> wings = game->characterAnimation->State("WingsFly");
    // A model without this clip simply flies without the beating.
    if (!wings) return;
    // Mixing from the shoulders, on a layer of its own, leaves the rest of the body to the other
    // clips.
    wings->SetMixingNode(character->characterModel->shoulderTransform);
    wings->layer = kWingLayer;
    if (beating) game->characterAnimation->Play(wings->name());
    wings->weight = kWingWeight;
    wings->enabled = beating;
}

void Flypack::SetFOV() {
    // The tween starts from the present lens, so it doesn't jump. With the defaults it ends at 60
    // + 10 = 70.
    StartRoutine(myTween::To(trasitionTime, characterCamera->lens(), game->running->cameraFOV + megaHeadstartFOV,
                             [this](double lens) { characterCamera->setLens(lens); }));
}

void Flypack::RevertFOV() {
    // The starting lens is captured once, but the goal is worked out at each step, so a helmet put
    // on or lost meanwhile is followed. From 70 to a plain 60, `t` = 0.5 gives 65.
    StartRoutine(myTween::To(trasitionTime, [this, from = characterCamera->lens()](double t) {
        const double plain = game->running->cameraFOV;
        const double added = (character->helmet->IsHighSpeedHelm() ? game->HighSpeedFOV() : 0) +
                             (character->helmet->IsSpeedHelm() ? game->SpeedFOV() : 0);
        // In other modes the lens goes straight to the plain running value, without a blend.
        const bool blends = game->IsInRunningMode() || game->IsInFlypackMode();
        characterCamera->setLens(blends ? Lerp(from, plain + added, t) : plain);
    }));
}

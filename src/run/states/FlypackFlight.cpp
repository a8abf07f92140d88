/*
 * Runs one flight from launch to landing. `Begin` launches, plans the speed, track and coins, then
 * waits through the take-off and the cruise before it lands and hands over to running. The plan
 * turns the length of track laid into a cruise time, so the flight ends a set distance before the
 * landing chunk. A turbo request during the cruise makes a new plan and restarts its clock. The
 * phases share the speed, start time and duration as fields, so their order matters.
 */
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "foundation/profile/PlayerInfo.h"
#include "run/character/Character.h"
#include "run/character/CharacterCamera.h"
#include "run/game/Game.h"
#include "run/game/Tutorial.h"
#include "run/states/Flypack.h"
#include "run/states/Running.h"
#include "run/states/SpringJump.h"
#include "run/stats/GameStats.h"
#include "screens/ingame/SlideinPowerupHelper.h"
#include "world/coins/CoinLine.h"
#include "world/coins/InAirCoinsManager.h"
#include "world/look/InitAssets.h"
#include "world/track/Track.h"

using namespace engine;

namespace {

// The camera follows this share of the runner's sideways position: at x = 20 it heads for 18.
constexpr double kSidewaysShare = 0.9;
/// Shares of the cruise.
constexpr double kTurboButtonsLeave = 0.8;
constexpr double kTurboOfferCloses = 0.9;

bool HasSpeed(PropType headstart) {
    // The speed later divides a distance to give the flight time, so zero can't be let through.
    if (PlayerInfo::Instance().GetPowerupSpeed(headstart) > 0) return true;
    Log::Error("The upgrade table gives {} no speed.", NameOf(headstart));
    return false;
}

}  // namespace

Routine Flypack::Begin() {
    // A headstart without a speed skips the flight and goes straight to running. A picked-up
    // jetpack takes its speed from the current level instead, so it isn't checked here.
    if (!headStart || HasSpeed(powerType)) {
        Launch();
        PlanFlight();
        co_await TakeOff();
        co_await Cruise();
        Land();
    }
    game->ChangeState(game->running);
    // Answers the pause made in `LeaveGround`.
    game->Attachment().ResumeAll();
}

void Flypack::Launch() {
    isActive = true;
    GameStats& stats = GameStats::Instance();
    // A headstart is not something picked up on the track, so it stays out of this count.
    if (powerType == PropType::flypack) stats.setPickedUpPowerups(stats.pickedUpPowerups() + 1);
    // Must come before `PlanFlight`, which reads the time left from this record.
    Powerup = stats.RegisterPowerup(powerType);
    LeaveGround();
    if (game->springJump->isActive) game->springJump->Stop();
    NotifyOnStart(headStart);
    CoinLineManager::Instance()->ClearTopLevelLines();
    SetWingsBeating(true);

    // With its collider off the body hears of no exits; the take-off sees to a shelter's.
    character->characterCollider->SetEnabled(false);
    character->ForceLeaveUnderpass();
}

/// Settles the speed, and lays track and coins for the whole flight, which then lasts as long as that track.
void Flypack::PlanFlight() {
    // The take-off is added to a jetpack's time, so it doesn't eat into the cruise. A headstart's
    // duration, set below, already includes it.
    double duration = Powerup->timeLeft + flyAheadDuration;
    flypackSpeed = game->currentLevelSpeed * speedup;
    if (headStart) {
        duration = PlayerInfo::Instance().GetPowerupDuration(powerType);
        flypackSpeed = PlayerInfo::Instance().GetPowerupSpeed(powerType);
        OnActivateTurboHeadstart.Raise();
        SetFOV();
    }

    // For a jetpack with 10 seconds left at speed 200, the track asked for is 11.5 * 200 = 2300
    // units. The result is the real distance to the landing, which may differ.
    const double toLanding = track->LayJetpackPieces(character->z, duration * flypackSpeed);
    const double flypackDistance = toLanding - stopBeforeLandingChunkDistance * game->NormalizedGameSpeed();
    // If the landing is 2350 units away and the normalized speed is 1, 2300 are flown: 11.5
    // seconds, less 1.5 for the take-off, leaves a cruise of 10.
    extendedFlyDuration = flypackDistance / flypackSpeed - flyAheadDuration;
    if (!headStart) {
        // Coins start beyond the take-off. At speed 200 the lead is 200 * 1.5 + 200 = 500, which
        // leaves 1800 of 2300 units for them.
        const double lead = flypackSpeed * flyAheadDuration + coinOffset;
        coinsManager->Spawn(character->z + lead, flypackDistance - lead, flyHeight);
    }
    // `Steer` divides by this speed, so lane changes in the air keep their length along the track.
    game->currentSpeed = flypackSpeed;
}

Routine Flypack::TakeOff() {
    Node& body = character->node();
    const double startHeight = body.position().y;
    // Two starting poses are kept: this offset travels with the runner, while the position and
    // target below stay fixed in the world. The blend leads from the fixed pose to the moving one.
    const Vec3 startOffset = characterCamera->node().position() - body.position();
    const Vec3 startPosition = characterCamera->position;
    const Vec3 startTarget = characterCamera->target;
    cameraX = {characterCamera->node().position().x, smoothCameraXDuration};
    OnFlyAheadStart.Raise();

    const double start = Time::now();
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): a clock, not a count.
    for (double t = 0; t < 1; t = (Time::now() - start) / flyAheadDuration) {
        canActivateLongHeadstart = true;
        const double eased = SmoothStep(0, 1, t);
        // The height is eased in and out: from 0 to 95, it is 47.5 halfway through.
        body.setPosition(FlyForward(flypackSpeed) + kUp * Lerp(startHeight, flyHeight, eased));

        const double aimOffset = Lerp(game->running->cameraAimOffset, cameraAimOffset, eased);
        const double share = flyAhead.Evaluate(t);
        PlaceCamera(Lerp(startPosition, body.position() + Lerp(startOffset, cameraOffset, eased), share),
                    Lerp(startTarget, body.position() + kUp * aimOffset, share));
        OnFlyAheadUpdate.Raise(t);
        // The limit is a height, compared with y: the ceiling breaks once the runner has risen
        // past it.
        if (character->IsInsideShelter() && body.position().y > hitCeilingZPosition) BreakCeiling();

        game->UpdateMeters();
        game->LayTrackChunks();
        co_await NextFrame{};
    }
    // The collider is back for the cruise, but the controller's collision detection stays off
    // until `Land`.
    character->characterCollider->SetEnabled(true);
}

void Flypack::BreakCeiling() {
    ceilingBrickExpolsion->node().SetActive(true);
    ceilingBrickExpolsion->Play();
    character->ForceLeaveShelter();
    InitAssets::Instance()->ApplySkyGradient(1);
}

Routine Flypack::Cruise() {
    Node& body = character->node();
    startTime = Time::now();
    // Both the start time and the duration are read again each frame, since a turbo level replaces
    // them from inside the loop.
    while (Time::now() - startTime < extendedFlyDuration) {
        // Closing the offer doesn't cancel a request that was already made; the next line still
        // carries it out.
        UpdateTurboOffer((Time::now() - startTime) / extendedFlyDuration);
        if (std::exchange(activateTurboHeadstart, false)) ExtraHeadstart();

        // A turbo level climbs gradually: 95 to 105 at 50 units a second takes 0.2 seconds.
        // Without one, the height is held at `flyHeight`.
        const double climbed = MoveTowards(body.position().y, level().height, changeHeightSpeed * Time::delta());
        body.setPosition(FlyForward(flypackSpeed) + kUp * (turboHeadstart > 0 ? climbed : flyHeight));
        PlaceCamera(body.position() + cameraOffset, body.position() + kUp * cameraAimOffset);

        game->UpdateMeters();
        game->LayTrackChunks();
        co_await NextFrame{};
    }
}

void Flypack::UpdateTurboOffer(double progress) {
    if (deactivateTurboHeadstart) return;
    // Raised on every frame between the two limits, so listeners must bear repeats. In a cruise of
    // 10 seconds that is from second 8 to second 9.
    if (progress > kTurboButtonsLeave) OnHidTurboHeadstartButtons.Raise();
    if (progress > kTurboOfferCloses) {
        // From here on the early return above keeps the closing event from being raised twice.
        deactivateTurboHeadstart = true;
        OnDeactivateTurboHeadstart.Raise();
    }
}

void Flypack::ExtraHeadstart() {
    if (turboHeadstart > 0 && HasSpeed(level().headstartType)) UpdateHeadstart(level());
}

/// Starts the cruise over, at the speed of the new turbo level and above a new stretch of track.
void Flypack::UpdateHeadstart(const Level& turbo) {
    PlayerInfo& player = PlayerInfo::Instance();
    flypackSpeed = player.GetPowerupSpeed(turbo.headstartType);
    startTime = Time::now();

    // There is no second take-off, so its time comes off: 10 seconds at speed 300 ask for 8.5 *
    // 300 = 2550 units.
    const double length = (player.GetPowerupDuration(turbo.headstartType) - flyAheadDuration) * flypackSpeed;
    const double toLanding = track->LayTurboHeadstartPieces(character->z, length, turboHeadstart - 1);
    extendedFlyDuration = (toLanding - turbo.stopBeforeLanding * game->NormalizedGameSpeed()) / flypackSpeed;
    // The upgrade is spent here, after the speed check, so a level without a speed costs nothing.
    player.UseUpgrade(turbo.headstartType);
}

/// Sideways, the camera ignores both points and trails the runner by itself.
void Flypack::PlaceCamera(Vec3 position, Vec3 target) {
    // The update runs before the new target is set, so the camera moves toward the runner's place
    // of the frame before.
    cameraX.Update();
    cameraX.SetTarget(character->node().position().x * kSidewaysShare);
    position.x = target.x = cameraX.Value();
    characterCamera->position = position;
    characterCamera->target = target;
}

void Flypack::Land() {
    if (const Ref<SlideinPowerupHelper> offers = SlideinPowerupHelper::Instance()) offers->HidePowerups();
    activateTurboHeadstart = canActivateLongHeadstart = isActive = false;
    NotifyOnStop();
    characterCamera->ResetShake();
    character->characterController->setDetectCollisions(true);
    // Gravity then starts the fall from rest.
    character->verticalSpeed = 0;
    RevertFOV();
    coinsManager->ReleaseCoins();
    // A flight outlasts all the track laid before it, so it has passed over the volume that ends the tutorial.
    if (track->IsRunningOnTutorialTrack()) Tutorial::Finish();

    // A headstart also skips some of the slow beginning of the speed ramp.
    if (headStart || turboHeadstart > 0) {
        // Read before the level is reset below, or a turbo flight would get the plain headstart's
        // share. A share of 0.25 of a ramp of 120 passes on 30.
        const double skipped = PlayerInfo::Instance().GetPowerupLandSpeed(level().headstartType);
        game->ChangeCurrentSpeed(game->speed.rampUpDuration * skipped);
    }
    turboHeadstart = 0;
}

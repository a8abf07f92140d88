/*
 * Flies the runner through one long arc and leads the camera along it. Begin lets Launch set up
 * the timer, coins and box, then moves runner and camera once a frame until the end distance,
 * where EndSpring hands over to the running state. A swipe down goes through the same EndSpring
 * early. RemovePickups runs beside the arc and outlasts it, because coins and box may be cleared
 * only once the runner is well past them.
 */
#include "run/states/SpringJump.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Type.h"
#include "foundation/motion/SmoothDamp.h"
#include "presentation/model/CharacterModel.h"
#include "progression/upgrades/Upgrades.h"
#include "run/character/Character.h"
#include "run/character/CharacterCamera.h"
#include "run/game/Game.h"
#include "run/states/Running.h"
#include "run/stats/GameStats.h"
#include "world/coins/CoinLine.h"
#include "world/coins/SpringJumpCoinsManager.h"
#include "world/pickups/IPickup.h"
#include "world/track/Track.h"

using namespace engine;

namespace {

constexpr double kSidewaysShare = 0.75;
/// Past the end of the arc.
constexpr double kBoxDistance = 20;
constexpr double kCleanUpDistance = 100;

}  // namespace

ENGINE_COMPONENT(SpringJump);

void SpringJump::pickupWeight::Describe(Type<pickupWeight>& description) {
    description.Field("pickupName", &pickupWeight::pickupName).Field("type", &pickupWeight::type);
}

void SpringJump::Describe(Type<SpringJump>& type) {
    type.Field("jumpHeight", &SpringJump::jumpHeight)
        .Field("jumpDistance", &SpringJump::jumpDistance)
        .Field("jumpCurve", &SpringJump::jumpCurve)
        .Field("cameraCurve", &SpringJump::cameraCurve)
        .Field("cameraAimFollowCurve", &SpringJump::cameraAimFollowCurve)
        .Field("fadeInPosition", &SpringJump::fadeInPosition)
        .Field("hangtimePosition", &SpringJump::hangtimePosition)
        .Field("finalJumpSpeed", &SpringJump::finalJumpSpeed)
        .Field("characterChangeTrackLength", &SpringJump::characterChangeTrackLength)
        .Field("cameraOffset", &SpringJump::cameraOffset)
        .Field("cameraAimOffset", &SpringJump::cameraAimOffset)
        .Field("smoothCameraXDuration", &SpringJump::smoothCameraXDuration)
        .Field("rows", &SpringJump::rows)
        .Field("startRowPosition", &SpringJump::startRowPosition)
        .Field("endRowPosition", &SpringJump::endRowPosition)
        .Field("mysteryBox", &SpringJump::mysteryBox)
        .Field("weightList", &SpringJump::weightList);
}

Ref<SpringJump> SpringJump::Instance() { return SceneInstance<SpringJump>(); }

void SpringJump::Created() {
    CharacterState::Created();
    coinsManager = SceneInstance<SpringJumpCoinsManager>();
    game->OnStageMenuSequence.Subscribe(this, &SpringJump::HandleOnStageMenu);
    if (mysteryBox) PrepareBox();
}

void SpringJump::PrepareBox() {
    mysteryBox = Scene::Clone(*mysteryBox, node());
    boxPickups = mysteryBox->GetAllInChildren<IPickup>(Inactive::Include);
    // Each pickup goes in as many times as its weight, so a plain draw by index follows the
    // weights: 3 and 1 make four entries, and the first is drawn three times in four. A missing
    // upgrade or a negative probability counts as 0, which keeps the pickup out.
    for (const pickupWeight& entry : weightList) {
        const Ref<Node> named = mysteryBox->FindDescendant(entry.pickupName);
        const Upgrade* upgrade = Upgrades::upgrades->Find(entry.type);
        const int weight = upgrade ? std::max(upgrade->spawnProbability, 0) : 0;
        weightedList.insert(weightedList.end(), weight, named ? named->Get<IPickup>() : nullptr);
    }
    if (weightedList.empty()) Log::Error("No pickup of the pogo stick's box has a weight.");
    mysteryBox->SetActive(false);
}

/// A jump that is left for the menu never hands back.
void SpringJump::HandleOnStageMenu() {
    // This also stops RemovePickups, so the box has to be reset here instead.
    StopAllRoutines();
    ResetPickup();
    if (std::exchange(isActive, false)) character->characterController->setDetectCollisions(true);
}

Routine SpringJump::Begin() {
    Node& body = character->node();
    const Vec3 start = body.position();
    const double endZ = start.z + jumpDistance;
    const double speed = game->currentSpeed;
    Launch(endZ);

    const double startCameraY = characterCamera->position.y;
    const Vec3 startAim = characterCamera->target - characterCamera->position;
    const Vec3 startOffset = characterCamera->node().position() - start;
    SmoothDampFloat cameraX{characterCamera->node().position().x, smoothCameraXDuration};
    bool reachedHangtime = false;

    while (character->z < endZ) {
        Vec3 place = FlyForward(speed);
        const double progress = (character->z - start.z) / jumpDistance;
        // The arc is faded in from the take-off height: with the defaults of 0.1 and 800 units,
        // the blend is half done after 40 units and complete after 80.
        place.y = Lerp(start.y, place.y + HeightAt(progress), progress / fadeInPosition);
        body.setPosition(place);
        // The exchange runs only when the first two tests hold, so the event is raised at most
        // once per arc, and not at all if Stop has cleared isActive before then.
        if (isActive && progress > hangtimePosition && !std::exchange(reachedHangtime, true)) NotifyHangtime();

        cameraX.Update();
        cameraX.SetTarget(place.x * kSidewaysShare);
        const Vec3 behind = place + Lerp(startOffset, cameraOffset, SmoothStep(0, 1, progress));
        const Vec3 eye{cameraX.Value(), Lerp(startCameraY, behind.y, cameraCurve.Evaluate(progress)), behind.z};
        // The aim turns from the direction the camera had at take-off to a point above the runner.
        // Taking x from the eye afterwards keeps the view from turning sideways.
        const Vec3 aim = Lerp(eye + startAim, place + kUp * cameraAimOffset, cameraAimFollowCurve.Evaluate(progress));
        characterCamera->position = eye;
        characterCamera->target = {eye.x, aim.y, aim.z};

        game->UpdateMeters();
        game->LayTrackChunks();
        co_await NextFrame{};
    }
    EndSpring();
}

void SpringJump::Launch(double endZ) {
    isActive = true;
    CoinLineManager::Instance()->ToggleLines(true);
    character->characterModel->HideBlobShadow();
    character->inAirJump = false;
    GameStats& stats = GameStats::Instance();
    stats.setPickedUpPowerups(stats.pickedUpPowerups() + 1);
    Powerup = stats.RegisterPowerup(powerType);
    LeaveGround();
    NotifyOnStart();

    // The last jump's clean-up would take this one's coins and box with it.
    StopAllRoutines();
    StartRoutine(RemovePickups(endZ));
    PlaceCoinRows();
    PlaceBox(endZ);
}

void SpringJump::PlaceCoinRows() {
    // Both ends are excluded: 1 and 4 with 5 rows give rows 2 and 3, at 0.4 and 0.6 of the arc, or
    // 320 and 480 of 800 units ahead. The defaults of 1 and 1 give none. Distances count from the
    // runner's present z, so this must run before the flight moves him.
    for (int row = std::max(startRowPosition + 1, 0); row < endRowPosition; ++row) {
        const double progress = static_cast<double>(row) / rows;
        coinsManager->placeRow(character->z + jumpDistance * progress, HeightAt(progress));
    }
}

void SpringJump::PlaceBox(double endZ) {
    const int lane = Random::Range(0, track->numberOfTracks);
    if (!willShowPickup || weightedList.empty()) return;
    mysteryBox->setPosition(track->GetPosition(track->GetTrackX(lane), endZ + kBoxDistance) + kUp * HeightAt(1));
    mysteryBox->SetActive(true);

    const Ref<IPickup> drawn = weightedList[Random::Range(0, static_cast<int>(weightedList.size()))];
    // The box offers one pickup at a time; ResetPickup later switches all their nodes on again for
    // the next draw.
    for (const Ref<IPickup>& pickup : boxPickups) pickup == drawn ? pickup->Activate() : pickup->Deactivate();
}

Routine SpringJump::RemovePickups(double endZ) {
    while (character->z < endZ + kCleanUpDistance) co_await NextFrame{};
    coinsManager->ReleaseCoins();
    ResetPickup();
}

void SpringJump::ResetPickup() {
    if (mysteryBox) mysteryBox->SetActive(false);
    for (const Ref<IPickup>& pickup : boxPickups) pickup->node().SetActive(true);
}

void SpringJump::HandleSwipe(SwipeDir direction) {
    Steer(direction, characterChangeTrackLength);
    if (direction != SwipeDir::Down) return;
    // The state changes first, so the roll is made with the running state in charge and after the
    // hop's vertical speed has been set.
    EndSpring();
    character->Roll();
}

void SpringJump::EndSpring() {
    isActive = false;
    // Ending low breaks the chain. This has to come before the next line, which raises OnStop only
    // when no jumps are left.
    if (character->node().position().y < Running::kRollLandingHeight) game->springJumpsLeft = 0;
    if (game->springJumpsLeft == 0) NotifyOnStop();

    character->characterController->setDetectCollisions(true);
    // Set before the change of state, so that the running state can find it on entry.
    game->running->transitionFromPogostick = true;
    game->ChangeState(game->running);
    if (!character->IsGliderhelm()) character->verticalSpeed = character->CalculateJumpVerticalSpeed(finalJumpSpeed);
    game->Attachment().ResumeAll();
}

// Unlike EndSpring, this leaves the state, the vertical speed and collision detection as they are,
// and RemovePickups goes on waiting to clear the coins and box.
void SpringJump::Stop() {
    isActive = false;
    game->springJumpsLeft = 0;
    NotifyOnStop();
}

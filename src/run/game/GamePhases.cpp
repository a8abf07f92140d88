#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "presentation/model/CharacterModel.h"
#include "presentation/runner/TopMenuAnimations.h"
#include "presentation/sound/SoundManager.h"
#include "run/character/Character.h"
#include "run/character/CharacterCamera.h"
#include "run/game/Game.h"
#include "run/game/SaveMeManager.h"
#include "run/powerups/Helmet.h"
#include "run/powerups/SuperShoes.h"
#include "run/states/Flypack.h"
#include "run/states/Running.h"
#include "run/stats/GameStats.h"
#include "ui/navigator/UIScreenController.h"
#include "world/coins/InAirCoinsManager.h"
#include "world/coins/SpringJumpCoinsManager.h"
#include "world/look/InitAssets.h"
#include "world/pickups/PickupParticles.h"
#include "world/track/Track.h"
#include "world/variation/SpawnUpgradeManager.h"

using namespace engine;

namespace {

constexpr Vec3 kMenuPlace{0, 0.68, 0};
constexpr double kMenuLens = 43;
constexpr double kMenuPitch = 21.5;
constexpr double kMenuFade = 0.1;
constexpr double kPanSpeed = 2.5;
constexpr double kPanFade = 0.2;
constexpr double kIntroZoomRate = 0.75;

/// The intro lasts as long as the runner's clip for it.
double IntroLength(ClipPlayer& runner) {
    if (const Ref<ClipState> clip = runner.State("intorun")) return clip->length();
    Log::Error("The runner has no clip \"intorun\".");
    return 0;
}

}  // namespace

ClipPlayer& Game::cameraRig() const { return *characterCamera->node().parent()->Get<ClipPlayer>(); }

Routine Game::GameIntro() {
    if (UIScreenController::isInstanced()) UIScreenController::Instance()->ShowMainMenu();
    StartTopMenu();
    co_return;
}

void Game::StartTopMenu() { ChangeState(nullptr, TopMenu()); }

Routine Game::TopMenu() {
    IsInGame.SetValue(false);
    IsInTopMenu.SetValue(true);
    SoundManager::Instance()->StopLoop(LoopType::ingame);
    track->DeactivateTrackPieces();

    attachment.StopAllSilently();
    attachment.Update();
    CancelSpeedBlend();
    checkpointReturn.Stop();
    SceneInstance<InAirCoinsManager>()->ReleaseCoins();
    SceneInstance<SpringJumpCoinsManager>()->ReleaseCoins();

    StageMenuSequence();
    cameraRig().CrossFade("menuIdle", kMenuFade);
    OnMenuScreenShown->Raise();
    co_return;
}

void Game::StageMenuSequence() {
    character->StopAllRoutines();
    character->ResetLean();
    character->characterModel->meshBlobShadow->SetEnabled(true);
    character->node().setPosition(kMenuPlace);
    character->lastGroundedY = 0;
    if (topMenu) topMenu->StartPlayIdleRummagesAnimation();

    // From here to the intro's end, the clips of the camera's parent do the framing.
    characterCamera->SetEnabled(false);
    characterCamera->StopEffects();
    characterCamera->setLens(kMenuLens);
    characterCamera->node().setLocalPosition(kMenuPlace + running->cameraOffset);
    characterCamera->node().setLocalEuler({kMenuPitch, 0, 0});
    OnStageMenuSequence.Raise();

    if (character->superShoes->isActive) {
        character->superShoes->StopUse();
        character->SetIsJumpingHigher(false);
    }
    character->helmet->ResetState();
    flypack->ResetTurboHeadstart();
    GameStats::Instance().ClearPowerups();
    GameStats::Instance().pausePowerups = false;
}

void Game::StartNewRun(bool /*duel*/) {
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
    IsInTopMenu.SetValue(false);
    IsInGame.SetValue(true);
    PlayStartClip();
    isReadyForSlideinPowerups = false;
    ChangeState(nullptr, Intro());
    OnGameStarted->Raise();
    GameStats::Instance().setCharacterDayEventActivated(false);
}

void Game::PlayStartClip() { SoundManager::Instance()->PlayLoop(LoopType::start); }

Routine Game::Intro() {
    ResetForRun();
    if (const Ref<ClipState> pan = cameraRig().State("startPan")) pan->speed = kPanSpeed;
    cameraRig().CrossFade("startPan", kPanFade);
    if (topMenu) topMenu->StopPlayIdleRummagesAnimation();
    InitAssets::Instance()->ApplySkyGradient(1);
    OnIntroRun.Raise();

    const double start = Time::now();
    const double end = start + IntroLength(*characterAnimation);
    const double fromLens = characterCamera->lens();
    while (Time::now() < end) {
        characterCamera->setLens(Lerp(fromLens, running->cameraFOV, (Time::now() - start) * kIntroZoomRate));
        co_await NextFrame{};
    }

    characterCamera->setLens(running->cameraFOV);
    GameStats::Instance().Reset();
    isReadyForSlideinPowerups = true;
    ChangeState(running);
    UIScreenController::isGetBtnPressed = false;
}

void Game::ResetForRun() {
    GameStats::Instance().Reset();
    attachment.StopAll();
    attachment.Update();
    SoundManager::Instance()->PlayLoop(LoopType::ingame);
    isDead = false;
    ForgetHit();
    springJumpsLeft = 0;
    character->CharacterPickupParticleSystem->CoinEFX->setLocalPosition(PickupParticles::coinEfxOffset);
    currentLevelSpeed = Speed(0, currentSpeedInfo);
    startTime = internalStartTime = Time::now();

    character->Restart();
    SpawnUpgradeManager::Instance().Restart();
    track->Restart();
    track->LayTrackPieces(0);
}

/// The running routine goes on being stepped meanwhile, but with no state current it takes no swipes.
Routine Game::BackToCheckPointSequence() {
    ChangeState(nullptr);
    co_await Seconds{backToCheckpointDelayTime};
    character->SetBackToCheckPoint(backToCheckpointZoomTime);
    co_await Seconds{backToCheckpointZoomTime};
}

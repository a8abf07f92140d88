/*
 * Runs the game as one current state and one routine, `currentThread`, which `Step` advances by
 * hand once a frame. `ChangeState` replaces both together, and pickups, headstarts and the intro
 * all go through it. Touches become swipes and double taps in `HandleControls`, which passes them
 * to the current state. Finished reward videos arrive as an event and lead, after a short wait, to
 * a free reward or a revive.
 */
#include "run/game/Game.h"

#include "engine/physics/CharacterController.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/widgets/TextInput.h"
#include "presentation/runner/CharacterRendering.h"
#include "presentation/runner/TopMenuAnimations.h"
#include "progression/rewards/FreeRewardManager.h"
#include "run/character/Character.h"
#include "run/character/CharacterCamera.h"
#include "run/powerups/CoinMagnet.h"
#include "run/powerups/SuperShoes.h"
#include "run/states/Flypack.h"
#include "run/states/Running.h"
#include "run/states/SpringJump.h"
#include "run/stats/GameStats.h"
#include "screens/revive/SaveMeButton.h"
#include "services/ads/QuorvSdk.h"
#include "services/ads/QuorvSdkListener.h"
#include "ui/navigator/UIScreenController.h"
#include "world/track/Track.h"

using namespace engine;

namespace {

constexpr double kSwipeDepth = 2;
constexpr double kFreeRewardDelay = 0.8;
constexpr double kVideoReviveDelay = 0.2;

/// How many pixels a length covers, `kSwipeDepth` in front of the camera.
double PixelsOf(double length, const Camera& camera) {
    // The view is 2 × depth × tan(half the angle) high at that depth. At 90 degrees and a depth of
    // 2 that is 4 units, so on a display 1000 pixels high a length of 1 covers 250.
    return length * Display::height() / (2 * kSwipeDepth * std::tan(Radians(camera.fieldOfView / 2)));
}

}  // namespace

ENGINE_COMPONENT(Game);

void Game::SpeedInfo::Describe(Type<SpeedInfo>& type) {
    type.Field("min", &SpeedInfo::min)
        .Field("max", &SpeedInfo::max)
        .Field("rampUpDuration", &SpeedInfo::rampUpDuration);
}

void Game::SwipeInfo::Describe(Type<SwipeInfo>& type) {
    type.Field("distanceMin", &SwipeInfo::distanceMin).Field("doubleTapDuration", &SwipeInfo::doubleTapDuration);
}

void Game::Describe(Type<Game>& type) {
    // First of all: its creation builds the runner's model, and its step moves him for everyone else to follow.
    type.Order(-100)
        .Field("distancePerMeter", &Game::distancePerMeter)
        .Field("swipe", &Game::swipe)
        .Field("speed", &Game::speed)
        .Field("highSpeedInfo", &Game::highSpeedInfo)
        .Field("highSpeedFOV", &Game::highSpeedFOV)
        .Field("hotrodSpeedInfo", &Game::hotrodSpeedInfo)
        .Field("speedFOV", &Game::speedFOV)
        .Field("trasitionTime", &Game::trasitionTime)
        .Field("backToCheckpointDelayTime", &Game::backToCheckpointDelayTime)
        .Field("backToCheckpointZoomTime", &Game::backToCheckpointZoomTime)
        .Field("springLevel", &Game::springLevel)
        .Field("DieSound", &Game::DieSound)
        .Message("StartNewRun", &Game::StartNewRun)
        .Message("StartTopMenu", &Game::StartTopMenu)
        .Message("TriggerPause", &Game::TriggerPause)
        .Message("ActivateJetpack", &Game::ActivateJetpack)
        .Message("Megaheadstart", &Game::Megaheadstart)
        .Message("ChangeCurrentSpeed", &Game::ChangeCurrentSpeed);
}

Ref<Game> Game::Instance() { return SceneInstance<Game>(); }

Ref<CharacterController> Game::Charactercontroller() { return SceneInstance<CharacterController>(); }

void Game::Created() {
    character = Character::Instance();
    character->Initialize();
    characterRendering = CharacterRendering::Instance();
    characterAnimation = characterRendering->characterAnimation;
    track = Track::Instance();
    topMenu = track->node().GetInChildren<TopMenuAnimations>();
    // The track may come without a top menu, so the pointer can be null.
    if (topMenu) topMenu->SetEnabled(false);
    characterCamera = CharacterCamera::Instance();
    running = Running::Instance();
    flypack = Flypack::Instance();
    springJump = SpringJump::Instance();
    attachment.FindAttachments();

    // The details of the stumble are dropped, as the handler takes none.
    character->OnStumble.Subscribe(this, [this](auto&&...) { HandleStumble(); });
    character->OnCriticalHit.Subscribe(this, &Game::HandleCriticalHit);
    currentLevelSpeed = Speed(0, currentSpeedInfo);
    awakeDone = true;
}

void Game::Enabled() {
    // Subscribed only while enabled; `Disabled` removes it again, or turning the component off and
    // on would handle each video twice.
    QuorvSdkListener::OnAdEvent->Subscribe(this, [this](QuorvSdk::AdEventType kind, int rewardId, auto&&) {
        if (kind == QuorvSdk::AdEventType::RewardAdShowFinished) OnVideoWatched(rewardId);
    });
}

void Game::Disabled() { QuorvSdkListener::OnAdEvent->UnsubscribeAll(this); }

void Game::Started() {
    track->Restart();
    ChangeState(nullptr, GameIntro());
    // Takes the intro through its first step right away, without waiting for the first `Step`.
    currentThread.Step();
}

void Game::Step() {
    if (Input::KeyReleased(Key::A) && !TextInput::IsTyping()) OnVideoWatched(QuorvSdk::kRewardCoins);
    if (IsInGame.Value()) elapsedGameTime += Time::delta();
    AdvanceSpeedRamp();

    // Touches are only read during play; a finger that is put down at any other time must not continue an old gesture.
    if (!Input::touch() || Input::touch()->phase == TouchPhase::Began) swipeReader.DropGesture();

    currentThread.Step();
    // Comes after the routine, so a state that was entered or cleared during this frame already
    // decides whether the attachments are updated.
    if (currentState) attachment.Update();
    GameStats::Instance().UpdatePowerupTimes(Time::delta());
    if (Input::KeyPressed(Key::Escape) || Input::KeyPressed(Key::Home)) QuorvSdk::Instance().OnExit();
}

void Game::TriggerPause(bool pauseGame) {
    paused = pauseGame;
    // A swipe begun before the pause must not be completed by a touch after it, nor one begun
    // during the pause.
    swipeReader.DropGesture();
    Time::setScale(paused ? 0 : 1);
    OnPauseChange.Raise(paused);
}

// Without a state the present routine is handed back in, so clearing the state doesn't interrupt
// what is running.
void Game::ChangeState(Ref<CharacterState> state) { ChangeState(state, state ? state->Begin() : currentThread); }

void Game::ChangeState(Ref<CharacterState> state, Routine thread) {
    currentState = state;
    currentThread = std::move(thread);
}

// The first test matters while no state is set: a null state would otherwise equal a mode that was
// not found.
bool Game::IsInRunningMode() const { return currentState && currentState.get() == running.get(); }

bool Game::IsInFlypackMode() const { return currentState && currentState.get() == flypack.get(); }

bool Game::IsInSpringJumpMode() const { return currentState && currentState.get() == springJump.get(); }

bool Game::HasSuperShoes() const { return attachment.IsActive(attachment.superShoes); }

void Game::HandleControls() {
    // Passed on before any return, because `Read` runs only on frames with a touch and the time
    // between two taps would go uncounted.
    swipeReader.Wait(Time::delta());
    if (paused || !Input::touch()) return;
    const auto [doubleTap, direction] =
        swipeReader.Read(*Input::touch(), PixelsOf(swipe.distanceMin, characterCamera->camera()));
    // Tested after reading, so that the gesture is followed even while no state can receive it.
    if (!currentState) return;
    if (doubleTap) currentState->HandleDoubleTap();
    if (direction != SwipeDir::None) currentState->HandleSwipe(direction);
}

void Game::HandleDeveloperKeys() {
    if (Input::KeyPressed(Key::S)) attachment.Add(attachment.superShoes);
    if (Input::KeyPressed(Key::M)) attachment.Add(attachment.coinMagnet);
    if (Input::KeyPressed(Key::X)) attachment.StopAll();
}

void Game::LayTrackChunks() { track->LayTrackPieces(character->z); }

// With 8 units to the meter, a `z` of 90 gives 11.25 and is counted as 11.
void Game::UpdateMeters() { GameStats::Instance().meters = RoundToInt(character->z / distancePerMeter); }

void Game::ActivateJetpack() {
    // A flight under way is not begun again. The kind of flight is left as last set, unlike in
    // `StartFlypack`.
    if (!isDead && !IsInFlypackMode()) ChangeState(flypack);
}

void Game::StartFlypack() {
    if (isDead) return;
    // Both fields are set before `ChangeState`, which calls the state's `Begin` at once; set
    // later, they could miss the start of the flight.
    flypack->headStart = false;
    flypack->powerType = PropType::flypack;
    ChangeState(flypack);
}

void Game::PickupFlypack() {
    // Tested here as well, since `StartFlypack` doesn't say whether it started, and a dead
    // runner's pickup must not be counted.
    if (isDead) return;
    StartFlypack();
    GameStats& stats = GameStats::Instance();
    stats.setFlypackPickups(stats.flypackPickups() + 1);
}

void Game::StartSpringJump(bool willShowPickup) {
    if (isDead) return;
    springJump->powerType = PropType::springJump;
    springJump->SetWillShowPickup(willShowPickup);
    ChangeState(springJump);
}

void Game::PickupPogostick(bool willShowPickup) {
    if (isDead) return;
    // Only a pickup refills the jumps. `StartSpringJump` leaves the number alone, so it can start
    // a further jump without granting new ones.
    springJumpsLeft = springLevel;
    StartSpringJump(willShowPickup);
    GameStats& stats = GameStats::Instance();
    stats.setPowerJumperPickups(stats.powerJumperPickups() + 1);
}

void Game::Megaheadstart() {
    // A long headstart takes precedence while the turbo value is at most 1; a plain one is begun
    // only at 0.
    if (flypack->CanActivateLongHeadstart() && flypack->TurboHeadstart() <= 1) {
        flypack->ActivateLongHeadstart();
    } else if (flypack->TurboHeadstart() == 0) {
        if (isDead) return;
        flypack->headStart = true;
        flypack->powerType = PropType::headstart;
        ChangeState(flypack);
    }
    // Read again after the branches, so listeners get the value as it now stands. It is raised
    // even if neither branch applied; only a dead runner's plain headstart skips it.
    OnTurboHeadstartInput.Raise(flypack->TurboHeadstart());
}

void Game::OnVideoWatched(int rewardId) {
    // Both waits run as routines of this component, beside `currentThread`, so a change of state
    // doesn't replace them.
    if (rewardId == QuorvSdk::kRewardCoins || rewardId == QuorvSdk::kRewardKeys)
        StartRoutine(OfferFreeReward(rewardId));
    if (rewardId == QuorvSdk::kRewardRevive) StartRoutine(ReviveForVideo());
}

Routine Game::OfferFreeReward(int rewardId) {
    co_await Seconds{kFreeRewardDelay};
    // `OnVideoWatched` lets only two ids through to here, so whatever isn't coins is keys.
    FreeRewardManager::Instance()->SetFreeRewardType(rewardId == QuorvSdk::kRewardCoins ? FreeRewardType::viewcoins
                                                                                        : FreeRewardType::viewkeys);
}

Routine Game::ReviveForVideo() {
    co_await Seconds{kVideoReviveDelay};
    // The offer may have timed out, been declined or been paid with keys while the video ran.
    const Ref<UIScreenController> navigator = UIScreenController::Instance();
    if (isDead && navigator && navigator->GetCurrentPopupName() == "SaveMePopup") SaveMeButton::ReviveGameSuc();
}

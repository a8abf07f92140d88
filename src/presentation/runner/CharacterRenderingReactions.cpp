/*
 * Turns what happens to the character into clips on the runner's animation player: jumps,
 * landings, rolls, track changes, stumbles, deaths, the menu and boosts. Many handlers fade into a
 * reaction and queue a run clip behind it, so that he returns to running without a further call.
 * The helmet, the flypack and the spring jump decide which clip is chosen and how long it fades. A
 * few members carry state from one handler to the next, such as isRolling, hangtimeAnimation and
 * caught. Effects that last several frames are routines, which a revival, the menu and a boost
 * stop all together.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "foundation/motion/myTween.h"
#include "foundation/motion/pMath.h"
#include "presentation/model/CharacterModel.h"
#include "presentation/runner/CharacterRendering.h"
#include "presentation/runner/CharacterRenderingEffects.h"
#include "run/character/Character.h"
#include "run/character/CharacterCamera.h"
#include "run/game/Game.h"
#include "run/powerups/Helmet.h"
#include "run/powerups/SuperShoes.h"
#include "run/states/Flypack.h"
#include "run/states/SpringJump.h"

// The bare numbers beside clip names are fade times, in seconds.
using namespace engine;

namespace {

using Side = CharacterTerms::StumbleHorizontalHit;
using Height = CharacterTerms::StumbleVerticalHit;

constexpr double kSlideTime = 0.5;
// How far below the camera a runner hit by a train ends up. With the camera at 40 and the ground
// at 0 he rises to 7; with it at 20 the sum gives -13, and the floor at 0 wins.
constexpr double kCameraHeight = 33;

/// A teleporting rider is pressed to a sliver and back over this long, about the length of his hop.
constexpr double kBlinkTime = 0.18;
// A depth of 0.85 gives a scale of 0.575 across, 1.425 up and 0.15 deep. At 1 the model would have
// no depth left.
constexpr double kDeepestBlink = 0.85;

constexpr double kBoostPulseTime = 0.8;
constexpr double kBoostPulseWidening = 1.2;
constexpr double kBoostShake = 20;
constexpr double kTopBoostWidth = 2.5;

// The signal is matched anywhere in the name, the power box only by its whole name, and both with
// regard to case.
bool IsSoft(CharacterTerms::StumbleType type, const std::string& colliderName) {
    return type == CharacterTerms::StumbleType::Bush || colliderName.find("lightSignal") != std::string::npos ||
           colliderName == "powerbox";
}

// Center counts as not left, so callers must deal with a head-on hit before they ask.
bool IsLeft(Side side) { return side == Side::Left || side == Side::LeftCorner; }

/// Swells over the first fifth of a boost and dies over the last, with a slow flicker.
double FlameSize(double t) { return std::abs(std::min({5 * t, 5 * (1 - t), 1.0}) + 0.2 * std::sin(2 * t)); }

}  // namespace

// On a helmet the jump is drawn together with its hang time, which is kept for OnHangtime so that
// the two halves match. On foot the hang time is drawn only when it is needed.
void CharacterRendering::OnJump() {
    if (!helmet->isActive) return Fade(animations.Jump(), 0.15);
    const auto [jump, hangtime] = animations.HelmetJump();
    hangtimeAnimation = hangtime;
    FadeMirrored(jump, 0.15);
}

// A roll begun in the air keeps its own clip. A rider uses the hang time stored by OnJump or
// Board, and draws a new one only if that is empty.
void CharacterRendering::OnHangtime() {
    if (character->IsRolling()) return;
    if (!helmet->isActive || hangtimeAnimation.empty()) hangtimeAnimation = animations.Hangtime();
    FadeMirrored(hangtimeAnimation, 0.3);
}

void CharacterRendering::OnLanding(Ref<Node> /*characterTransform*/) {
    const std::string run = Paced(animations.Run(), character->superShoes->isActive);
    // Roll has already queued the run that follows it, and a landing clip here would fade the roll
    // out and so end it early.
    if (character->IsRolling()) return;
    if (!helmet->isActive) {
        Fade(animations.Land(), 0.05);
        return Queue(run, 0.1);
    }
    // On foot the height makes no difference; only a rider has a separate clip for riding above
    // the ground.
    const bool onRoof = character->IsAboveGround();
    const std::string ride = onRoof ? animations.Grind() : run;
    // The landing is named after the very clip that follows it: "grind1" would need a
    // "grind1_land" beside it. That is why ride is drawn once and kept.
    FadeMirrored(onRoof ? ride + "_land" : animations.Land(), 0.1);
    QueueMirrored(ride, 0.2);
}

// A roll lasts as long as its clip does, so whatever fades the clip out also ends the roll.
Routine CharacterRendering::Roll() {
    // Set before the first wait, so that other handlers can end the roll by clearing it.
    isRolling = true;
    const std::string roll = animations.Roll();
    FadeMirrored(roll, 0.1);
    // Queued at the start, so that the run is ready to take over whenever the roll clip finishes.
    QueueMirrored(Paced(animations.Run(), character->superShoes->isActive), helmet->isActive ? 0.2 : 0.1);

    const Ref<ClipState> clip = characterAnimation->State(roll);
    // With no such clip the end time is now and the loop is never entered, so the roll ends at
    // once and the character is not left rolling.
    const double endTime = Time::now() + (clip ? clip->length() : 0);
    while (Time::now() < endTime && clip && clip->enabled && isRolling) co_await NextFrame{};
    // Reached by every way out of the loop: the time has run out, another clip has faded this one
    // out, or isRolling was cleared elsewhere.
    EndRollAnim();
}

void CharacterRendering::OverrideRollTransition() { QueueMirrored(animations.Run(), helmet->isActive ? 0.2 : 0.1); }

// Clears the flag here and the roll in the character together, as the two must agree.
void CharacterRendering::EndRollAnim() {
    isRolling = false;
    character->EndRoll();
}

void CharacterRendering::OnChangeTrack(CharacterTerms::OnChangeTrackDirection direction) {
    if (game->isDead) return;
    if (character->IsTelehelm()) Blink();
    const bool steady = helmet->isActive || Flypack::Instance()->isActive;
    // The dodge needs ground underfoot. In the air only the blink and, unless he is jumping, the
    // queued run apply.
    if (character->characterController->isGrounded() && !SpringJump::Instance()->isActive) {
        const bool left = direction == CharacterTerms::OnChangeTrackDirection::Left;
        FadeMirrored(Paced(left ? animations.DodgeLeft() : animations.DodgeRight(), steady), 0.02);
    }
    // During a jump nothing is queued, since the jump clips go on and the landing brings the run
    // back.
    if (!character->IsJumping()) QueueMirrored(Paced(animations.Run(), steady), RecoveryFade(), 0.02);
}

/// Thin and tall at the hop's middle, as the menu's rider is when he vanishes.
void CharacterRendering::Blink() {
    // A second hop within the blink's time would otherwise leave two tweens setting the same
    // scale.
    blink.Stop();
    blink = StartRoutine(myTween::To(kBlinkTime, [this](double t) {
        const double depth = pMath::Bell(t) * kDeepestBlink;
        // The last call sets the scale to exactly one, so no trace of the squeeze remains.
        characterModel->node().setLocalScale(t < 1 ? Vec3{1 - depth / 2, 1 + depth / 2, 1 - depth} : kOne);
    }));
}

double CharacterRendering::RecoveryFade() const { return game->Attachment().IsHelmetActive() ? 0.4 : 0.02; }

// The order of the tests decides. Soft obstacles come first, so a "powerbox" struck head-on in the
// middle trips him and does not play the middle hit. Then come side brushes, then hits off centre,
// and only a centred hit is judged by height; what is left there is the low one, a trip.
void CharacterRendering::OnStumble(CharacterTerms::StumbleType stumbleType, Side horizontalHit, Height verticalHit,
                                   const std::string& colliderName) {
    if (game->isDead) return;  // Most of these queue the run.
    if (IsSoft(stumbleType, colliderName)) return Trip(animations.StumbleMix());
    if (stumbleType == CharacterTerms::StumbleType::Side) return BrushSide(horizontalHit);
    if (horizontalHit != Side::Center) return Glance(horizontalHit);
    // The upper and middle hits queue no run behind them, unlike a trip.
    if (verticalHit == Height::Upper) return Fade(animations.HitUpper(), 0.07);
    if (verticalHit == Height::Middle) return Fade(animations.HitMid(), 0.07);
    Trip(game->Attachment().IsHelmetActive() ? animations.StumbleMix() : animations.Stumble());
}

// The clips for a runner on foot would sink a rider into his helmet.
std::string CharacterRendering::StumbleClip(const std::string& onFoot) const {
    return helmetRendering ? animations.HelmetStumble() : onFoot;
}

// The clip given is only for a runner on foot; StumbleClip replaces it for a rider.
void CharacterRendering::Trip(const std::string& clip) {
    Fade(StumbleClip(clip), 0.05);
    Queue(animations.Run(), 0.5);
}

void CharacterRendering::BrushSide(Side side) {
    // A rider, a runner in flight and a centred touch get no stumble clip, but the run is still
    // queued below unless he is jumping.
    if (!game->Attachment().IsHelmetActive() && !game->IsInFlight() && side != Side::Center) {
        Fade(IsLeft(side) ? animations.StumbleLeftSide() : animations.StumbleRightSide(), 0.2);
    }
    if (!character->IsJumping()) Queue(animations.Run(), RecoveryFade());
}

void CharacterRendering::Glance(Side side) {
    // A rider takes this branch for plain sides too, because only here does the name pass through
    // StumbleClip.
    if (side == Side::LeftCorner || side == Side::RightCorner || game->Attachment().IsHelmetActive()) {
        Play(StumbleClip(IsLeft(side) ? animations.StumbleLeftCorner() : animations.StumbleRightCorner()));
    } else {
        Play(IsLeft(side) ? animations.StumbleLeftSide() : animations.StumbleRightSide());
    }
    Queue(animations.Run(), 0);
}

void CharacterRendering::Board() {
    FadeMirrored(animations.GetOnHelm(), 0.1);
    // Drawn at once and stored, so that a later OnHangtime carries on with the same clip as a
    // boarding in mid-air.
    hangtimeAnimation = animations.Hangtime();
    if (!character->IsFalling() && !character->IsJumping()) return QueueMirrored(animations.Run(), 0.2);
    Fade(hangtimeAnimation, 0.2);
    // The helmet has its own player, which must be given the counterpart of the runner's clip.
    if (helmetAnimation) helmetAnimation->CrossFadeQueued(GetHelmetAnimationName(hangtimeAnimation), 0.2);
}

void CharacterRendering::OnHitByTrain() {
    Play(animations.HitMoving());
    const Vec3 from = character->node().position();
    const Vec3 camera = character->characterCamera->node().position();
    // Under a roof the camera is low, and its usual height below it would be inside the floor.
    const Vec3 to{camera.x, std::max(camera.y - kCameraHeight, std::min(from.y, character->lastGroundedY)), from.z};
    // Both ends are captured by value, because the tween goes on after this handler has returned.
    StartRoutine(myTween::To(kSlideTime, [=, this](double t) { character->node().setPosition(Lerp(from, to, t)); }));
}

void CharacterRendering::OnFallIntoWater() { Play(animations.FallWater()); }

/// Something soft can be fatal too, to a runner who rolls into it; its stumble has queued the run.
void CharacterRendering::OnGameOver() {
    if (characterAnimation->IsQueueWaitingOnOneShot()) Fade(animations.HitMid(), 0.07);
}

void CharacterRendering::OnCatchPlayer(const std::string& currentCharacterCaught, double catchUpTime,
                                       double /*waitTimeBeforeScreen*/) {
    // Kept in a member so that the menu can switch it off later. When no clip has this name,
    // nothing is blended.
    caught = Clip(currentCharacterCaught);
    if (caught) StartRoutine(BlendInCatch(catchUpTime));
}

// The clip is enabled at weight 0, where it adds nothing to the pose, and after the delay its
// weight rises to 1 in 0.2 seconds.
Routine CharacterRendering::BlendInCatch(double delay) {
    caught->weight = 0;
    caught->time = 0;
    caught->enabled = true;
    co_await Seconds{delay};
    co_await myTween::To(0.2, [this](double t) { caught->weight = t; });
}

void CharacterRendering::OnIntroRun() {
    characterModel->node().setLocalPosition(kZero);
    characterAnimation->StopAll();
    OnSwitchToRunning();
    Fade("intorun", 0.1);
    Queue(animations.Run(), 0.2);
}

void CharacterRendering::OnRevive() {
    // A slide towards the camera or a catch still blending in would otherwise go on acting on the
    // revived runner.
    StopAllRoutines();
    characterAnimation->StopAll();
    Play(animations.Jump());
}

void CharacterRendering::OnStageMenuSequence() {
    // Must come before the routines are stopped, since a stopped Roll never reaches its own
    // EndRollAnim.
    if (isRolling) EndRollAnim();
    StopAllRoutines();
    characterModel->node().setLocalScale(kOne);  // A blink may have been cut short.
    // Stopping the blend leaves the clip enabled at whatever weight it had reached.
    if (caught) caught->enabled = false;
    characterAnimation->node().setLocalRotation(kNoRotation);
    characterModel->HideAllPowerups();
}

void CharacterRendering::OnTutorialMoveBackToCheckPoint(double duration) { Fade(animations.Run(), duration); }

void CharacterRendering::OnTutorialStartFromCheckPoint() { Play(animations.Run()); }

void CharacterRendering::HandleOnTurboHeadstart(int count) {
    if (isRolling) EndRollAnim();
    character->characterCamera->FOVGip(kBoostPulseTime, kBoostPulseWidening);
    // The camera widens for any count, but only levels 1 and 2 have a boost clip.
    if (count != 1 && count != 2) return;

    if (count == 2) character->TurboHeadstartParticleSystem->Play();
    const Ref<ClipState> boost = Clip(count == 2 ? animations.TurboHeadstart2() : animations.TurboHeadstart1());
    if (!boost) return;
    Fade(boost->name(), 0.1);
    Queue(animations.Run(), 0.2);
    HideThrusters();
    // Must precede StartRoutine, or it would stop the new boost as well. The old one is stopped so
    // that two do not scale the flames at once.
    StopAllRoutines();
    // The tween lasts as long as the clip, so the flames and the pose end together.
    StartRoutine(myTween::To(boost->length(), [this](double t) { Boost(t); }));
}

void CharacterRendering::Boost(double t) {
    FlypackOnFlyAheadUpdate(t);
    character->characterCamera->Shake(kBoostShake);
    const double width = Flypack::Instance()->TurboHeadstart() < 2 ? 1 : kTopBoostWidth;
    for (const Ref<Node>& thruster : characterModel->flypackThrusters) {
        // Only the width takes the level's factor. Halfway through a level 2 boost the flame size
        // is about 1.17, which gives 2.92 across and 1.17 the other ways.
        thruster->setLocalScale(Vec3{width, 1, 1} * FlameSize(t));
    }
    // FlameSize still gives about 0.18 at the end, so the flames have to be switched off, not left
    // to shrink away.
    if (t == 1) HideThrusters();
}

void CharacterRendering::HideThrusters() {
    for (const Ref<Node>& thruster : characterModel->flypackThrusters) thruster->Get<Renderer>()->SetEnabled(false);
}

// Stores the exhaust's rest pose. It must run before FlypackOnFlyAheadUpdate, which works out each
// pose from these values.
void CharacterRendering::SpringJumpOnFlyAheadStart() {
    effectInitRot = characterRenderingEffects->FlypackParticles()->euler();
    effectInitScale = characterRenderingEffects->FlypackParticles()->localScale();
}

void CharacterRendering::FlypackOnFlyAheadUpdate(double ratio) {
    const double stretch = Clamp01(jetpackParticleOffsetCurve.Evaluate(ratio));
    Node& exhaust = *characterRenderingEffects->FlypackParticles();
    // Set from the stored pose and not from the present one, so the offsets do not add up over the
    // frames. A stretch of 0.5 turns the exhaust by half a degree and adds 1 to its length.
    exhaust.setEuler(effectInitRot - kRight * stretch);
    exhaust.setLocalScale(effectInitScale + kForward * (2 * stretch));
}

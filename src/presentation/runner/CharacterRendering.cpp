/*
 * Turns the events of a run into clips, meshes and effects on the runner's model. Initialize
 * builds the model and effects and then subscribes the handlers. Each mode switch rewrites part of
 * the shared `animations` table, and later reactions take their clip names from it, so a mode must
 * load its clips before it fades to one. `helmetRendering` is the state that tells the handlers
 * whether the helmet's clips are in force. The small helpers at the end check that a clip exists
 * and, in their mirrored forms, drive the helmet's player as well.
 */
#include "presentation/runner/CharacterRendering.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Type.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/startup/GlobalInit.h"
#include "presentation/helmets/HelmetRendering.h"
#include "presentation/model/CharacterModel.h"
#include "presentation/model/Mounting.h"
#include "presentation/runner/CharacterRenderingEffects.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/game/Revive.h"
#include "run/guard/FollowingGuard.h"
#include "run/powerups/Helmet.h"
#include "run/powerups/SuperShoes.h"
#include "run/states/Flypack.h"
#include "run/states/SpringJump.h"

using namespace engine;

namespace {

// The current character's number picks the material, and a number beyond the list falls back to
// the first: with 5 materials, character 7 gets material 0. An empty list leaves the wings as they
// are.
void GiveWingMaterial(Renderer& wings) {
    const auto& materials = GlobalInit::Instance()->wingmat;
    if (materials.empty()) return Log::Error("There is no material for the jetpack's wings");
    const auto index = static_cast<std::size_t>(PlayerInfo::Instance().currentCharacter());
    wings.setSharedMaterial(materials[index < materials.size() ? index : 0]);
}

}  // namespace

ENGINE_COMPONENT(CharacterRendering);

void CharacterRendering::Describe(Type<CharacterRendering>& type) {
    type.Field("defaultAnimations", &CharacterRendering::defaultAnimations)
        .Field("jetpackAnimations", &CharacterRendering::jetpackAnimations)
        .Field("SuperShoesAnimations", &CharacterRendering::SuperShoesAnimations)
        .Field("pogostickClips", &CharacterRendering::pogostickClips)
        .Field("jetpackParticleOffsetCurve", &CharacterRendering::jetpackParticleOffsetCurve)
        .Field("characterModelTemplate", &CharacterRendering::characterModelTemplate)
        .Field("characterRenderingEffectsTemplate", &CharacterRendering::characterRenderingEffectsTemplate);
}

Ref<CharacterRendering> CharacterRendering::Instance() { return SceneInstance<CharacterRendering>(); }

// The order matters. The model comes first because InitializeClips registers clips with its
// player, and the effects are set up from the model. RUN, LAND, JUMP, HANGTIME, ROLL and the
// dodges are not loaded here; they wait for the first switch of mode.
void CharacterRendering::Initialize() {
    characterModel = Mount(*characterModelTemplate, node()).Get<CharacterModel>();
    characterAnimation = characterModel->characterAnimation;

    animations.TOP_MENU = InitializeClips(defaultAnimations.topMenu);
    animations.HIT_MID = InitializeClips(defaultAnimations.hitMid);
    animations.HIT_UPPER = InitializeClips(defaultAnimations.hitUpper);
    animations.HIT_LOWER = InitializeClips(defaultAnimations.hitLower);
    animations.HIT_MOVING = InitializeClips(defaultAnimations.hitMoving);
    animations.STUMBLE = InitializeClips(defaultAnimations.stumble);
    animations.STUMBLE_MIX = InitializeClips(defaultAnimations.stumbleMix);
    animations.STUMBLE_LEFT_SIDE = InitializeClips(defaultAnimations.stumbleLeftSide);
    animations.STUMBLE_RIGHT_SIDE = InitializeClips(defaultAnimations.stumbleRightSide);
    animations.STUMBLE_LEFT_CORNER = InitializeClips(defaultAnimations.stumbleLeftCorner);
    animations.STUMBLE_RIGHT_CORNER = InitializeClips(defaultAnimations.stumbleRightCorner);
    animations.DOUBLEJUMP = InitializeClips(defaultAnimations.doubleJump);
    animations.DOUBLEHANGTIME = InitializeClips(defaultAnimations.doubleHangtime);
    animations.FALLWATER = InitializeClips(defaultAnimations.fallWater);

    game = Game::Instance();
    character = Character::Instance();
    helmet = Helmet::Instance();
    characterRenderingEffects = Scene::Clone(*characterRenderingEffectsTemplate).Get<CharacterRenderingEffects>();
    characterRenderingEffects->Initialize(*characterModel);
    // The handlers use the model and the effects without checking them, so both must exist before
    // anything is subscribed.
    Subscribe();
    // `at` throws on an empty list, so at least one helmet must be configured.
    defaultHelmetRendering = helmet->HelmetSelector.at(0).helmetModel->Get<HelmetRendering>();
}

// Several events share a handler: three sources of jumps lead to OnJump, and both the end of a
// helmet and a revive lead to OnSwitchToRunning. A change to such a handler affects all of its
// sources.
void CharacterRendering::Subscribe() {
    using Self = CharacterRendering;
    game->IsInGame.OnChange.Subscribe(this, &Self::IsInGame_OnChange);
    game->OnStageMenuSequence.Subscribe(this, &Self::OnStageMenuSequence);
    game->OnGameOver.Subscribe(this, [this](GameStats&) { OnGameOver(); });
    game->OnIntroRun.Subscribe(this, &Self::OnIntroRun);
    game->OnTurboHeadstartInput.Subscribe(this, &Self::HandleOnTurboHeadstart);

    character->OnChangeTrack.Subscribe(this, &Self::OnChangeTrack);
    character->OnStumble.Subscribe(this, &Self::OnStumble);
    character->OnResetTeleportFX.Subscribe(this, &Self::ResetCharacter);
    character->OnTutorialMoveBackToCheckPoint.Subscribe(this, &Self::OnTutorialMoveBackToCheckPoint);
    character->OnTutorialStartFromCheckPoint.Subscribe(this, &Self::OnTutorialStartFromCheckPoint);
    character->OnHitByTrain.Subscribe(this, &Self::OnHitByTrain);
    character->OnFallIntoWater.Subscribe(this, &Self::OnFallIntoWater);
    character->OnJump.Subscribe(this, &Self::OnJump);
    character->OnJumpIfHitByTrain.Subscribe(this, &Self::OnJump);
    character->OnRoll.Subscribe(this, &Self::OnRoll);
    character->OnLanding.Subscribe(this, &Self::OnLanding);
    character->OnHangtime.Subscribe(this, &Self::OnHangtime);
    character->IsGrounded.OnChange.Subscribe(this, &Self::OnChangeIsGrounded);

    helmet->OnSwitchToHelmet.Subscribe(this, &Self::OnSwitchToHelmet);
    helmet->OnEndHelmet.Subscribe(this, &Self::OnSwitchToRunning);
    helmet->OnJump.Subscribe(this, &Self::OnJump);
    helmet->OnRun.Subscribe(this, &Self::OnRun);

    Flypack& flypack = *Flypack::Instance();
    flypack.OnStart.Subscribe(this, &Self::OnSwitchToFlypack);
    flypack.OnStop.Subscribe(this, &Self::FlypackOnStop);
    // In spite of the handler's name, it is the flypack that raises this event.
    flypack.OnFlyAheadStart.Subscribe(this, &Self::SpringJumpOnFlyAheadStart);
    flypack.OnFlyAheadUpdate.Subscribe(this, &Self::FlypackOnFlyAheadUpdate);

    SuperShoes::Instance()->OnSwitchToSuperShoes.Subscribe(this, &Self::OnSwitchToSuperShoes);
    SuperShoes::Instance()->SuperShoesOnStop.Subscribe(this, &Self::SuperShoesOnStop);
    SpringJump::Instance()->OnStart.Subscribe(this, &Self::SpringJumpOnStart);
    SpringJump::Instance()->OnHangtime.Subscribe(this, &Self::SpringJumpOnHangtime);
    SpringJump::Instance()->OnStop.Subscribe(this, &Self::SpringJumpOnStop);
    FollowingGuard::Instance()->OnCatchPlayer.Subscribe(this, &Self::OnCatchPlayer);
    Revive::Instance()->OnRevive.Subscribe(this, &Self::OnRevive);
    Revive::Instance()->OnSwitchToRunning.Subscribe(this, &Self::OnSwitchToRunning);
}

// Empty slots are skipped, so the names can be fewer than the clips: three slots with the second
// empty give two names, in order. If no slot is filled, the list comes back empty.
RunnerClips::Names CharacterRendering::InitializeClips(const Clips& clips) {
    Names names;
    for (const ClipAsset& clip : clips) {
        if (!clip) continue;
        characterAnimation->AddClip(clip);
        names.push_back(clip->name());
    }
    return names;
}

void CharacterRendering::OnRun() {
    if (character->IsFalling() || character->IsJumping() || character->IsRolling() || IsHelmetBursting()) return;
    const bool grounded = character->characterController->isGrounded();
    // The speed is set before the next test, so the run clip keeps pace even on frames where
    // another clip is left to finish. In super shoes on the ground it stays at 1.
    const std::string run = Paced(animations.Run(), grounded && character->superShoes->isActive);
    // A dodge, a landing or a stumble is left to finish; the run is queued behind it.
    if (!grounded || characterAnimation->IsQueueWaitingOnOneShot() || IsGrinding()) return;
    FadeMirrored(run, ClipPlayer::kDefaultFade);
}

/// The burst starts his jump clip a moment before it throws him up.
bool CharacterRendering::IsHelmetBursting() const { return game->Attachment().IsHelmetActive() && !helmet->isActive; }

bool CharacterRendering::IsGrinding() const {
    return helmetRendering && character->IsAboveGround() &&
           std::ranges::any_of(animations.GRIND,
                               [this](const auto& name) { return characterAnimation->IsPlaying(name); });
}

// Restores the on-foot clips that the other modes overwrite: the jetpack replaces RUN and the
// dodges, and the pogo stick HANGTIME too. Only the run clips depend on the shoes. The empty
// toggle at the end destroys a helmet still held here, so callers that must keep it return before
// calling this.
void CharacterRendering::OnSwitchToRunning() {
    const bool inShoes = SuperShoes::Instance()->isActive || game->HasSuperShoes();
    animations.RUN = InitializeClips(inShoes ? SuperShoesAnimations.run : defaultAnimations.run);
    animations.LAND = InitializeClips(defaultAnimations.landing);
    animations.JUMP = InitializeClips(defaultAnimations.jump);
    animations.HANGTIME = InitializeClips(defaultAnimations.hangtime);
    animations.DOUBLEJUMP = InitializeClips(defaultAnimations.doubleJump);
    animations.DOUBLEHANGTIME = InitializeClips(defaultAnimations.doubleHangtime);
    animations.ROLL = InitializeClips(defaultAnimations.roll);
    animations.DODGE_LEFT = InitializeClips(defaultAnimations.dodgeLeft);
    animations.DODGE_RIGHT = InitializeClips(defaultAnimations.dodgeRight);
    ToggleCustomHelmet({}, {});
}

void CharacterRendering::OnSwitchToSuperShoes() {
    characterModel->meshSuperShoes->SetEnabled(true);
    // The shoes' mesh is shown in any case, but while a helmet's clips are in force the table is
    // left alone, since switching to running would remove the helmet.
    if (helmetRendering) return;
    OnSwitchToRunning();
    character->IsRolling() ? OverrideRollTransition() : OnRun();
}

// OnSwitchToRunning asks again whether the shoes are on, so they must already count as off here
// for the ordinary run clips to be chosen.
void CharacterRendering::SuperShoesOnStop() {
    characterModel->meshSuperShoes->SetEnabled(false);
    if (helmetRendering) return;
    OnSwitchToRunning();
    OnRun();
}

// Only the entries set here change; jump, landing and roll keep the names from the mode before.
// The clips must be loaded before the fade at the end, which reads RUN.
void CharacterRendering::OnSwitchToFlypack(bool /*isHeadStart*/) {
    animations.RUN = InitializeClips(jetpackAnimations.run);
    animations.DODGE_LEFT = InitializeClips(jetpackAnimations.dodgeLeft);
    animations.DODGE_RIGHT = InitializeClips(jetpackAnimations.dodgeRight);
    animations.TURBO_HEADSTART1 = InitializeClips(jetpackAnimations.turboHeadstart1);
    animations.TURBO_HEADSTART2 = InitializeClips(jetpackAnimations.turboHeadstart2);
    characterModel->meshFlypack->SetEnabled(true);
    GiveWingMaterial(*characterModel->meshFlypack);
    characterRenderingEffects->SetRightAndLeftParticlesActive(true);
    Fade(animations.Run(), ClipPlayer::kDefaultFade);
}

// Also called when a run ends, whether or not he was flying, so each step has to stand being done
// without a flight before it. Resetting the scale lets the next flight start from the stored one.
void CharacterRendering::FlypackOnStop() {
    characterRenderingEffects->SetRightAndLeftParticlesActive(false);
    characterRenderingEffects->FlypackParticles()->setLocalScale(effectInitScale);
    characterModel->meshFlypack->SetEnabled(false);
    ReturnFromFlight();
}

void CharacterRendering::SpringJumpOnStart() {
    animations.RUN = InitializeClips(pogostickClips.run);
    animations.DODGE_LEFT = InitializeClips(pogostickClips.dodgeLeft);
    animations.DODGE_RIGHT = InitializeClips(pogostickClips.dodgeRight);
    animations.HANGTIME = InitializeClips(pogostickClips.hangtime);
    characterRenderingEffects->SetSpringJumpParticlesActive(true);
    Fade(animations.Run(), ClipPlayer::kDefaultFade);
}

// The particles go off as the climb ends. SpringJumpOnStop turns them off again, which covers a
// jump stopped before this point.
void CharacterRendering::SpringJumpOnHangtime() {
    Fade(animations.Hangtime(), 0.2);
    characterRenderingEffects->SetSpringJumpParticlesActive(false);
}

void CharacterRendering::SpringJumpOnStop() {
    characterRenderingEffects->SetSpringJumpParticlesActive(false);
    ReturnFromFlight();
}

// An active helmet comes first: handing back the stored node and abilities keeps the helmet and
// loads its clips over those of the flight. Otherwise the shoes or plain running refill the table,
// and only then can OnHangtime pick the right clip for the drop.
void CharacterRendering::ReturnFromFlight() {
    if (helmet->isActive) return OnSwitchToHelmet(currentHelmet, currentHelmAbilities);
    SuperShoes::Instance()->isActive ? OnSwitchToSuperShoes() : OnSwitchToRunning();
    OnHangtime();
}

// Leaving the game clears both kinds of flight without asking which was under way.
void CharacterRendering::IsInGame_OnChange(bool isInGame) {
    if (isInGame) return;
    FlypackOnStop();
    SpringJumpOnStop();
}

void CharacterRendering::OnSwitchToHelmet(Ref<Node> newHelmet, const Abilities& abilities) {
    ToggleCustomHelmet(newHelmet, abilities);
    Board();
}

// Replaces the worn helmet, or takes it off when given none. The old node is destroyed only if it
// differs from the new one, which is what lets ReturnFromFlight pass the current helmet back in.
void CharacterRendering::ToggleCustomHelmet(Ref<Node> newHelmet, const Abilities& abilities) {
    if (currentHelmet && currentHelmet != newHelmet) currentHelmet->Destroy();
    // On the return from a flight, `abilities` refers to this very field. Assigning a vector to
    // itself leaves it unchanged, whereas clearing the field first would lose the list.
    currentHelmAbilities = abilities;
    currentHelmet = newHelmet;
    // Both are cleared before the early return, so without a helmet the mirrored calls drive the
    // runner alone and the shoe handlers may change the table.
    helmetAnimation = nullptr;
    helmetRendering = nullptr;
    if (!newHelmet) return;

    if (characterModel->currentHelmet) characterModel->currentHelmet->SetActive(true);
    helmetAnimation = newHelmet->Get<ClipPlayer>();
    const Ref<HelmetRendering> own = newHelmet->Get<HelmetRendering>();
    // A helmet without a rendering of its own borrows the first helmet's, so `helmetRendering` is
    // set for it too.
    helmetRendering = own ? own : defaultHelmetRendering;
    helmetRendering->Initialize(*characterAnimation, helmetAnimation, *defaultHelmetRendering, animations, abilities);
}

void CharacterRendering::OnChangeIsGrounded(bool isGrounded) {
    characterModel->shadow->SetEnabled(isGrounded);
    // The menu's shadow has served until now, and would follow him into the air.
    if (isGrounded) characterModel->HideBlobShadow();
}

// The blinking is stopped first, so that it cannot go on changing the model after the lines below
// have made it visible again.
void CharacterRendering::ResetCharacter() {
    blink.Stop();
    characterModel->currentRender->SetEnabled(true);
    if (characterModel->currentHelmet) characterModel->currentHelmet->SetActive(true);
    characterModel->node().setLocalScale(kOne);
}

// Play, Fade and Queue go through this test, so a missing clip costs a log entry and leaves the
// current clip playing.
Ref<ClipState> CharacterRendering::Clip(const std::string& name) const {
    const Ref<ClipState> state = characterAnimation->State(name);
    if (!state) Log::Error("The runner has no clip \"{}\"", name);
    return state;
}

void CharacterRendering::Play(const std::string& name) {
    if (Clip(name)) characterAnimation->Play(name);
}

void CharacterRendering::Fade(const std::string& name, double seconds) {
    if (Clip(name)) characterAnimation->CrossFade(name, seconds);
}

// The helmet's player is driven even if the runner lacks the clip, because Fade does not report
// whether it found one.
void CharacterRendering::FadeMirrored(const std::string& name, double seconds) {
    Fade(name, seconds);
    if (helmetAnimation) helmetAnimation->CrossFade(GetHelmetAnimationName(name), seconds);
}

void CharacterRendering::Queue(const std::string& name, double seconds) {
    if (Clip(name)) characterAnimation->CrossFadeQueued(name, seconds);
}

void CharacterRendering::QueueMirrored(const std::string& name, double seconds, double helmetSeconds) {
    Queue(name, seconds);
    if (helmetAnimation) helmetAnimation->CrossFadeQueued(GetHelmetAnimationName(name), helmetSeconds);
}

// Reads `helmetAnimation` unchecked, so callers must test it first. A name the helmet has no clip
// for becomes the default helmet clip, which keeps the helmet moving with him.
std::string CharacterRendering::GetHelmetAnimationName(const std::string& animationName) const {
    return helmetAnimation->HasClip(animationName) ? animationName : animations.DEFAULT_HELMET_ANIMATION;
}

// At a normalised game speed of 1.5 the clip plays at 1.5, or at 1 if steady. A missing clip is
// passed over quietly, since the later fade logs it.
std::string CharacterRendering::Paced(std::string name, bool steady) {
    if (const Ref<ClipState> clip = characterAnimation->State(name))
        clip->speed = steady ? 1 : game->NormalizedGameSpeed();
    return name;
}

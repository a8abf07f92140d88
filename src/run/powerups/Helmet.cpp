/*
 * Runs one use of the helmet as a routine: a check that it may start, the preparation, a wait
 * while the effect lasts, and an ending common to all cases. After that, `StopFlag::Stop` leads
 * into the burst and its recovery, while other endings reset the state at once. The flags
 * `isAllowed`, `isActive` and `isInCooldown` carry the state from one step to the next and into
 * other power-ups, so their order relative to the calls around them matters. Lookups by helmet
 * type go through `SelectionOf`, and `CheckContent` holds the configured entries against the
 * tables.
 */
#include "run/powerups/Helmet.h"

#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Type.h"
#include "foundation/profile/PlayerInfo.h"
#include "presentation/model/CharacterModel.h"
#include "presentation/sound/SoundManager.h"
#include "progression/helmets/HelmetManager.h"
#include "progression/tasks/TasksManager.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/powerups/LongMagnet.h"
#include "run/stats/GameStats.h"
#include "world/pickups/PickupParticles.h"
#include "world/track/Track.h"

using namespace engine;

namespace {

constexpr double kBurstJumpHeight = 10;

/// The shop sells a theme by the power in its table, and a run gives the ability of its set.
void CheckThemePowers(Helmets::HelmType helmType, const Helmet::CustomSets& sets) {
    const std::vector<HelmetThemes::HelmetTheme>* themes = HelmetThemes::helmetThemes->Find(helmType);
    if (!themes) return;
    for (const HelmetThemes::HelmetTheme& theme : *themes) {
        // Set 0 is the helmet's own, so themes are shifted by one: a `uiOrder` of 0 belongs to set
        // 1, and 1 to set 2.
        const std::size_t set = static_cast<std::size_t>(theme.uiOrder) + 1;
        if (set >= sets.size() || sets[set].ability != theme.power) {
            throw Error("set {} of {} has to give {}, as its theme does", set, NameOf(helmType), NameOf(theme.power));
        }
    }
}

}  // namespace

ENGINE_COMPONENT(Helmet);

void Helmet::HelmetSelection::CustomSet::Describe(Type<CustomSet>& type) {
    type.Field("ability", &CustomSet::ability)
        .Field("moduleModel", &CustomSet::moduleModel)
        .Field("VanityFx", &CustomSet::VanityFx)
        .Field("VanityMenuFx", &CustomSet::VanityMenuFx)
        .Field("useDefaultmodel", &CustomSet::useDefaultmodel);
}

void Helmet::HelmetSelection::Describe(Type<HelmetSelection>& type) {
    type.Field("helmType", &HelmetSelection::helmType)
        .Field("helmetModel", &HelmetSelection::helmetModel)
        .Field("customSets", &HelmetSelection::customSets);
}

void Helmet::Describe(Type<Helmet>& type) {
    type.Field("HelmetSelector", &Helmet::HelmetSelector)
        .Field("powerDownSound", &Helmet::powerDownSound)
        .Field("CrashSound", &Helmet::CrashSound)
        .Field("StartSound", &Helmet::StartSound)
        .Field("WaitForParticlesDelay", &Helmet::WaitForParticlesDelay)
        .Field("RemoveObstaclesDistance", &Helmet::RemoveObstaclesDistance)
        .Field("slowMotionDistance", &Helmet::slowMotionDistance);
}

Ref<Helmet> Helmet::Instance() { return SceneInstance<Helmet>(); }

void Helmet::Created() {
    game = Game::Instance();
    character = Character::Instance();
    longMagnet = node().Get<LongMagnet>();
}

void Helmet::CheckContent() const {
    for (const HelmetSelection& selection : HelmetSelector) {
        // The lookup returns the first entry of a type, so a second entry with the same type gets
        // a different address back and is caught here.
        if (SelectionOf(selection.helmType) != &selection) {
            throw Error("There are more helmets assigned to the helmet selection");
        }
    }
    Helmets::Load();
    HelmetThemes::Load();
    for (const auto& [helmType, record] : *Helmets::helmData) {
        if (!GetCustomSets(helmType) || GetCustomSets(helmType)->empty()) {
            throw Error("the helmet {} of the tables has no set here", NameOf(helmType));
        }
        CheckThemePowers(helmType, *GetCustomSets(helmType));
    }
}

Helmets::HelmType Helmet::GetCurrentEquippedHelmet() const {
    return HelmetManager::Instance().CurrentlyEquippedHelmet();
}

const Helmet::HelmetSelection* Helmet::SelectionOf(Helmets::HelmType helmType) const {
    const auto found = std::ranges::find(HelmetSelector, helmType, &HelmetSelection::helmType);
    return found == HelmetSelector.end() ? nullptr : &*found;
}

Ref<Node> Helmet::GetHelmet() const {
    const HelmetSelection* selection = SelectionOf(GetCurrentEquippedHelmet());
    return selection ? selection->helmetModel : nullptr;
}

const Helmet::CustomSets* Helmet::GetCustomSets(Helmets::HelmType helmType) const {
    const HelmetSelection* selection = SelectionOf(helmType);
    return selection ? &selection->customSets : nullptr;
}

Ref<Node> Helmet::GetCustomModel(Helmets::HelmType helmType, int set) const {
    const CustomSets* sets = GetCustomSets(helmType);
    // Only a type without an entry gives null; a set number outside the list makes `at` throw.
    return sets ? sets->at(set).moduleModel : nullptr;
}

Routine Helmet::RunEffect() {
    if (!MayStart()) co_return;
    Prepare();
    while (lasts()) co_await NextFrame{};
    // Runs before the cases part, so the abilities are undone and the cool-down flag is up whether
    // the helmet burst, expired or was stopped otherwise.
    End();

    if (Stop() == StopFlag::Stop) {
        // The cool-down that follows is counted by the helmet's timer, which calls `ResetState` at its end.
        co_await Burst();
    } else {
        // Only an effect that ended without a stop flag counts as expired. Any other stop that is
        // not a burst skips the task, the sound and the event, and goes straight to the reset.
        if (Stop() == StopFlag::None) Expire();
        ResetState();
    }
}

bool Helmet::MayStart() const {
    // A use needs fresh permission, no cool-down and a run still going. Refusing here comes before
    // `Prepare`, so no helmet is spent.
    if (!isAllowed || isInCooldown || runIsOver) return false;
    if (!GetHelmet()) Log::Error("The helmet {} has no model to wear.", NameOf(GetCurrentEquippedHelmet()));
    return static_cast<bool>(GetHelmet());
}

void Helmet::Prepare() {
    PlayerInfo::Instance().UseUpgrade(PropType::helmet);
    TasksManager::Instance().PlayerDidThis(TaskTarget::Helmet);
    Powerup = GameStats::Instance().RegisterPowerup(PropType::helmet);
    character->RecoverFromStumble();
    // Set before the abilities are applied and the event is raised, so that code they reach
    // already finds the helmet active.
    isActive = true;

    ShowRoot(true);
    // The model has to exist before `SetupAbilitys`, which hangs the modules on it and searches it
    // for thrusters and wings. The event comes after both, since it hands out the model and the
    // filled list of abilities.
    helm = character->characterModel->AddHelmetModel();
    SetupAbilitys();
    OnSwitchToHelmet.Raise(helm, abilities);
    SoundManager::Instance()->PlayAudioClip(StartSound);
    character->CharacterPickupParticleSystem->PickedupDefaultPowerUp();
}

void Helmet::End() {
    // Has to be cleared before `ResetAbilitys`: undoing an ability asks
    // `LongMagnet::ShouldBeActive`, which reads this flag, and a glider helmet would otherwise
    // keep the long magnet on.
    isActive = false;
    isInCooldown = true;
    // Listeners are told while the abilities are still listed and the model still exists; both go
    // in the lines below.
    RaiseOnEndHelmet();
    ResetAbilitys();
    if (helm) helm->Destroy();
}

void Helmet::Expire() {
    TasksManager::Instance().PlayerDidThis(TaskTarget::HelmetExpire);
    SoundManager::Instance()->PlayAudioClip(powerDownSound);
    (character->IsFalling() || character->IsJumping() ? OnJump : OnRun).Raise();
}

/// For as long as this lasts the helmet counts as active, and so takes any further hit as well.
Routine Helmet::Burst() {
    const Ref<ParticleSystem> shards = character->helmetCrashParticleSystem;
    shards->node().SetActive(true);
    shards->Play();
    PlayCrashSound();
    (game->HitType() == Character::CriticalHitType::FallIntoWater ? OnJumpFromWater : OnJump).Raise();

    // The end of the run cuts the wait short, and the track is then neither cleared nor the runner
    // thrown up.
    for (const double end = Time::now() + WaitForParticlesDelay; Time::now() < end && !runIsOver;) co_await NextFrame{};
    if (!runIsOver) {
        // The cleared stretch grows with the speed: 250 at a normalised speed of 1.5 clears 375.
        game->track->LayEmptyPieces(character->z, RemoveObstaclesDistance * game->NormalizedGameSpeed());
        character->Launch(kBurstJumpHeight);
    }

    // Recovery is counted in track covered, not in time: 90 at a normalised speed of 1.5 gives
    // 135, from which each frame takes the distance run at the current level speed.
    double recovery = slowMotionDistance * game->NormalizedGameSpeed();
    while (recovery > 0 && !runIsOver) {
        recovery -= game->currentLevelSpeed * Time::delta();
        co_await NextFrame{};
    }
    // Reached as well when the run ends early, so the shards are hidden and the hit is forgotten
    // in either case.
    shards->node().SetActive(false);
    game->ForgetHit();
}

void Helmet::PlayCrashSound() const { SoundManager::Instance()->PlayAudioClip(CrashSound); }

void Helmet::ResetState() { isAllowed = isActive = isInCooldown = false; }

void Helmet::ShowRoot(bool shown) { character->characterModel->BoneHelmet()->SetActive(shown); }

void Helmet::Pause() {
    ShowRoot(false);
    if (isActive && GetCurrentEquippedHelmet() == Helmets::HelmType::speedhelm) game->DeactivateHighSpeed();
}

void Helmet::Resume() {
    ShowRoot(true);
    if (IsHighSpeedHelm()) game->ActivateHighSpeed("highSpeedhelm");
    if (IsSpeedHelm()) game->ActivateHighSpeed("speedhelm");
}

// Restores the colliders, the helmet bone, the time scale and the shards, but leaves the state
// flags and the abilities alone; `ResetState` and `ResetAbilitys` see to those.
void Helmet::Reset() {
    character->characterController->SetEnabled(true);
    character->characterCollider->SetEnabled(true);
    ShowRoot(true);
    Time::setScale(1);
    character->helmetCrashParticleSystem->node().SetActive(false);
}

/*
 * Turns the equipped helmet and its themes into abilities, and takes them back when the helmet
 * goes. `SetupAbilitys` picks the sets to wear, records each ability in `abilities`, adds its
 * models and calls `Apply`; `ResetAbilitys` calls `Undo` for the recorded ones and deletes the
 * models. The `Is...` queries of the helmet read the same list through `Has`. An ability that
 * switches on something outside the helmet model needs a matching case in `Undo`.
 */
#include "engine/scene/Node.h"
#include "presentation/helmets/GliderAnimation.h"
#include "presentation/model/CharacterModel.h"
#include "progression/helmets/HelmetManager.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/powerups/Helmet.h"
#include "run/powerups/LongMagnet.h"
#include "run/powerups/SuperShoes.h"
#include "run/powerups/helmetThruster.h"

using namespace engine;

namespace {

/// The sets of the equipped themes, after the helmet's own unless one of them takes its place.
Helmet::CustomSets SetsToWear(Helmets::HelmType helmType, const Helmet::CustomSets& sets) {
    Helmet::CustomSets worn;
    // Slot n wears set n + 1, so the list's length limits the slots: with two sets only slot 0 is
    // asked about, and with one set none.
    for (int slot = 0; slot < HelmetThemes::kSlots && slot + 1 < std::ssize(sets); ++slot) {
        if (HelmetManager::Instance().IsCustomSetEquippedForHelm(helmType, slot)) worn.push_back(sets[slot + 1]);
    }
    // `all_of` holds for an empty list, so a helmet without equipped themes wears its own set. A
    // single theme with `useDefaultmodel` off is enough to leave that set out.
    if (!sets.empty() && std::ranges::all_of(worn, &Helmet::HelmetSelection::CustomSet::useDefaultmodel)) {
        worn.insert(worn.begin(), sets.front());
    }
    return worn;
}

void InitializeThruster(Node& helm, helmetThruster::JumpStyle style) {
    const Ref<helmetThruster> thruster = helm.GetInChildren<helmetThruster>();
    if (thruster && thruster->jumpStyle() == style) thruster->Initialize();
}

}  // namespace

bool Helmet::Has(HelmAbility ability) const { return std::ranges::count(abilities, ability) > 0; }

void Helmet::SetupAbilitys() {
    const Helmets::HelmType helmType = GetCurrentEquippedHelmet();
    // The dereference relies on `MayStart`, which lets a use begin only if the equipped helmet has
    // an entry.
    for (const HelmetSelection::CustomSet& set : SetsToWear(helmType, *GetCustomSets(helmType))) {
        abilities.push_back(set.ability);
        character->characterModel->AddModuleHelmetModel(set.moduleModel, false, helm);
        character->characterModel->AddModuleHelmetModel(set.VanityFx, false, helm);
        Apply(set.ability);
    }
}

void Helmet::ResetAbilitys() {
    // The list is emptied before the first `Undo`, so `Has` already denies the abilities to
    // whatever that calls, and a second reset finds nothing to undo.
    for (const HelmAbility ability : std::exchange(abilities, {})) Undo(ability);
    character->characterModel->DeleteHelmModels();
}

void Helmet::Apply(HelmAbility ability) {
    switch (ability) {
        case HelmAbility::Jumper:
            character->superShoes->Pause();
            longMagnet->Activate();
            InitializeThruster(*helm, helmetThruster::JumpStyle::Super);
            break;
        case HelmAbility::Lowrider: character->SqueezeCollider().Add(this); break;
        case HelmAbility::HighSpeed:
        case HelmAbility::Speed:
            OnSpeedStart.Raise();
            game->ActivateHighSpeed(ability == HelmAbility::Speed ? "speedhelm" : "highSpeedhelm");
            break;
        case HelmAbility::Glider:
            longMagnet->Activate();
            if (const Ref<GliderAnimation> wings = helm->GetInChildren<GliderAnimation>()) wings->AddEvents();
            break;
        case HelmAbility::DoubleJump: InitializeThruster(*helm, helmetThruster::JumpStyle::Double); break;
        default: break;
    }
}

void Helmet::Undo(HelmAbility ability) {
    switch (ability) {
        case HelmAbility::Jumper:
            // Asks first whether the super shoes still need the magnet, since they share its
            // switch.
            longMagnet->DeactivateUnlessNeeded();
            character->superShoes->Resume();
            break;
        case HelmAbility::Lowrider: character->SqueezeCollider().Remove(this); break;
        case HelmAbility::HighSpeed:
        case HelmAbility::Speed:
            OnSpeedEnd.Raise();
            game->DeactivateHighSpeed();
            break;
        case HelmAbility::Glider: longMagnet->DeactivateUnlessNeeded(); break;
        // A double jump needs no undoing: `Apply` only readies a thruster inside the helmet model,
        // which `Helmet::End` destroys.
        default: break;
    }
}

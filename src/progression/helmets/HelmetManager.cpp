/*
 * Answers whether helmets are unlocked, visible and equipped by combining the catalogue's unlock
 * type with the profile, and sets which custom sets are displayed, slot by slot. The display
 * starts from the equipped helmet and has to be reset when another one is shown.
 */
#include "progression/helmets/HelmetManager.h"

#include "engine/core/Log.h"
#include "foundation/profile/PlayerInfo.h"
#include "progression/helmets/HelmetUserData.h"

using namespace engine;

namespace {

/// A helmet that the catalogue lacks is hidden.
Helmets::UnlockType UnlockTypeOf(Helmets::HelmType helmType) {
    if (const Helmets::Helm* helm = Helmets::helmData->Find(helmType)) return helm->unlockType;
    Log::Error("The helmet {} is not in the catalogue", NameOf(helmType));
    return Helmets::UnlockType::hiddenUntillUnlocked;
}

}  // namespace

HelmetManager& HelmetManager::Instance() { return ProcessInstance<HelmetManager>(); }

HelmetManager::HelmetManager() { ResetDisplayedCustomSets(CurrentlyEquippedHelmet()); }

bool HelmetManager::isHelmetUnlocked(Helmets::HelmType helmType) const {
    if (UnlockTypeOf(helmType) == Helmets::UnlockType::alwaysUnlocked) return true;
    // No entry in the profile counts as locked, the same as a stored false.
    const bool* unlocked = PlayerInfo::Instance().helmetUnlockStatus().Find(helmType);
    return unlocked && *unlocked;
}

bool HelmetManager::isHelmActive(Helmets::HelmType helmType) const {
    return UnlockTypeOf(helmType) != Helmets::UnlockType::hiddenUntillUnlocked;
}

Helmets::HelmType HelmetManager::CurrentlyEquippedHelmet() const { return PlayerInfo::Instance().currentHelmet(); }

bool HelmetManager::IsCustomSetEquippedForHelm(Helmets::HelmType helmType, int themeIndex) const {
    // The profile is asked by theme identifier, so the slot is translated first.
    const HelmetThemes::ThemeIdentifier themeId = HelmetThemes::GetThemeIdentifier(helmType, themeIndex);
    return PlayerInfo::Instance().helmetUserData().IsThemeActive(helmType, themeId);
}

void HelmetManager::ResetDisplayedCustomSets(Helmets::HelmType newHelm) {
    for (int slot = 0; slot < HelmetThemes::kSlots; ++slot) {
        // Unequipped slots are written too, so nothing displayed for the former helmet stays on.
        DisplayCustomSet(slot, IsCustomSetEquippedForHelm(newHelm, slot));
    }
}

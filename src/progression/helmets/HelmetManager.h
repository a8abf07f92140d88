#pragma once

#include <array>

#include "progression/helmets/HelmetThemes.h"

/// Answers what the screens and the run ask about helmets. A `themeIndex` here is a slot: 0 or 1.
class HelmetManager {
public:
    static HelmetManager& Instance();
    HelmetManager();

    bool isHelmetUnlocked(Helmets::HelmType helmType) const;
    /// Whether the helmet is listed even while it is locked.
    bool isHelmActive(Helmets::HelmType helmType) const;
    Helmets::HelmType CurrentlyEquippedHelmet() const;
    bool IsCustomSetEquippedForHelm(Helmets::HelmType helmType, int themeIndex) const;

    /// What the menu's model shows while the player browses themes; not saved.
    void DisplayCustomSet(int themeIndex, bool display) { displayUserSets.at(themeIndex) = display; }
    bool ShouldCustomSetBeDisplayed(int themeIndex) const { return displayUserSets.at(themeIndex); }

private:
    void ResetDisplayedCustomSets(Helmets::HelmType newHelm);

    std::array<bool, HelmetThemes::kSlots> displayUserSets{};
};

/*
 * Fills and runs the row of theme buttons under a helmet: one for the plain helmet, then one for
 * each theme that fits. The screen sets up the row when the helmet changes, and a press goes out
 * through OnClickedTheme before the row updates its own marks. Ownership, activity and seen marks
 * live in the player's profile under the helmet in _cachedHelm, which must be current before any
 * of them is read or written.
 */
#include "screens/helmets/UIHelmetThemeShifter.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Sprite.h"
#include "foundation/profile/PlayerInfo.h"
#include "presentation/stage/UIModelController.h"

using namespace engine;

namespace {

// The plain button has no theme to take its colours from, so they are fixed here.
constexpr Color HELMET_CUSTOMIZATION_BASE_SKIN_FILL = Color::FromBytes(54, 137, 190);
constexpr Color HELMET_CUSTOMIZATION_BASE_SKIN_ICON = Color::FromBytes(14, 54, 80);

// Ownership is checked first, so the active mark does not count for a theme that is not owned.
HelmetThemeButton::State StateOf(Helmets::HelmType helmType, int slot) {
    using enum HelmetThemeButton::State;
    const HelmetUserData& marks = PlayerInfo::Instance().helmetUserData();
    const auto theme = HelmetThemes::GetThemeIdentifier(helmType, slot);
    if (!marks.IsThemeOwned(helmType, theme)) return NotOwned;
    return marks.IsThemeActive(helmType, theme) ? SwitchedOn : SwitchedOff;
}

}  // namespace

ENGINE_COMPONENT(HelmetThemeButton);
ENGINE_COMPONENT(UIHelmetThemeShifter);

void HelmetThemeButton::Describe(Type<HelmetThemeButton>& type) {
    type.Base<ThemeButton>()
        .Field("selectedSprite", &HelmetThemeButton::selectedSprite)
        .Field("ownedSprite", &HelmetThemeButton::ownedSprite);
}

// An empty icon name leaves the button's present icon in place. The index is the one a press
// reports, thus the slot plus 1.
void HelmetThemeButton::InitButton(const std::string& iconName, Color bgColor, Color iconColor, int index) {
    if (!iconName.empty()) _icon->spriteName = iconName;
    SetColors(bgColor, iconColor, index);
}

// NotOwned matches neither test, so both marks are hidden.
void HelmetThemeButton::SetButtonState(State newState) {
    selectedSprite->SetActive(newState == State::SwitchedOn);
    ownedSprite->SetActive(newState == State::SwitchedOff);
}

void UIHelmetThemeShifter::Describe(Type<UIHelmetThemeShifter>& type) {
    using Self = UIHelmetThemeShifter;
    // The first two registered names differ from the members, so renaming a member must leave
    // these strings alone.
    type.Field("_defaultHelmetThemeButton", &Self::plainButton)
        .Field("_customHelmetThemeButton", &Self::firstThemeButton)
        .Field("_selectedMarker", &Self::_selectedMarker);
}

void UIHelmetThemeShifter::SetCustomThemesButtonAvailable(const Themes& themes) {
    node().SetActive(true);
    // Taken before the button states are worked out at the end, since those are looked up for this
    // helmet.
    _cachedHelm = UIModelController::Instance()->currentHelmetShown();
    StartRow(HELMET_CUSTOMIZATION_BASE_SKIN_FILL, HELMET_CUSTOMIZATION_BASE_SKIN_ICON);
    const std::vector<int> order = SortThemes(themes, &HelmetThemes::HelmetTheme::uiOrder);
    // Themes beyond the number of slots get no button.
    for (int i = 0; i < std::ssize(order) && i < HelmetThemes::kSlots; ++i) {
        const HelmetThemes::HelmetTheme& theme = themes[order[i]];
        const Ref<HelmetThemeButton> button = ShowButton(i, "HelmThemeBtn").node().Get<HelmetThemeButton>();
        // The index follows the theme's place in the list, not in the row: with an order of 1, 0
        // the first button reports 2 and the second 1.
        button->InitButton(theme.iconName, theme.buttonBgColor, theme.buttonIconColor, order[i] + 1);
    }
    UpdateThemeButtonsState();
}

void UIHelmetThemeShifter::DisableHelmetCustomizator() { node().SetActive(false); }

void UIHelmetThemeShifter::ResetThemeSelection() {
    _cachedHelm = UIModelController::Instance()->currentHelmetShown();
    // Back to the plain button, in step with the screen's own index of 0.
    UpdateSelector(0);
    UpdateThemeButtonsState();
}

void UIHelmetThemeShifter::UpdateThemeButtonsState() {
    for (int slot = 0; slot < std::ssize(_customButtons); ++slot) {
        _customButtons[slot].As<HelmetThemeButton>()->SetButtonState(StateOf(_cachedHelm, slot));
    }
}

void UIHelmetThemeShifter::SetThemeNotSeen(const Themes& themes) {
    // Clears the marks under _cachedHelm, so the themes passed in should be that helmet's.
    for (int slot = 0; slot < std::ssize(themes); ++slot) SetThemeSeen(slot, false);
}

void UIHelmetThemeShifter::ListenTo(ThemeButton& button) {
    button.OnPress.Subscribe(this, &UIHelmetThemeShifter::ClickedTheme);
}

void UIHelmetThemeShifter::ClickedTheme(int index) {
    // The screen is told first, as it reads the seen mark left by the press before. On a second
    // press of index 2 it must still find slot 1 seen, and the next line clears that.
    OnClickedTheme.Raise(index);
    // Runs before the index changes, so it is the theme being left that loses its mark.
    SetCurrentThemeSeen(false);
    _cachedThemeIndex = index;
    SetCurrentThemeSeen(true);
    UpdateSelector(index);
}

void UIHelmetThemeShifter::SetCurrentThemeSeen(bool seen) {
    // Index 0 is the plain helmet, which has no mark; index 3 marks slot 2.
    if (_cachedThemeIndex > 0) SetThemeSeen(_cachedThemeIndex - 1, seen);
}

void UIHelmetThemeShifter::SetThemeSeen(int slot, bool seen) {
    const auto theme = HelmetThemes::GetThemeIdentifier(_cachedHelm, slot);
    PlayerInfo::Instance().helmetUserData().SetThemeSeen(_cachedHelm, theme, seen);
}

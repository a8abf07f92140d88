/*
 * Fills a row of outfit buttons for one character and keeps a marker on the chosen one. Presses
 * are only passed on to the listeners: the marker moves when UpdateUIForCharacter is called with
 * the new pair. The cached character and index let that method ignore repeated calls.
 */
#include "screens/characters/UICharacterThemeShifter.h"

#include "engine/scene/Type.h"
#include "engine/widgets/Sprite.h"
#include "foundation/profile/PlayerInfo.h"

using namespace engine;

namespace {

constexpr Color CHARACTERS_CUSTOMIZATION_BASE_SKIN_FILL = Color::FromBytes(54, 137, 190);
constexpr Color CHARACTERS_CUSTOMIZATION_BASE_SKIN_ICON = Color::FromBytes(14, 54, 80);

}  // namespace

ENGINE_COMPONENT(CharacterThemeButton);
ENGINE_COMPONENT(UICharacterThemeShifter);

void CharacterThemeButton::Describe(Type<CharacterThemeButton>& type) { type.Base<ThemeButton>(); }

void UICharacterThemeShifter::Describe(Type<UICharacterThemeShifter>& type) {
    using Self = UICharacterThemeShifter;
    // The registered names differ from the members they stand for, so the two have to be changed
    // separately.
    type.Field("_defaultCharacterThemeButton", &Self::plainButton)
        .Field("_customCharacterThemeButton", &Self::firstThemeButton)
        .Field("_selectedMarker", &Self::_selectedMarker);
}

void UICharacterThemeShifter::Created() {
    ThemeRow::Created();
    if (_selectedMarker) _selectedMarker->Get<Sprite>()->color = CHARACTERS_CUSTOMIZATION_BASE_SKIN_ICON;
}

void UICharacterThemeShifter::ListenTo(ThemeButton& button) {
    button.AddOnPressListener(this, &UICharacterThemeShifter::ThemeButtonPressed);
}

void UICharacterThemeShifter::InitValues(Characters::CharacterType charType, int index) {
    _cachedCharacter = charType;
    _activeTheme = index;
}

void UICharacterThemeShifter::MakeCustomThemesAvailable(const std::vector<CharacterTheme>& themes) {
    StartRow(CHARACTERS_CUSTOMIZATION_BASE_SKIN_FILL, CHARACTERS_CUSTOMIZATION_BASE_SKIN_ICON);
    const std::vector<int> order = SortThemes(themes, &CharacterTheme::uiPriority);
    // Outfits past the limit get no button: of five, just the first three in sorted order appear.
    for (int i = 0; i < std::ssize(order) && i < MAX_NUMBER_OF_CUSTOM_THEMES; ++i) {
        const CharacterTheme& outfit = themes[order[i]];
        // The index given to a button is its place in themes plus one, not its place in the row,
        // so 0 is never used for a custom outfit. If sorting puts themes[2] first, button 0 still
        // reports 3.
        ShowButton(i, "CharThemeBtn").SetColors(outfit.buttonBgColor, outfit.buttonIconColor, order[i] + 1);
    }
}

void UICharacterThemeShifter::UpdateUIForCharacter(Characters::CharacterType charType, int outfitIndex) {
    // After InitValues with the same pair this returns too, so the marker is not moved and nothing
    // is recorded as seen.
    if (charType == _cachedCharacter && outfitIndex == _activeTheme) return;
    InitValues(charType, outfitIndex);
    PlayerInfo::Instance().ThemeSeen(charType, outfitIndex);
    SelectButton(outfitIndex);
}

#pragma once

#include "progression/characters/CharacterThemes.h"
#include "screens/shop/ThemeRow.h"

class CharacterThemeButton final : public ThemeButton {
public:
    static void Describe(engine::Type<CharacterThemeButton>& type);
};

/// The character screen's row of outfits.
class UICharacterThemeShifter final : public ThemeRow {
public:
    static constexpr int MAX_NUMBER_OF_CUSTOM_THEMES = 3;

    static void Describe(engine::Type<UICharacterThemeShifter>& type);

    /// Takes that pair for shown, without touching the row.
    void InitValues(Characters::CharacterType charType, int index);
    void MakeCustomThemesAvailable(const std::vector<CharacterTheme>& themes);
    /// Moves the marker and records the outfit as seen, unless it is the one shown already.
    void UpdateUIForCharacter(Characters::CharacterType charType, int outfitIndex);

    /// The method takes the pressed outfit's index.
    template <class Owner, class Method>
    void AddOnChangeThemeListener(Owner* owner, Method method) {
        _onThemeButtonPressed.Subscribe(owner, method);
    }
    template <class Owner, class Method>
    void RemoveOnChangeThemeListener(Owner* owner, Method method) {
        _onThemeButtonPressed.Unsubscribe(owner, method);
    }

private:
    void Created() override;
    void ListenTo(ThemeButton& button) override;
    void ThemeButtonPressed(int index) { _onThemeButtonPressed.Raise(index); }
    void SelectButton(int index) { MoveMarkerTo(index); }

    Characters::CharacterType _cachedCharacter{};
    int _activeTheme = 0;
    engine::Event<int> _onThemeButtonPressed;
};

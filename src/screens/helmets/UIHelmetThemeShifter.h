#pragma once

#include <string>

#include "progression/helmets/HelmetThemes.h"
#include "screens/shop/ThemeRow.h"

/// It also shows whether its theme is owned, and whether it is on.
class HelmetThemeButton final : public ThemeButton {
public:
    enum class State { NotOwned, SwitchedOff, SwitchedOn };

    static void Describe(engine::Type<HelmetThemeButton>& type);

    /// An empty `iconName` keeps the icon.
    void InitButton(const std::string& iconName, engine::Color bgColor, engine::Color iconColor, int index);
    void SetButtonState(State newState);

private:
    engine::Ref<engine::Node> selectedSprite;
    engine::Ref<engine::Node> ownedSprite;
};

/// The helmet screen's row of themes, for the helmet on the stage. The profile's seen mark is on the theme that was
/// pressed last.
class UIHelmetThemeShifter final : public ThemeRow {
public:
    using Themes = std::vector<HelmetThemes::HelmetTheme>;

    static void Describe(engine::Type<UIHelmetThemeShifter>& type);

    void SetCustomThemesButtonAvailable(const Themes& themes);
    void DisableHelmetCustomizator();
    /// For a change of helmet: the marker goes back to the plain look.
    void ResetThemeSelection();
    void UpdateThemeButtonsState();
    void SetThemeNotSeen(const Themes& themes);

    /// Raised before the row takes note of the press.
    engine::Event<int> OnClickedTheme;

private:
    void ListenTo(ThemeButton& button) override;
    void ClickedTheme(int index);
    void UpdateSelector(int index) { MoveMarkerTo(index); }
    void SetCurrentThemeSeen(bool seen);
    void SetThemeSeen(int slot, bool seen);

    Helmets::HelmType _cachedHelm{};
    /// Pressed last, on whichever helmet.
    int _cachedThemeIndex = 0;
};

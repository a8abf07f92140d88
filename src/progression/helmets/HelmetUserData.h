#pragma once

#include <string>
#include <string_view>

#include "progression/helmets/HelmetThemes.h"

/// The player's marks on helmet themes. The profile stores them as "helmet=theme#True:False:True,theme#...;helmet=...".
class HelmetUserData {
public:
    struct UserData {
        std::string ToString() const;

        bool ownsTheme = false;
        bool isThemeActive = false;
        bool themeHasBeenSeen = false;
    };

    HelmetUserData() = default;
    /// A helmet whose piece can't be read is logged and dropped.
    explicit HelmetUserData(std::string_view helmUserData);
    std::string UserDataToString() const;

    bool IsThemeOwned(Helmets::HelmType helmType, HelmetThemes::ThemeIdentifier themeId) const;
    bool IsThemeActive(Helmets::HelmType helmType, HelmetThemes::ThemeIdentifier themeId) const;
    bool HasThemeBeenSeen(Helmets::HelmType helmType, HelmetThemes::ThemeIdentifier themeId) const;

    void SetThemeOwned(Helmets::HelmType helmType, HelmetThemes::ThemeIdentifier themeId);
    /// Refused for a theme that is not owned.
    void SetThemeActive(Helmets::HelmType helmType, HelmetThemes::ThemeIdentifier themeId, bool active);
    void SetThemeSeen(Helmets::HelmType helmType, HelmetThemes::ThemeIdentifier themeId, bool active);

    /// True from the first marking on.
    bool IsDirty() const { return dirty; }

private:
    using ThemeMarks = engine::OrderedMap<HelmetThemes::ThemeIdentifier, UserData>;

    void ParseHelmet(std::string_view piece);
    static ThemeMarks GetUserValues(std::string_view themeList);
    UserData MarksOf(Helmets::HelmType helmType, HelmetThemes::ThemeIdentifier themeId) const;
    UserData& Mark(Helmets::HelmType helmType, HelmetThemes::ThemeIdentifier themeId, UserData initial);

    engine::OrderedMap<Helmets::HelmType, ThemeMarks> userData;
    bool dirty = false;
};

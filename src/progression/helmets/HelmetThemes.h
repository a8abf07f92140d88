#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "progression/helmets/HelmAbility.h"
#include "progression/helmets/Helmets.h"

/// The catalogue of helmet themes: up to two other looks for each helmet, some with an ability.
class HelmetThemes {
public:
    ENGINE_MEMBER_ENUM(ThemeIdentifier, none, herohelmTheme01, herohelmTheme02, starhelmTheme01, starhelmTheme02,
                       greatWhiteTheme01, greatWhiteTheme02, wavehelmTheme01, wavehelmTheme02, monsterTheme1,
                       monsterTheme2, snowhelmTheme1, snowhelmTheme2, miamiTheme1, miamiTheme2, skullfireTheme1,
                       romeTheme01, skullfireTheme02, lumberjackTheme01, lumberjackTheme02, romeTheme02)
    /// A theme's button slot on the helmet screen.
    ENGINE_MEMBER_ENUM(UIOrder, First, Second)
    static constexpr int kSlots = 2;

    struct HelmetTheme {
        static HelmetTheme Parse(std::string_view text);
        static std::string ToJson(const HelmetTheme& theme);

        int price = 0;
        Helmets::UnlockType unlockType = Helmets::UnlockType::alwaysUnlocked;
        engine::Color buttonBgColor = engine::kClear;
        engine::Color buttonIconColor = engine::kClear;
        LanguageKey powerName{};
        UIOrder uiOrder = UIOrder::First;
        HelmAbility power = HelmAbility::None;
        ThemeIdentifier identifier = ThemeIdentifier::none;
        std::string iconName;
    };

    /// False, keeping what was read so far, at a missing table or a bad helmet name; throws when it is malformed.
    static bool Load();
    static bool Save();
    /// Logs an error for every theme whose slot is already taken.
    static void VerifyData();

    static bool DoesHelmHaveThemes(Helmets::HelmType helmType);
    /// The theme in slot `tIndex` (0 or 1), or `none`.
    static ThemeIdentifier GetThemeIdentifier(Helmets::HelmType helmType, int tIndex);
    static std::string GetHelmPowerName(Helmets::HelmType helm, HelmAbility power);

    /// A helmet without themes has no key.
    static inline engine::ClassWide<engine::OrderedMap<Helmets::HelmType, std::vector<HelmetTheme>>> helmetThemes;

private:
    static void ValidateUIOrder(Helmets::HelmType helmType, const std::vector<HelmetTheme>& themes);
};

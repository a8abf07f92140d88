#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ClassWide.h"
#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"

enum class LanguageKey;

/// The catalogue of helmets, the hover items that the runner boards with a double tap.
class Helmets {
public:
    ENGINE_MEMBER_ENUM(HelmType, notset, normal, bouncer, lowrider, snowhelm, wavehelm, theoriginal, miami, monster,
                       speedhelm, rome, kitty, flamingo, gliderhelm)
    /// A `free` helmet is given, never sold.
    ENGINE_MEMBER_ENUM(UnlockType, alwaysUnlocked, free, coins, hiddenUntillUnlocked, keys)

    struct Helm {
        static Helm Parse(std::string_view text);
        static std::string ToJson(const Helm& helm);

        LanguageKey name{};
        std::string helmModelName;
        int price = 0;
        UnlockType unlockType = UnlockType::alwaysUnlocked;
        LanguageKey description{};
    };

    /// False, keeping what was read so far, at a missing table or a bad helmet name; throws when one is malformed.
    static bool Load();
    static bool Save();

    /// In the order of the helmet screen.
    static inline engine::ClassWide<engine::OrderedMap<HelmType, Helm>> helmData;
    static inline engine::ClassWide<std::vector<HelmType>> helmOrder;

private:
    static bool LoadCatalogue();
    static bool LoadOrder();
};

#pragma once

#include "engine/core/ClassWide.h"

/// The screen on which characters and outfits are browsed, bought and chosen.
// TODO: only this flag is here; the screen itself is not.
class CharacterScreen {
public:
    static inline engine::ClassWide<bool> forceCenterOnCurrentlySelectedCharacter;
};

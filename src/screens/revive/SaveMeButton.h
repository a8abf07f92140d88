#pragma once

#include "run/game/Revive.h"

// TODO: the button itself, and the rest of a revive: the price, the pause button and the popup.
class SaveMeButton final : public engine::Component {
public:
    static void ReviveGameSuc() { Revive::Instance()->SendRevive(); }
};

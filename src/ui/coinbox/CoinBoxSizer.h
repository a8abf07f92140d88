#pragma once

#include "engine/scene/Component.h"

/// The menus' coin and key counters.
// TODO: all of it; only what the screen base calls is declared.
class CoinBoxSizer final : public engine::Component {
public:
    void Init(bool /*fundsEnabled*/, bool /*coinsEnabled*/, bool /*keysEnabled*/, double /*xOffset*/,
              double /*yOffset*/, double /*zOffset*/) {}
};

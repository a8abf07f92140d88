#pragma once

#include "engine/scene/Component.h"

/// The one-line message display.
// TODO: all of it; only what the navigator calls is declared.
class UIMessageHelper final : public engine::Component {
public:
    void DisableShowLabel() {}
};

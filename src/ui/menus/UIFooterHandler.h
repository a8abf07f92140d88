#pragma once

#include "engine/scene/Component.h"

/// The menus' footer.
// TODO: all of it; only what the screen base calls is declared.
class UIFooterHandler final : public engine::Component {
public:
    void InitButtonType() {}
};

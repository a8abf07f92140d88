#pragma once

#include "ui/navigator/UIBaseScreen.h"

// TODO: all of it; only what a revive calls is declared.
class IngameScreen final : public UIBaseScreen {
public:
    void SetPauseButtonVisibility(bool /*isActive*/) {}
};

#pragma once

#include "ui/navigator/UIBaseScreen.h"

/// The screen on which helmets are browsed, bought and chosen.
// TODO: all of it; only what the navigator sets is declared.
class HelmScreen final : public UIBaseScreen {
public:
    static void Describe(engine::Type<HelmScreen>& type);

    bool resetHelmAnimation = false;
};

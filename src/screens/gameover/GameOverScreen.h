#pragma once

#include "ui/navigator/UIBaseScreen.h"

/// The screen after a run.
// TODO: all of it; only what the navigator calls is declared.
class GameOverScreen final : public UIBaseScreen {
public:
    static void Describe(engine::Type<GameOverScreen>& type);

    void SetupBeforeChest() {}
    /// Called once a run: at once, or when the celebration closes.
    void SetupAfterChest() {}
};

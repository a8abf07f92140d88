#pragma once

#include "ui/navigator/UIBaseScreen.h"

/// The screen of a paused run.
// TODO: all of it; only what the navigator calls is declared.
class PauseScreen final : public UIBaseScreen {
public:
    static void Describe(engine::Type<PauseScreen>& type);

    bool IsWaiting() const { return false; }
    /// On a return to the app: disables the resume button, and enables it a moment later.
    void WaitBeforeResume() {}
};

#pragma once

#include "support/MenuTest.h"

/// The whole game with its interface, for the screens that come and go in a run.
class RunScreensTest : public MenuTest {
protected:
    void SetUp() override { OpenMenu(); }

    /// Taps the play button of the screen that is showing, and waits out the intro.
    void Play() {
        Do("tap Play");
        Until([] { return game().IsInRunningMode(); });
    }

    void Crash() {
        game().Die();
        Do("until SaveMePopup");
    }

    void EndRun() {
        Crash();
        Do("key Escape");
        Do("until GameoverUI");
    }

    /// Taps a button once whatever brings it in has settled.
    void Press(const std::string& path) {
        Do("step 25");
        Do("tap " + path);
    }

    void WatchVideo(const std::string& button) {
        Press(button);
        Do("step 210");
    }

    bool CanTap(const std::string& name) {
        const engine::Json paths = State()["buttons"];
        return std::any_of(paths.begin(), paths.end(),
                           [&name](const std::string& path) { return path.ends_with('/' + name); });
    }

    std::string TopScreen() { return Screens().back(); }
};

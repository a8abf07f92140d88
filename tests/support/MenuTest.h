#pragma once

#include <algorithm>

#include "engine/core/Json.h"
#include "support/GameTest.h"

/// The whole game, at its front menu.
class MenuTest : public GameTest {
protected:
    using Names = std::vector<std::string>;

    /// Once the buttons have flown in.
    void OpenMenu(bool tutorialCompleted = true) {
        Launch();
        player().setTutorialCompleted(tutorialCompleted);
        Do("until FrontUI");
        Settle();
    }

    /// Taps, and waits for whatever comes or goes.
    void Tap(const std::string& path) {
        Do("tap " + path);
        Settle();
    }

    void Settle() { Do("step 30"); }
    Names Screens() { return State()["screens"]; }
    Names Popups() { return State()["popups"]; }
    bool Shows(const std::string& text) { return std::ranges::count(State()["labels"].get<Names>(), text) > 0; }
};

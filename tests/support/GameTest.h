#pragma once

#include <functional>

#include "engine/scene/Scene.h"
#include "foundation/profile/PlayerInfo.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/stats/GameStats.h"
#include "support/PlayTest.h"

/// The whole game, for tests that also reach into the run.
class GameTest : public PlayTest {
protected:
    void Wait(double seconds);
    /// Steps until the condition holds, and gives the seconds that took. Throws after `patience` seconds.
    double Until(const std::function<bool()>& condition, double patience = 30);
    /// From the launch to the runner's standing in the menu.
    void WaitForMenu();
    /// From the menu to the end of the intro, with no button pressed.
    void RunIntro();

    static Game& game() { return *Game::Instance(); }
    static Character& runner() { return *Character::Instance(); }
    static GameStats& stats() { return GameStats::Instance(); }
    static PlayerInfo& player() { return PlayerInfo::Instance(); }
    static engine::Vec3 position() { return runner().node().position(); }
};

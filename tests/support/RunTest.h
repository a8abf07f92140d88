#pragma once

#include "run/character/CharacterCamera.h"
#include "run/powerups/Helmet.h"
#include "support/GameTest.h"

/// The real game without its screens, on a level floor that holds only what the test puts there.
/// A test fails if anything is logged as an error.
class RunTest : public GameTest {
protected:
    enum class Ground { Empty, Tutorial };

    void TearDown() override;

    /// Leaves the game in the menu.
    void Boot(Ground ground = Ground::Empty);
    /// From the menu to the first frame of running.
    void StartRun();
    /// Boots, starts, and sees off the stumble with which every run opens.
    void Run();
    /// As the pause screen does it.
    void QuitToMenu();
    void Wear(Helmets::HelmType helmet);

    /// Steps for that long, and gives the runner's greatest height meanwhile.
    double PeakOver(double seconds);

    /// Sets one of the track's parts `ahead` of the runner, in lane -1, 0 or 1.
    engine::Node& Put(const std::string& part, double ahead, int lane = 0, double height = 0);
    /// Runs head on into a train, and stops at the frame of the hit.
    void Crash();

    static Helmet& helmet() { return *Helmet::Instance(); }
    static double lens() { return game().characterCamera->lens(); }
};

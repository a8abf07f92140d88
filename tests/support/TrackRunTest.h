#pragma once

#include "support/GameTest.h"
#include "world/track/Track.h"
#include "world/track/TrackPiece.h"

/// The whole game, brought straight to the start of a run.
class TrackRunTest : public GameTest {
protected:
    enum class Player { New, Practised };

    void StartRun(int seed = 1, Player kind = Player::Practised) {
        Launch({.seed = static_cast<std::uint64_t>(seed)});
        player().setTutorialCompleted(kind == Player::Practised);
        WaitForMenu();
        RunIntro();
    }

    static TrackPiece& Chunk(const std::string& name) {
        return *Track::Instance()->node().FindDescendant(name)->Get<TrackPiece>();
    }

    /// Lays the chunk next, and gives the z at which it begins.
    static double LayNext(TrackPiece& chunk) {
        Track::Instance()->LayTrackPiece(chunk);
        return chunk.node().position().z;
    }

    static void PutRunnerAt(double z) {
        runner().z = z;
        runner().node().setPosition(Track::Instance()->GetPosition(runner().x, z) + engine::kUp * 0.1);
    }

    static double RunnerZ() { return runner().z; }
};

#pragma once

#include "engine/scene/Scene.h"
#include "foundation/profile/PlayerInfo.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "support/PlayTest.h"
#include "world/track/Track.h"
#include "world/track/TrackPiece.h"

/// The whole game, brought straight to the start of a run.
class TrackRunTest : public PlayTest {
protected:
    enum class Player { New, Practised };

    void StartRun(int seed = 1, Player player = Player::Practised) {
        Launch({.seed = static_cast<std::uint64_t>(seed)});
        PlayerInfo::Instance().setTutorialCompleted(player == Player::Practised);
        StepUntil([] { return Game::Instance() && Game::Instance()->IsInTopMenu.Value(); });
        Game::Instance()->StartNewRun();
        StepUntil([] { return Game::Instance()->IsInRunningMode(); });
    }

    void StepUntil(auto done) {
        for (int frame = 0; !done(); ++frame) {
            if (frame > 1200) throw engine::Error("waited in vain");
            Do("step 1");
        }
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
        Character& runner = *Character::Instance();
        runner.z = z;
        runner.node().setPosition(Track::Instance()->GetPosition(runner.x, z) + engine::kUp * 0.1);
    }

    static double RunnerZ() { return Character::Instance()->z; }
};

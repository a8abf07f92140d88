/*
 * Checks which clips sound during a run and that the recorded mix has a sensible level. One helper
 * brings the game from launch into a running state, and the other gathers the clip names of the
 * sources that are playing at that moment.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/scene/Scene.h"
#include "run/game/Game.h"
#include "support/PlayTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

namespace {

class RunSounds : public PlayTest {
protected:
    void StartRun() {
        Launch();
        // The menu gets two seconds before the run starts, and the run a little more to get going.
        Do("step 120");
        Game::Instance()->StartNewRun();
        Do("step 150");
    }

    static std::vector<std::string> Playing() {
        std::vector<std::string> clips;
        for (const Ref<AudioSource>& source : Scene::root().GetAllInChildren<AudioSource>()) {
            if (source->isPlaying()) clips.push_back(source->clip->name());
        }
        return clips;
    }
};

TEST_F(RunSounds, AFlightAbandonedForTheMenuLeavesOnlyTheMusic) {
    StartRun();
    Do("swipe left");
    EXPECT_THAT(Playing(), Contains("dodge_left"));
    Do("give coinmagnet");
    Do("give flypack");
    Do("step 5");
    EXPECT_THAT(Playing(), testing::IsSupersetOf({"power_up", "jetpack_loop"}));

    Game::Instance()->StartTopMenu();
    Do("step 120");
    // The match is exact: the flight's loop would not end by itself, so leaving has to stop it.
    EXPECT_THAT(Playing(), ElementsAre("music"));
}

TEST_F(RunSounds, TheRecordedMixIsAudibleAndDoesNotClip) {
    StartRun();
    Do("give flypack");
    const std::string file = data.path() + "/mix.wav";
    Do("listen " + file + " 120");

    const Wave mix = Wave::Decode(ReadFile(file).value());
    // 120 frames of play are two seconds, so the file must hold twice its sample rate.
    EXPECT_EQ(mix.frames(), 2 * mix.rate);
    // The lower bound rules out near silence; the upper stays short of 32767, the most a 16-bit
    // sample can hold.
    EXPECT_THAT(std::ranges::max(mix.samples), testing::AllOf(testing::Gt(3000), testing::Lt(32000)));
}

}  // namespace

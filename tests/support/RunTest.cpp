/*
 * Brings the game to a run on a bare floor and puts obstacles in the runner's way. Boot must come
 * before StartRun, since the intro starts from the menu; Run does both.
 */
#include "support/RunTest.h"

#include "engine/scene/Time.h"
#include "support/EngineTest.h"
#include "world/track/Track.h"
#include "world/track/TrackObject.h"

using namespace engine;

void RunTest::TearDown() { EXPECT_THAT(errors, testing::IsEmpty()); }

void RunTest::Boot(Ground ground) {
    Launch();
    WaitForMenu();
    Scene::Find("UI")->Destroy();
    Wait(1);
    // Errors from the launch and from removing the interface are dropped, so TearDown judges just
    // what comes later.
    errors.clear();
    if (ground == Ground::Tutorial) return;

    game().track->tutorial = false;
    Scene::Find("Track/Chunks")->SetActive(false);
    // The box is 2 high and centred at -1, so its top lies at height 0. It reaches from z -1000 to
    // 59000.
    EngineTest::Load("{tag: Ground, BoxCollider: {size: [80, 2, 60000], center: [0, -1, 29000]}}");
}

void RunTest::StartRun() {
    RunIntro();
    Do("step 1");
}

void RunTest::Run() {
    Boot();
    StartRun();
    Until([] { return !runner().IsStumbling(); });
}

void RunTest::QuitToMenu() {
    game().TriggerPause(true);
    Do("step 5");
    game().TriggerPause(false);
    game().StartTopMenu();
    Do("step 1");
}

void RunTest::Wear(Helmets::HelmType helmet) {
    player().setCurrentHelmet(helmet);
    Do("give helmet");
}

double RunTest::PeakOver(double seconds) {
    double peak = position().y;
    // The height is sampled once a frame. Until's patience applies here too, so `seconds` should
    // stay below 30.
    Until([&, end = Time::now() + seconds] {
        peak = std::max(peak, position().y);
        return Time::now() >= end;
    });
    return peak;
}

Node& RunTest::Put(const std::string& part, double ahead, int lane, double height) {
    Node& node = EngineTest::Load(fmt::format("{{use: {}}}", part));
    node.setName(part);
    // Lanes are 20 apart: lane -1 is at x -20.
    node.setPosition({20.0 * lane, height, position().z + ahead});
    for (const Ref<TrackObject>& hook : node.GetAllInChildren<TrackObject>()) hook->Activate();
    return node;
}

void RunTest::Crash() {
    // The runner's track index counts from 0 and Put's lanes from -1, so index 1 becomes lane 0.
    const Ref<Node> train = Put("train", 20, runner().TrackIndex() - 1);
    // The count is taken first, so hits from earlier in the run don't end the wait.
    const int hits = stats().trainHit();
    Until([hits] { return stats().trainHit() > hits; });
    train->Destroy();
}

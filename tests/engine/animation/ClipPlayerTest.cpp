/*
 * Plays one-second clips on two nodes and checks blending, queueing, layers and events through the
 * nodes' x. AddClip gives each clip a start and end value, so x shows how far a clip has run or
 * how much weight it has. Step advances by frames, of which 60 make a second. CueLog records the
 * clip events it receives, and the last test evaluates a KeyedCurve alone.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/scene/Type.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class CueLog final : public Component {
public:
    // Events name their receiver by text, so Cue has to be registered under that name to be heard.
    static void Describe(Type<CueLog>& type) { type.Message("Cue", &CueLog::Cue); }
    void Cue(double value) { heard.push_back(value); }

    std::vector<double> heard;
};
ENGINE_COMPONENT(CueLog);

class ClipPlayerTest : public EngineTest {
protected:
    /// A clip of one second that slides the nodes along x.
    ClipState& AddClip(const std::string& name, Wrap wrap, double from, double to,
                       const std::vector<std::string>& nodes = {"arm"}) {
        auto clip = std::make_shared<AnimationClip>(AnimationClip{name, 1, wrap});
        for (const std::string& node : nodes) {
            clip->channels.push_back(
                {node, AnimationClip::Property::Position, {0, 1}, {{from, 0, 0, 0}, {to, 0, 0, 0}}});
        }
        player->AddClip(clip);
        return *player->State(name);
    }

    static double X(const std::string& node = "arm") { return Scene::Find(node)->localPosition().x; }

    Ref<ClipPlayer> player = Load("{ClipPlayer: , children: [{name: arm}, {name: wing}]}").Get<ClipPlayer>();
};

TEST_F(ClipPlayerTest, EachWrapModeEndsInItsOwnWay) {
    for (const auto& [wrap, playing, x] :
         {std::tuple{Wrap::Once, false, 10}, {Wrap::Clamp, true, 10}, {Wrap::Loop, true, 5}}) {
        AddClip("clip", wrap, 0, 10);
        player->Play("clip");
        // 90 frames are 1.5 seconds. Once and Clamp both rest at the end value 10, but only Clamp
        // still counts as playing, and Loop has wrapped to 0.5, hence 5.
        Step(90);
        EXPECT_EQ(player->IsPlaying("clip"), playing);
        EXPECT_NEAR(X(), x, 1e-6);
    }
}

TEST_F(ClipPlayerTest, ARepeatedCrossFadeKeepsALoopsProgressAndStopsTheOthers) {
    AddClip("roll", Wrap::Clamp, 10, 10, {"arm", "wing"});
    const ClipState& run = AddClip("run", Wrap::Loop, 0, 0);
    player->Play("roll");
    for (int frame = 1; frame <= 30; ++frame) {
        player->CrossFade("run", 0.5);
        Step();
        // The fade of 0.5 seconds takes 30 frames, so x falls from 10 by a third each frame. If
        // every call restarted the fade, x would stay close to 10.
        EXPECT_NEAR(X(), 10 - frame / 3.0, 1e-6);
    }
    EXPECT_NEAR(run.time, 0.5, 1e-6);
    EXPECT_FALSE(player->IsPlaying("roll"));
    // run has no channel for the wing, so the wing returns to its rest position once roll has
    // stopped.
    EXPECT_EQ(X("wing"), 0);
}

TEST_F(ClipPlayerTest, AQueuedClipWaitsForTheEndAndIsClearedByAFade) {
    AddClip("land", Wrap::Once, 0, 10);
    AddClip("run", Wrap::Loop, 20, 20);
    AddClip("die", Wrap::Clamp, -1, -1);
    player->Play("land");
    player->CrossFadeQueued("run", 0.5);
    Step(59);
    EXPECT_TRUE(player->IsQueueWaitingOnOneShot());
    Step(16);
    // After 75 frames land has been over for 15, half of the 30-frame fade, so x is midway between
    // 10 and 20.
    EXPECT_NEAR(X(), 15, 1e-6);

    player->Play("land");
    player->CrossFadeQueued("run");
    player->CrossFade("die");
    Step(200);
    // If the fade to die had left the queue in place, run would have brought x to 20 by now.
    EXPECT_EQ(X(), -1);
}

TEST_F(ClipPlayerTest, AHigherLayerTakesItsWeightFirstUnderItsMixingNode) {
    AddClip("run", Wrap::Loop, 10, 10, {"arm", "wing"});
    ClipState& flap = AddClip("flap", Wrap::Loop, 20, 20, {"arm", "wing"});
    flap.layer = 3;
    flap.weight = 0.9;
    flap.enabled = true;
    flap.SetMixingNode(Scene::Find("wing"));
    player->Play("run");
    Step();
    EXPECT_NEAR(X("arm"), 10, 1e-6);
    // flap takes 0.9 of the weight and leaves 0.1 to the layer below: 20 * 0.9 + 10 * 0.1 = 19.
    // The arm lies outside the mixing node and stays at 10.
    EXPECT_NEAR(X("wing"), 19, 1e-6);
}

TEST_F(ClipPlayerTest, EventsFireOncePerCrossingEitherWayButNotWhileFadingOut) {
    const Ref<CueLog> log = Scene::Create("elsewhere").Add<CueLog>();
    ClipState& state = AddClip("warp", Wrap::Clamp, 0, 1);
    state.clip()->events = {{0, "Cue", 1}, {0.5, "Cue", 2}, {1, "Cue", 3}};
    AddClip("idle", Wrap::Loop, 0, 0);
    player->Play("warp");
    Step(100);
    // The clip moves back 0.03 seconds a frame, so it passes 0.5 between two frames instead of
    // landing on it.
    state.speed = -1.8;
    state.setNormalizedTime(1);
    Step(100);
    state.speed = 1;
    player->Play("warp");
    Step();
    player->CrossFade("idle", 2);
    // 100 frames fall within the fade of 120, so warp still runs past 0.5 and 1, but silently.
    Step(100);
    // The first run gives 1, 2, 3, the backward run 3, 2, 1, and the restart one more 1. Frames
    // spent clamped at an end add nothing.
    EXPECT_THAT(log->heard, testing::ElementsAre(1, 2, 3, 3, 2, 1, 1));
}

TEST(KeyedCurve, IsHermiteBetweenKeysAndClampedOutside) {
    KeyedCurve curve{{0, 0, 2, 2}, {1, 1, 0, 0}};
    // With a starting slope of 2 and a final slope of 0, the Hermite form reduces to 2t - t * t,
    // which is 0.4375 here.
    EXPECT_NEAR(curve.Evaluate(0.25), 2 * 0.25 - 0.25 * 0.25, 1e-12);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(2), 1);
    // A key already sits at time 1, so the new one is refused with -1.
    EXPECT_EQ(curve.AddKey({1, 5}), -1);
}

}  // namespace
}  // namespace engine

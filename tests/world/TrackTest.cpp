/*
 * Checks how a track draws chunks by distance, joins them end to end, retires them, and wakes or
 * hides what they hold. The track tests build a small track from YAML, ask it to lay chunks for
 * some position, and then compare the names of the laid chunks, their places and the messages
 * gathered in errors. The tests near the end look at the activation walk, the hold and the content
 * check without laying any chunks.
 */
#include "world/track/Track.h"

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "foundation/startup/GlobalInit.h"
#include "support/EngineTest.h"
#include "world/track/TrackObject.h"
#include "world/track/TrackPiece.h"
#include "world/variation/Randomizer.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class TrackTest : public EngineTest {
protected:
    /// A track with a landing chunk, a tutorial chunk and the given ones.
    void Build(const std::string& chunks) {
        GlobalInit::LoadTables();
        // The given chunks are joined to the end of the children list, so they must use its
        // two-space indent. Landing and Lesson have probability 0, which keeps them out of the
        // ordinary draw.
        track = Load(R"(
Track: {trackLeft: L, trackRight: R, jetpackLandingPiece: Landing, TurboHeadstartLandingPiece: [Landing, Landing],
        tutorialTrackPiece: Lesson}
children:
  - {name: L, position: [-20, 0, 0]}
  - {name: R, position: [20, 0, 0]}
  - {name: Landing, TrackPiece: {zSize: 100, probability: 0, zMaximumActive: true, zMaximum: -1}}
  - {name: Lesson, TrackPiece: {zSize: 900, probability: 0, isTutorial: true, CheckPoints: [{Z: 400}, {Z: 50}, {Z: 700}]}}
)" + chunks)
                    .Get<Track>();
        // With the flag off, Lesson stays out of the tests' expected names; a test that wants it
        // sets the flag again before laying.
        track->tutorial = false;
        track->Restart();
    }

    // The result of the search is dereferenced unchecked, so the name must exist somewhere under
    // the track.
    Node& Part(std::string_view name) { return *track->node().FindDescendant(name); }

    // Gives the names in laying order. A chunk that has been laid twice is listed twice.
    std::vector<std::string> Laid() const {
        std::vector<std::string> names;
        for (const Ref<TrackPiece>& piece : track->laidPieces()) names.push_back(piece->node().name());
        return names;
    }

    Ref<Track> track;
};

// The windows leave one choice at each joint: First at 0, Second at 600 and Late at 1200. Late
// ends at 4200, where it is itself still in play, and that leaves Last.
TEST_F(TrackTest, DrawsFromTheWindowAndRetiresOnlyWhatIsPastTheDistance) {
    Build(R"(
  - {name: Late, TrackPiece: {zSize: 3000, zMinimum: 1200}}
  - {name: First, TrackPiece: {zSize: 600, zMaximumActive: true, zMaximum: 1}}
  - {name: Second, TrackPiece: {zSize: 600, zMinimum: 1, zMaximumActive: true, zMaximum: 700}}
  - {name: Last, TrackPiece: {zSize: 600, zMinimum: 4000}})");
    track->LayTrackPieces(600);
    EXPECT_THAT(Laid(), ElementsAre("First", "Second", "Late"));
    EXPECT_EQ(Part("Late").position(), Vec3(0, 0, 1200));
    EXPECT_EQ(track->GetPosition(track->GetTrackX(2), 5), Vec3(20, 0, 5));

    // At 2600 First is kept although it ended at 600. Laying at 3501 drops it, and Second as well,
    // which ended at 1200.
    track->CleanupTrackPieces(2600);
    EXPECT_EQ(Laid().size(), 3U);
    track->LayTrackPieces(3501);
    EXPECT_THAT(Laid(), ElementsAre("Late", "Last"));
    EXPECT_FALSE(Part("First").activeInHierarchy());
}

// Only ends at 100, past its own maximum of 1, so nothing can be drawn there. Laying has to end
// quietly, neither looping nor reporting an error.
TEST_F(TrackTest, StopsLayingWhenTheWindowEmpties) {
    Build("  - {name: Only, TrackPiece: {zSize: 100, zMaximumActive: true, zMaximum: 1}}");
    track->LayTrackPieces(0);
    EXPECT_THAT(Laid(), ElementsAre("Only"));
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(TrackTest, AFlightThatRunsOutOfChunksLandsEarly) {
    Build(R"(
  - {name: Plain, TrackPiece: {zSize: 100}}
  - {name: Turbo, repeat: {count: 2}, TrackPiece: {zSize: 300, TurboHeadstart: 1}})");
    // The result is the distance from the given position to the landing chunk: two turbo chunks
    // fill 0 to 600, and 600 - (-50) = 650. They can't cover the 5000 asked for, hence the error
    // expected below.
    EXPECT_EQ(track->LayTurboHeadstartPieces(-50, 5000, 0), 650);
    EXPECT_THAT(Laid(), ElementsAre("Turbo", "Turbo", "Landing"));
    EXPECT_THAT(errors, ElementsAre("missing TrackChunks used in headstart mode"));

    track->LayJetpackPieces(0, 50000);
    EXPECT_EQ(Laid().back(), "LandingSpare") << "the first landing chunk is still in sight";
    // The message of the first flight is still in the list, so this looks for one entry and does
    // not compare the whole.
    EXPECT_THAT(errors, Contains(HasSubstr("Illegal TrackChunk used in jetpack mode. Index=0")));
}

TEST_F(TrackTest, AFlightSoonAfterAnotherLeavesWhatIsInSightWhereItLies) {
    // No distance is both above 1000000 and below 0, so ordinary laying can't draw the Jet chunks
    // and they turn up in flights alone.
    Build(R"(
  - {name: Plain, TrackPiece: {zSize: 100}}
  - {name: Jet$(i), repeat: {count: 4}, TrackPiece: {zSize: 300, zMinimum: 1000000, zMaximumActive: true, zMaximum: 0}})");
    EXPECT_EQ(track->LayJetpackPieces(0, 600), 600);
    EXPECT_THAT(Laid(), ElementsAre("Jet0", "Jet1", "Landing"));

    // Landed at 650: Jet1 ends 50 behind him, and Jet0 is out of sight.
    EXPECT_EQ(track->LayJetpackPieces(650, 900), 950);
    // The second flight goes on from 700, where Landing ends: Jet0 at 700, Jet2 at 1000, Jet3 at
    // 1300 and the spare at 1600, and 1600 - 650 = 950. Jet0 appears twice because it ended at 300
    // and was free to be laid again.
    EXPECT_THAT(Laid(), ElementsAre("Jet0", "Jet1", "Landing", "Jet0", "Jet2", "Jet3", "LandingSpare"));
    EXPECT_EQ(Part("Jet1").position().z, 300);
    EXPECT_EQ(Part("Landing").position().z, 600);
    EXPECT_EQ(Part("LandingSpare").position().z, 1600);

    // The track now ends at 1700. One chunk of 300 covers the 200 asked for, which puts the
    // landing 300 away.
    EXPECT_EQ(track->LayJetpackPieces(1700, 200), 300);
    EXPECT_EQ(Laid().back(), "Landing") << "the spare is in sight now, and the first is not";
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(TrackTest, AChunkLaidAgainIsNeverInPlayTwice) {
    Build("  - {name: Only, TrackPiece: {zSize: 400}, children: [{name: Hook, TrackObject: {}, repeat: {count: 5}}]}");
    int activations = 0;
    TrackObject& hook = *Part("Only").child(4).Get<TrackObject>();
    hook.OnActivate.Subscribe(this, [&] { ++activations; });
    // Going back to 0 here makes the counter show the activations since the last deactivation, so
    // waking a hook that is already awake would read 2.
    hook.OnDeactivate.Subscribe(this, [&] { activations = 0; });
    track->LayTrackPieces(0);
    Step(20);
    EXPECT_THAT(Laid(), ElementsAre("Only", "Only"));
    EXPECT_EQ(activations, 1);
    track->LayTrackPieces(200);
    Step(20);
    EXPECT_EQ(activations, 1);
}

TEST_F(TrackTest, HidesFlaggedObstaclesByTheirNearEdgeUntilTheNextLay) {
    // The flagged nodes hang below an unnamed node and not directly below the chunk, so hiding has
    // to search deeper than the first level.
    Build(R"(
  - name: Only
    TrackPiece: {zSize: 900}
    children:
      - children:
          - {name: Long, position: [20, 3, 300], FlagObject: {}, BoxCollider: {size: [1, 1, 200]}}
          - {name: Far, position: [0, 0, 300], FlagObject: {}}
          - {name: Floor, layer: Ground, FlagObject: {}}
          - {name: Unflagged})");
    track->LayTrackPieces(0);
    track->LayEmptyPieces(0, 250);
    // The second call overlaps the first. Long must neither sink further nor lose its first
    // height, which the return to y 3 below confirms.
    track->LayEmptyPieces(10, 250);
    // Long is centred at 300 with a box 200 long, so its near edge is 300 - 100 = 200, within the
    // 250. Far has no box and counts from 300, and Floor is spared by its layer.
    EXPECT_EQ(Part("Long").localPosition(), Vec3(20, -1000, 300));
    for (const char* kept : {"Far", "Floor", "Unflagged"}) EXPECT_EQ(Part(kept).localPosition().y, 0) << kept;

    track->Restart();
    track->LayTrackPieces(0);
    EXPECT_EQ(Part("Long").localPosition(), Vec3(20, 3, 300));
}

TEST_F(TrackTest, TheTutorialComesFirstAndKnowsItsCheckpoints) {
    Build("  - {name: Plain, TrackPiece: {zSize: 900}}");
    EXPECT_EQ(track->GetLastCheckPoint(500), 0);
    EXPECT_THAT(errors, ElementsAre("No checkpoints in track"));

    track->tutorial = true;
    track->LayTrackPieces(300);
    EXPECT_THAT(Laid(), ElementsAre("Lesson", "Plain"));
    // The content lists the checkpoints as 400, 50, 700, so their written order must not matter. A
    // position before the first one still gives 50, and a checkpoint counts from its exact
    // position on.
    for (const auto& [z, checkpoint] : {std::pair{0, 50}, {399, 50}, {400, 400}, {890, 700}}) {
        EXPECT_EQ(track->GetLastCheckPoint(z), checkpoint) << z;
    }
}

TEST_F(TrackTest, TheWalkActivatesFourNodesAFrameWithTheGroundFirst) {
    // Thing0 to Thing5 stand at z 10 down to 5, so walking from near to far reverses the list.
    // Floor is the farthest and still has to come first.
    Node& root = Load(R"(
children:
  - {name: Thing$(i), active: false, position: [0, 0, $(10 - i)], repeat: {count: 6}}
  - {name: Floor, active: false, layer: Ground, position: [0, 0, 99]})");
    const auto active = [&root] {
        std::string flags;
        for (const Ref<Node>& child : root.children()) flags += child->activeSelf() ? '1' : '0';
        return flags;
    };
    const Routine walk = Track::PerformRecursiveRandomizer(root, true);
    walk.Step();
    // The first step wakes Floor, Thing5 and Thing4, with the root as the fourth node. The second
    // wakes the other four, and the third only reports the end.
    EXPECT_EQ(active(), "0000111");
    EXPECT_TRUE(walk.Step());
    EXPECT_EQ(active(), "1111111");
    EXPECT_FALSE(walk.Step());
}

TEST_F(TrackTest, AHoldKeepsItsChoiceForAWholeDistrict) {
    Node& hold =
        Load("{RandomizerHold: {children: [A, B, C, D]}, children: [{name: A}, {name: B}, {name: C}, {name: D}]}");
    // The choice changes at 3000, not at 2999. Just behind the start it is the last child, and at
    // 15000 no child is visited.
    for (const auto& [z, expected] : {std::pair{0, "A"}, {2999, "A"}, {3000, "B"}, {-10, "D"}, {15000, ""}}) {
        hold.setPosition(kForward * static_cast<double>(z));
        Randomizer::Nodes visits;
        hold.Get<Randomizer>()->PerformRandomizer(visits);
        EXPECT_EQ(visits.empty() ? "" : visits[0]->name(), expected) << z;
    }
}

TEST_F(TrackTest, TheBakeRefusesAGapAndAFlightWithoutChunks) {
    const auto complaint = [this](const std::string& chunks) -> std::string {
        Restart();
        Build(chunks);
        try {
            static_cast<const Component&>(*track).CheckContent();
        } catch (const std::exception& refusal) {
            return refusal.what();
        }
        // An empty answer means that the content was accepted, which fails the HasSubstr checks
        // below.
        return "";
    };
    // No window covers the stretch between 5000 and 5500, so the complaint names the place where
    // the gap opens.
    EXPECT_THAT(complaint(R"(
  - {repeat: {count: 9}, TrackPiece: {zSize: 600, zMaximumActive: true, zMaximum: 5000}}
  - {repeat: {count: 9}, TrackPiece: {zSize: 600, zMinimum: 5500}})"),
                HasSubstr("too few chunks can be drawn at z 5000"));
    // These chunks fit at every distance, so the ordinary draw has enough and the complaint left
    // is the one about flights.
    EXPECT_THAT(complaint("  - {repeat: {count: 9}, TrackPiece: {zSize: 600}}"), HasSubstr("the chunks for flypack"));
}

}  // namespace

/*
 * Moves a character controller over floors, ramps and walls and checks where it ends up and which
 * triggers its child colliders report. Build loads the shared world plus the extra nodes of a
 * test, then settles the runner for one frame. Run moves and steps frame by frame, since contacts
 * are delivered by the step. The child colliders log what they enter and leave, and Heard empties
 * that log as it reads it.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CharacterController.h"
#include "engine/scene/Type.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Matches the z position of the world that Build loads.
constexpr double kFarAway = 500000;

class ContactLog final : public Component {
public:
    std::string heard;

private:
    void TriggerEntered(Collider& other) override { heard += "+" + other.node().name() + " "; }
    void TriggerExited(Collider& other) override { heard += "-" + other.node().name() + " "; }
};
ENGINE_COMPONENT(ContactLog);

/// A runner on a floor of two slabs, all of it far from the origin.
class PhysicsTest : public EngineTest {
protected:
    // The text is appended to the list of children, so it must be indented like the entries above
    // it. The slabs have their top at y = 0 and meet at z = 300.
    void Build(const std::string& things) {
        world = Load(R"(
position: [0, 0, 500000]
children:
  - {name: floor, BoxCollider: {size: [60, 10, 600], center: [0, -5, 0]}}
  - {name: floor, BoxCollider: {size: [60, 10, 600], center: [0, -5, 600]}}
  - name: runner
    CharacterController: {radius: 1.5, height: 12, center: [0, 6, 0]}
    children:
      - {name: body, CapsuleCollider: {radius: 2, height: 10, center: [0, 7, 0.5], trigger: true}, ContactLog: }
      - {name: zone, BoxCollider: {size: [100, 20, 4], center: [0, 12, 0], trigger: true}, ContactLog: }
)" + things);
        runner = world->GetInChildren<CharacterController>();
        Run(1, 0);
    }

    /// Tells whether the runner was grounded throughout.
    bool Run(int frames, double stride) {
        bool alwaysGrounded = true;
        for (int i = 0; i < frames; ++i) {
            // The small drop in each move presses the runner onto the ground.
            runner->Move({0, -0.056, stride});
            alwaysGrounded &= runner->isGrounded();
            Step();
        }
        return alwaysGrounded;
    }

    Vec3 position() const { return runner->node().localPosition(); }
    // Taking the log clears it, so a later call returns just what happened since.
    std::string Heard(const std::string& by) { return std::exchange(Scene::Find(by)->Get<ContactLog>()->heard, {}); }

    Ref<Node> world;
    Ref<CharacterController> runner;
};

TEST_F(PhysicsTest, StaysGroundedOverSeamsAndUpRampsWithoutLosingGround) {
    Build(R"(
  - {position: [0, 0, 400], rotation: [-30, 0, 0], BoxCollider: {size: [17, 2, 58], center: [0, -1, 29]}}
  - {name: roof, BoxCollider: {size: [17, 29, 200], center: [0, 14.5, 550.2]}})");
    // 100 * 3.7 = 370 crosses the seam at 300 and stops short of the ramp at 400.
    EXPECT_TRUE(Run(100, 3.7));
    EXPECT_THAT(position().y, testing::AllOf(testing::Ge(0), testing::Lt(1)));
    EXPECT_TRUE(Run(50, 3.7));
    // 150 * 3.7 = 555, so climbing has cost no forward distance. The ramp rises 58 * sin 30° = 29,
    // the height of the roof.
    EXPECT_NEAR(position().z, 555, 1e-3);
    EXPECT_NEAR(position().y, 29, 0.1);

    runner->Move(kZero);
    EXPECT_TRUE(runner->isGrounded());
    EXPECT_EQ(Physics::RayDown(runner->node().position())->collider->node().name(), "roof");
    // Another 111 leads to 666, past the end of the roof at 650.2.
    EXPECT_FALSE(Run(30, 3.7));
}

TEST_F(PhysicsTest, SlidesAlongAWallThatItsBodyTouches) {
    Build("  - {name: wall, BoxCollider: {size: [40, 30, 0.5], center: [0, 15, 50]}}");
    runner->Move({5, -250, 70});
    Step();
    EXPECT_NEAR(position().x, 5, 1e-3);
    // The wall's face is at 49.75; taking off the radius of 1.5 and a gap of 0.05 leaves 48.2. The
    // body reaches 2.5 ahead of the runner and so overlaps the wall.
    EXPECT_NEAR(position().z, 48.2, 0.01);
    EXPECT_TRUE(runner->isGrounded());
    EXPECT_EQ(Heard("body"), "+wall ");
}

TEST_F(PhysicsTest, ComesUpFromInsideTheFloor) {
    Build("");
    // The second depth is greater than the capsule's radius of 1.5.
    for (const double depth : {0.5, 3.0}) {
        runner->node().setLocalPosition({0, -depth, 0});
        EXPECT_TRUE(Run(1, 2));
        EXPECT_NEAR(position().y, 0.05, 0.01);
    }
}

TEST_F(PhysicsTest, MissesNothingAtSpeedAndDeliversInTravelOrder) {
    Build(R"(
  - {name: b, position: [0, 6, 44], CapsuleCollider: {radius: 0.2, trigger: true}}
  - {name: a, position: [0, 6, 40], BoxCollider: {size: [5, 5, 0.1], trigger: true}}
  - {name: aside, position: [20, 6, 42], rotation: [0, 45, 0], BoxCollider: {trigger: true}})");
    // One frame covers 16.7 units, from 33.3 to 50, so the body overlaps neither a nor b at the
    // end of any frame. Listing b before a shows that the order comes from the path.
    Run(5, 1000.0 / 60);
    EXPECT_THAT(Heard("body"), testing::AnyOf("+a +b -b -a ", "+a +b -a -b "));
    EXPECT_THAT(Heard("zone"), testing::StartsWith("+a +aside +b "));
}

TEST_F(PhysicsTest, TeleportsRaiseExitsButDisablingDoesNot) {
    Build(R"(
  - {name: here, BoxCollider: {size: 20, trigger: true}}
  - {name: between, position: [0, 0, 100], BoxCollider: {size: 20, trigger: true}})");
    const Ref<Node> here = Scene::Find("here");
    here->Get<BoxCollider>()->setSize(Vec3{30});
    Step();
    EXPECT_EQ(Heard("body"), "+here ");

    // Switching off and on between steps forgets the contact silently, so the next step reports a
    // fresh entry.
    here->SetActive(false);
    here->SetActive(true);
    Step();
    EXPECT_EQ(Heard("body"), "+here ");

    // Setting the position is no sweep: the trigger at 100 on the way hears nothing.
    runner->node().setLocalPosition({0, 0, 300});
    Step();
    EXPECT_EQ(Heard("body"), "-here ");

    here->setLocalPosition({0, 0, 300});
    // The bounds follow the node at once, before the next step.
    EXPECT_EQ(here->Get<Collider>()->bounds().center().z, kFarAway + 300);
    Step();
    EXPECT_EQ(Heard("body"), "+here ");
}

}  // namespace
}  // namespace engine

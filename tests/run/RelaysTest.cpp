/*
 * Loads small scenes to check the run's relays: a queue that switches colliders, a trigger that
 * logs its visitors, and a follower.
 */
#include "engine/physics/Collider.h"
#include "run/relays/ColliderQueues.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using RelaysTest = EngineTest;

TEST_F(RelaysTest, ARequestIntoAnEmptyQueueIsServedAtOnce) {
    const Node& node = Load("{ColliderQueues: {}, BoxCollider: {}}");
    ColliderQueues& queues = *node.Get<ColliderQueues>();
    const Ref<Collider> collider = node.Get<Collider>();
    queues.Deactivate(collider);
    EXPECT_FALSE(collider->enabled());
    // Requests for a collider that is already enabled are served and counted too, hence 12.
    for (int request = 0; request < 12; ++request) queues.Activate(collider);
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(queues.activated(), 12);
}

TEST_F(RelaysTest, ALoggingTriggerNamesWhatEntersAndAFollowerKeepsItsOwnDepth) {
    const Node& scene = Load(R"(
children:
  - {name: Gate, position: [20, 5, 0], OnTrigger: {}, BoxCollider: {size: 4, trigger: true}}
  - {name: Visitor, position: [0, 0, 1], GuardSwitchLane: {character: Gate}, CharacterController: {radius: 1, height: 2}}
)");
    Step(2);
    // The visitor takes x and y from the gate but keeps its own z of 1, which still puts it inside
    // the trigger.
    EXPECT_EQ(scene.Find("Visitor")->position(), Vec3(20, 5, 1));
    EXPECT_THAT(logged, testing::ElementsAre("Gate __Visitor"));
}

}  // namespace

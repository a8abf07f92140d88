/*
 * Checks how a scene runs hooks, destruction, routines, delayed calls, clones, messages and
 * placement. Witness adds a word to one shared trace at its hooks, and tests step the engine and
 * compare that trace with the expected text. Taking the trace empties it, so an expectation covers
 * what happened since the last take, and notes left by a test's own setup have to be dropped
 * first.
 */
#include "engine/scene/Type.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

ClassWide<std::string> trace;

std::string TakeTrace() { return std::exchange(*trace, {}); }

class Witness : public Component {
public:
    struct Link {
        static void Describe(Type<Link>& type) { type.Field("to", &Link::to).Field("weight", &Link::weight); }
        Ref<Witness> to;
        double weight = 1;
    };

    static void Describe(Type<Witness>& type) {
        type.Field("links", &Witness::links).Field("onRing", &Witness::onRing).Message("Ring", &Witness::Ring);
    }
    void Ring(int times) { Note("ring" + std::to_string(times)); }
    void Note(const std::string& what) { *trace += node().name() + "." + what + " "; }

    std::vector<Link> links;
    Bindings onRing;
    std::function<void()> onStep;

private:
    void Created() override { Note("created"); }
    void Enabled() override { Note("on"); }
    void Started() override { Note("started"); }
    void Disabled() override { Note("off"); }
    void Destroyed() override { Note("destroyed"); }
    void AppPaused(bool) override { Note("paused"); }
    void AppQuitting() override { Note("quit"); }
    void Step() override {
        if (onStep) onStep();
    }
};
ENGINE_COMPONENT(Witness);

class EarlyWitness final : public Witness {
public:
    // Order -1 puts this type ahead of a plain Witness: "b" is made after "a", yet its hooks come
    // first.
    static void Describe(Type<EarlyWitness>& type) { type.Base<Witness>().Order(-1); }
};
ENGINE_COMPONENT(EarlyWitness);

class SceneTest : public EngineTest {
protected:
    static Ref<Witness> Make(const std::string& name, Ref<Node> parent = {}) {
        const Ref<Witness> witness = Scene::Create(name, parent).Add<Witness>();
        TakeTrace();
        return witness;
    }
};

TEST_F(SceneTest, HooksRunInOrderAndOnlyWhileActive) {
    Node& top = Scene::Create("top");
    top.SetActive(false);
    const Ref<Witness> late = Make("a", top);
    const Ref<Witness> early = Scene::Create("b", top).Add<EarlyWitness>();
    for (Ref<Witness> witness : {late, early}) witness->onStep = [witness] { witness->Note("step"); };
    Step();
    EXPECT_EQ(TakeTrace(), "");

    top.SetActive(true);
    top.SetActive(true);
    Step();
    // Nothing ran under the inactive parent, not even the created hook. Activation creates and
    // enables one component before the next, the second SetActive(true) adds nothing, and the step
    // starts both before either steps.
    EXPECT_EQ(TakeTrace(), "b.created b.on a.created a.on b.started a.started b.step a.step ");

    early->SetEnabled(false);
    late->SetEnabled(false);
    late->SetEnabled(true);
    Step();
    EXPECT_EQ(TakeTrace(), "b.off a.off a.on a.step ");
}

TEST_F(SceneTest, DestructionEmptiesReferencesAtOnceAndAThrowingHookIsOnlyLogged) {
    const Ref<Witness> doomed = Make("doomed");
    const Ref<Witness> child = Make("child", doomed->node());
    const Ref<Witness> other = Make("other");
    Step();
    TakeTrace();
    doomed->onStep = [doomed] {
        // Destroying empties `doomed` at once, so a plain reference is taken first; the object has
        // to outlast the hook that is running. The last line goes through the emptied reference,
        // which throws and ends this hook, while `other` still steps.
        Witness& self = *doomed;
        self.node().Destroy();
        self.node().Destroy();
        self.Note("ran on");
        doomed->Note("unreachable");
    };
    other->onStep = [other] { other->Note("step"); };
    Step();
    EXPECT_EQ(TakeTrace(), "doomed.off doomed.destroyed child.off child.destroyed doomed.ran on other.step ");
    EXPECT_FALSE(child);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("empty reference")));
    EXPECT_EQ(Scene::CountNodes(), 1);
}

// Waits after its last number too: with 2 steps it notes 0 at once, 1 in the next frame, and
// returns to its caller in the frame after.
Routine Count(Ref<Witness> witness, int steps) {
    for (int i = 0; i < steps; ++i) {
        witness->Note(std::to_string(i));
        co_await NextFrame{};
    }
}

Routine WaitEveryWay(Ref<Witness> witness) {
    co_await Count(witness, 2);
    co_await EndOfFrame{};
    witness->Note("end");
    co_await RealSeconds{0.5};
    witness->Note("real");
    co_await Seconds{0.5};
    witness->Note("game");
}

TEST_F(SceneTest, OnlyGameTimeWaitsStopAtTimeScaleZero) {
    const Ref<Witness> witness = Make("w");
    Step();
    TakeTrace();
    Time::setScale(0);
    witness->StartRoutine(WaitEveryWay(witness));
    EXPECT_EQ(TakeTrace(), "w.0 ");
    Step(2);
    EXPECT_EQ(TakeTrace(), "w.1 w.end ");
    Step(200);
    EXPECT_EQ(TakeTrace(), "w.real ");
    Time::setScale(1);
    // The game wait made no progress during the 200 steps at scale 0. It takes 30 steps in all,
    // half a second at 1/60 each, so 29 must show nothing.
    Step(29);
    EXPECT_EQ(TakeTrace(), "");
    Step();
    EXPECT_EQ(TakeTrace(), "w.game ");
}

// `end` may stop this very routine, whose frame has to last until the next wait. The long text
// would expose a freed frame, and `self` is taken beforehand because destruction empties
// `witness`.
Routine EndItself(Ref<Witness> witness, std::function<void()> end) {
    co_await NextFrame{};
    Witness& self = *witness;
    const std::string local = "a text long enough to live on the heap";
    end();
    self.Note(local.substr(0, 6));
    co_await NextFrame{};
    self.Note("too far");
}

TEST_F(SceneTest, ARoutineThatEndsItselfRunsOnToItsNextWait) {
    using End = void (*)(Witness&);
    for (End end :
         std::initializer_list<End>{[](Witness& w) { w.StopAllRoutines(); }, [](Witness& w) { w.StopRoutine("named"); },
                                    [](Witness& w) { w.node().SetActive(false), w.node().SetActive(true); },
                                    [](Witness& w) { w.node().Destroy(); }}) {
        const Ref<Witness> witness = Make("w");
        witness->StartRoutine("named", EndItself(witness, [=] { end(*witness); }));
        Step(3);
        EXPECT_THAT(TakeTrace(), testing::EndsWith("w.a text "));
    }
}

TEST_F(SceneTest, ARoutineSteppedByHandMayReplaceItself) {
    const Ref<Witness> witness = Make("w");
    Routine current;
    // Calling a routine runs none of it, so "a text" precedes "w.0". The first step reaches the
    // first wait, the second replaces the routine from inside itself, and the third begins the new
    // one.
    current = EndItself(witness, [&] { current = Count(witness, 1); });
    for (int i = 0; i < 4; ++i) current.Step();
    EXPECT_EQ(TakeTrace(), "w.a text w.0 ");
}

TEST_F(SceneTest, DelayedCallsOutlastDeactivationUntilCancelled) {
    const Ref<Witness> witness = Make("w");
    int once = 0;
    int repeated = 0;
    // A call is no longer pending while it runs, or `once` would be 100. The 60 steps last one
    // second, so the repeated call comes at 0.25, 0.5, 0.75 and 1.
    witness->CallAfter("once", 0.5, [&] { once += witness->IsCallPending("once") ? 100 : 1; });
    witness->CallEvery("repeated", 0.25, 0.25, [&] { ++repeated; });
    witness->node().SetActive(false);
    Step(60);
    witness->CancelCall("repeated");
    Step(60);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 4);
}

TEST_F(SceneTest, AClonePointsIntoItselfButKeepsOutsideReferences) {
    const Ref<Witness> outside = Make("outside");
    const Ref<Witness> original = Make("original");
    const Ref<Witness> part = Make("part", original->node());
    // `part` lies inside the copied tree and `outside` does not, so the copy must point to its own
    // part and to the same outsider.
    original->links = {{part, 2}, {outside, 3}};
    part->onRing = {{original->node(), "Ring", 4}};

    Node& clone = Scene::Clone(original->node());
    const Ref<Witness> copy = clone.Get<Witness>();
    EXPECT_EQ(copy->links[0].to, clone.child(0).Get<Witness>());
    EXPECT_EQ(copy->links[1].to, outside);
    EXPECT_EQ(copy->links[1].weight, 3);
    TakeTrace();
    CallAll(copy->links[0].to->onRing);
    EXPECT_EQ(TakeTrace(), "original(Clone).ring4 ");
}

TEST_F(SceneTest, MessagesSkipInactiveNodes) {
    const Ref<Witness> top = Make("top");
    Make("hidden", top->node())->node().SetActive(false);
    const Ref<Witness> shown = Make("shown", top->node());
    top->node().Broadcast("Ring", 1);
    shown->node().SendUpwards("Ring", "2");
    EXPECT_FALSE(top->node().Send("Unknown"));
    EXPECT_EQ(TakeTrace(), "top.ring1 shown.ring1 shown.ring2 top.ring2 ");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementFarFromTheOrigin) {
    Node& parent = Scene::Create("parent");
    parent.setLocalPosition({5, 0, 500000});
    parent.setLocalEuler({10, 90, 0});
    parent.setLocalScale({2, 2, 2});
    Node& node = Scene::Create("node");
    // Near 500000 a float moves in steps of 1/32, so the .001 needs doubles.
    node.setPosition({1, 2, 500003.001});
    node.SetParent(parent);
    EXPECT_LT(glm::distance(node.ToWorld(kForward), Vec3{1, 2, 500004.001}), 1e-6);

    parent.setLocalScale(kZero);
    node.setPosition(kZero);
    EXPECT_EQ(node.position(), parent.position());
}

TEST_F(SceneTest, QuittingPausesFirst) {
    // Disabled before its first step, so "started" is not noted, yet both quitting hooks arrive.
    Make("w")->SetEnabled(false);
    TakeTrace();
    App::RequestQuit();
    Step();
    EXPECT_EQ(TakeTrace(), "w.paused w.quit ");
}

}  // namespace
}  // namespace engine

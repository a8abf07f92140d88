/*
 * Checks the core helpers: events, weak references, enum names, class-wide state, rotations and
 * JSON. The event and reference tests share one listener type, whose log shows who was called, in
 * what order and with which value.
 */
#include <gmock/gmock.h>

#include "engine/core/ClassWide.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

struct Listener : Object {
    std::string heard;
    void First(int n) { heard += "a" + std::to_string(n); }
    void Second(int n) { heard += "b" + std::to_string(n); }
};

TEST(Event, RaisesOverASnapshotInOrderAndAllowsReentry) {
    Event<int> event;
    Listener listener;
    event.Subscribe(&listener, &Listener::First);
    event.Subscribe(&listener, [&](int n) {
        // The outer raise works on its snapshot, so Second still hears 1. The nested raise takes a
        // new snapshot without Second, hence no "b2".
        event.Unsubscribe(&listener, &Listener::Second);
        if (n == 1) event.Raise(2);
    });
    event.Subscribe(&listener, &Listener::Second);
    event.Raise(1);
    EXPECT_EQ(listener.heard, "a1a2b1");
}

TEST(Event, UnsubscribesOneDuplicateAtATimeAndDropsTheDead) {
    Event<int> event;
    auto listener = std::make_unique<Listener>();
    event.Subscribe(listener.get(), &Listener::First);
    event.Subscribe(listener.get(), &Listener::First);
    // Second was never subscribed, so this must leave both entries of First in place.
    event.Unsubscribe(listener.get(), &Listener::Second);
    event.Unsubscribe(listener.get(), &Listener::First);
    event.Raise(7);
    EXPECT_EQ(listener->heard, "a7");

    listener.reset();
    EXPECT_TRUE(event.empty());
    event.Raise(8);
}

TEST(Ref, StaysEmptyWhenItsSlotIsUsedAgain) {
    auto first = std::make_unique<Listener>();
    const Ref<Listener> ref = *first;
    first.reset();
    // A new object may take over the freed slot, and the old reference must not come alive with
    // it.
    const Listener second;
    EXPECT_FALSE(ref);
    EXPECT_ANY_THROW(ref->First(1));
}

// Stop = 4 leaves a gap at 1 to 3, and the trailing underscore of NULL_ is dropped from its name.
ENGINE_ENUM(Signal, NULL_, Stop = 4, Go);

TEST(Enum, KnowsItsNamesBothWays) {
    EXPECT_EQ(NameOf(Signal::NULL_), "NULL");
    EXPECT_EQ(NameOf(Signal::Go), "Go");
    EXPECT_EQ(NameOf(static_cast<Signal>(1)), "");
    EXPECT_EQ(ParseEnum<Signal>("stop"), std::nullopt);
    EXPECT_EQ(ParseEnum<Signal>("stop", Case::Ignored), Signal::Stop);
    EXPECT_THAT(MembersOf<Signal>(), testing::ElementsAre(Signal::NULL_, Signal::Stop, Signal::Go));
}

TEST(ClassWide, StartsAfresh) {
    static ClassWide<int> count{3};
    count = 9;
    const Ref<Listener> first = ProcessInstance<Listener>();
    ResetClassWideState();
    EXPECT_EQ(*count, 3);
    EXPECT_FALSE(first);
}

TEST(Math, EulerAnglesReadBackAndTurnTheRightWay) {
    // Angles read back within a full turn, so -30 returns as 330.
    EXPECT_LT(glm::distance(ToEuler(FromEuler({21.5, -30, 10})), Vec3{21.5, 330, 10}), 1e-9);
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-9);
    // A positive x angle looks down.
    EXPECT_NEAR(ToEuler(LookRotation({0, -1, 1})).x, 45, 1e-9);
}

TEST(Json, RefusesMalformedAndBottomlessTexts) {
    EXPECT_FALSE(ParseJson("{\"a\":"));
    // Nesting this deep has to be refused before recursion can exhaust the stack.
    EXPECT_FALSE(ParseJson(std::string(100000, '[') + std::string(100000, ']')));
    // Keys keep their written order, and 2.0 stays a fraction instead of becoming 2.
    EXPECT_EQ(ToJsonText(*ParseJson(R"({"b": 1, "a": 2.0})")), R"({"b":1,"a":2.0})");
}

}  // namespace
}  // namespace engine

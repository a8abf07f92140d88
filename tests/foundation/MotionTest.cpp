/*
 * Checks smoothers, curves, shape functions, the real-time clock and components that follow a
 * node. Where time matters, a test takes steps by hand and then compares values, so the machine's
 * speed has no say; a smoother also has to be updated after each step.
 */
#include "engine/scene/Time.h"
#include "foundation/motion/CalcCircularPoint.h"
#include "foundation/motion/CurvePoint.h"
#include "foundation/motion/SmoothDamp.h"
#include "foundation/motion/pMath.h"
#include "foundation/utility/RealTimeTracker.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using MotionTest = EngineTest;

MATCHER_P(IsAt, place, "") { return glm::distance(arg, place) < 1e-5; }

TEST_F(MotionTest, ASmootherClosesInWithoutOvershootAndSitsOutAPause) {
    SmoothDampFloat smoother(5, 0.3);
    smoother.SetTarget(10);
    const auto follow = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const double before = smoother.Value();
            Step();
            smoother.Update();
            // A frame must come no lower than the one before and may not pass 10. A failure leaves
            // just this lambda, which returns nothing, as ASSERT requires.
            ASSERT_THAT(smoother.Value(), testing::AllOf(testing::Ge(before), testing::Le(10)));
        }
    };
    follow(5);
    Time::setScale(0);
    const double paused = smoother.Value();
    follow(5);
    EXPECT_DOUBLE_EQ(smoother.Value(), paused);
    Time::setScale(1);
    follow(120);
    EXPECT_NEAR(smoother.Value(), 10, 0.01);
}

TEST_F(MotionTest, AnAxisWhoseStepIsNoNumberStaysWhereItWas) {
    SmoothDampVector3 smoother({1, 1, 1}, 0.3);
    smoother.SetTarget({NAN, 2, 1});
    Step();
    smoother.Update();
    // A NaN equals nothing, so this fails if the target's NaN gets through.
    EXPECT_EQ(smoother.Value().x, 1);
    EXPECT_GT(smoother.Value().y, 1);
}

TEST_F(MotionTest, ACurveRunsThroughItsPointsAlongTheirHandlesAndHoldsItsEnds) {
    const Node& points = Load(R"(
        CurveParent: {}
        children:
          - CurvePoint: {t: 0, smoothTangents: false, customOut: Handle, weight: 2}
            children: [{name: Handle, position: [0, 4, 0], CurvePointTangent: {}}]
          - {position: [10, 0, 0], CurvePoint: {t: 1, smoothTangents: false}})");
    const Curve curve = CurvePoint::CreateCurve(points, {0, 0, 7});
    EXPECT_THAT(curve.Evaluate(-1), IsAt(Vec3(0, 0, 7)));
    // The handle (0, 4, 0) times weight 2 is a tangent of (0, 8, 0), which counts for 1/8 at the
    // middle of a cubic Hermite curve: y = 1. The offset adds the 7.
    EXPECT_THAT(curve.Evaluate(0.5), IsAt(Vec3(5, 1, 7)));
    EXPECT_THAT(curve.Evaluate(2), IsAt(Vec3(10, 0, 7)));
}

TEST_F(MotionTest, ShapesHoldOutsideTheirRanges) {
    EXPECT_THAT((std::vector{pMath::Bell(-1), pMath::Bell(0.5), pMath::Square(0.49), pMath::Square(-0.25),
                             pMath::Lerp(2, 4, 9, 10, 20)}),
                testing::ElementsAre(0, 1, 0, 1, 20));
    // Index 3 of 4 points is three quarters of the way round, at the radius of 2.
    EXPECT_THAT(CalcCircularPoint(4, CalcCircularPoint::Axis::Y, 2).CalcCenterOffset(3), IsAt(Vec3(0, 0, -2)));
}

TEST_F(MotionTest, TheRealTimeClockStartsAtRestAndIgnoresAPause) {
    Time::setScale(0);
    EXPECT_EQ(RealTimeTracker::deltaTime(), 0);
    Step(2);
    EXPECT_NEAR(RealTimeTracker::deltaTime(), Time::kStep, 1e-9);
}

TEST_F(MotionTest, FollowersKeepUpAndThoseLeftUnsetComplainOnce) {
    Load(R"(
        children:
          - {name: Leader, position: [1, 2, 3]}
          - {name: Copy, CopyTransform: {transformToCopy: Leader}}
          - {name: Level, position: 9, SyncPositionHelper: {fromObject: Leader, toObject: Level}}
          - {CopyTransform: {}, SyncPositionHelper: {}, MoveGameObject: {}})");
    Step(3);
    EXPECT_EQ(Scene::Find("Copy")->position(), Vec3(1, 2, 3));
    // Only x comes from Leader; a position of 9 fills all three axes.
    EXPECT_EQ(Scene::Find("Level")->position(), Vec3(1, 9, 9));
    // Three unset components over three steps would give nine errors if they complained at each
    // step.
    EXPECT_EQ(errors.size(), 3);
}

}  // namespace

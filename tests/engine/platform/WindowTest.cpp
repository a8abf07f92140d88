#include "engine/platform/Window.h"

#include <gmock/gmock.h>

#include "engine/platform/FramePacer.h"

using namespace engine;
using testing::FieldsAre;

TEST(Window, ThePictureStaysUprightAndCentred) {
    EXPECT_THAT(Letterbox(1920, 1080), FieldsAre(656, 0, 608, 1080));
    EXPECT_THAT(Letterbox(1080, 2400), FieldsAre(0, 240, 1080, 1920));
    EXPECT_THAT(Letterbox(0, 0), FieldsAre(0, 0, 1, 1));
}

TEST(FramePacer, KeepsSixtyStepsASecondAtAnyRefreshRate) {
    for (const int rate : {20, 50, 75, 144}) {
        FramePacer pacer;
        int steps = 0;
        for (int frame = 0; frame < rate * 10; ++frame) steps += pacer.StepsDue(1.0 / rate);
        EXPECT_NEAR(steps, 600, 1) << rate;
    }
}

TEST(FramePacer, StepsOnceAFrameOnAWaveringDisplayAndForgivesAStall) {
    FramePacer pacer;
    EXPECT_EQ(pacer.StepsDue(30), 4);
    for (int frame = 0; frame < 5000; ++frame) ASSERT_EQ(pacer.StepsDue(1 / 59.94 + (frame % 2 ? 3e-4 : -3e-4)), 1);
}

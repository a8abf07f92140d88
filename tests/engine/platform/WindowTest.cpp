/*
 * Checks the picture's place in the window, the data folder's fallback and the pacing of fixed
 * steps against display frames.
 */
#include "engine/platform/Window.h"

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/platform/FramePacer.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::FieldsAre;

TEST(Window, ThePictureStaysUprightAndCentred) {
    // The picture is 9:16: a height of 1080 gives a width of 607.5, rounded to 608, and (1920 -
    // 608) / 2 = 656 on either side.
    EXPECT_THAT(Letterbox(1920, 1080), FieldsAre(656, 0, 608, 1080));
    EXPECT_THAT(Letterbox(1080, 2400), FieldsAre(0, 240, 1080, 1920));
    EXPECT_THAT(Letterbox(0, 0), FieldsAre(0, 0, 1, 1));
}

using DataFolderTest = EngineTest;

TEST_F(DataFolderTest, OneThatCannotBeMadeIsLoggedAndStopsNothing) {
    const std::string file = data.path() + "/file";
    WriteFile(file, "");
    // A plain file stands where the parent folder should be, so creating the folder fails.
    setenv("XDG_DATA_HOME", file.c_str(), /*overwrite=*/1);
    const std::string folder = Window::DataFolder("Game");
    unsetenv("XDG_DATA_HOME");
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("progress will not be saved")));
    EXPECT_ANY_THROW(WriteFile(folder + "/playerdata.0", "x"));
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
    // A stall of 30 s would owe 1800 steps; four are run and the rest is dropped.
    EXPECT_EQ(pacer.StepsDue(30), 4);
    // At 59.94 Hz the surplus over 5000 frames adds up to about five steps, which the pacer must
    // absorb without ever doubling a step.
    for (int frame = 0; frame < 5000; ++frame) ASSERT_EQ(pacer.StepsDue(1 / 59.94 + (frame % 2 ? 3e-4 : -3e-4)), 1);
}

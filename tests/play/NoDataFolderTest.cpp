/*
 * Puts a plain file where the data folder belongs, so that saving fails, and plays a run through a
 * pause, a resume and its end. The run must still count, and the errors must be about saving and
 * nothing else.
 */
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/scene/Time.h"
#include "foundation/profile/RewardManager.h"
#include "support/RunScreensTest.h"

using testing::Contains;
using testing::StartsWith;

namespace {

class NoDataFolderTest : public RunScreensTest {
protected:
    /// A file stands in the folder's place, which stops even a user whom permissions don't.
    void SetUp() override {
        // This comes before OpenMenu() because remove() takes only an empty folder, and the game
        // could put files into it.
        std::filesystem::remove(data.path());
        engine::WriteFile(data.path(), "");
        OpenMenu();
    }
};

TEST_F(NoDataFolderTest, EachFailedSaveIsLoggedAndTheGameStaysPlayable) {
    Play();
    RewardManager::AddRewardToUnlock(CelebrationRewardOrigin::ChestMini);
    Do("focus off");
    Do("focus on");
    Until([this] { return Shows("Resume"); });
    Press("Resume");
    Until([] { return engine::Time::scale() > 0; });
    EndRun();

    EXPECT_EQ(player().numberOfRuns(), 1);
    EXPECT_THAT(logged, Contains(testing::EndsWith("Not a directory")));
    EXPECT_THAT(errors, Contains("Error saving player info: All attempts to write failed"));
    EXPECT_THAT(errors, testing::Each(StartsWith("Error saving ")));
}

}  // namespace

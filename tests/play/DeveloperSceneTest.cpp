/*
 * Loads the scene called Developer over the open menu, presses its controls by node path and
 * checks what they leave behind: texts on screen, a playing clip, the player's data, a screenshot
 * on disk. The fixture loads the scene again for each test, and the tests act through text
 * commands and let frames pass before they look.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/platform/Folders.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/Time.h"
#include "foundation/utility/Utils.h"
#include "services/developer/TakeScreenshot.h"
#include "support/MenuTest.h"

using namespace engine;
using testing::Contains;
using testing::IsEmpty;

namespace {

class DeveloperScene : public MenuTest {
protected:
    void SetUp() override {
        OpenMenu();
        // Whatever opening the menu reported is dropped, so the empty-errors check at the end
        // speaks for the scene alone.
        errors.clear();
        Do("load Developer");
        Settle();
    }
};

TEST_F(DeveloperScene, EverythingInItRuns) {
    ClipPlayer& figure = *Scene::Find("Clips/Figure")->Get<ClipPlayer>();
    Tap("Gui/StartPlay");
    EXPECT_TRUE(Shows("The Animation has not a animtionClip."));
    Tap("Gui/TextField");
    // The old text has to go first, or the typed clip name would join what is left of it.
    for (int letter = 0; letter < 5; ++letter) Do("key Backspace");
    Do("type run");
    Settle();
    Tap("Gui/StartPlay");
    EXPECT_TRUE(figure.IsPlaying("run"));

    Tap("Gui/Recycle");
    EXPECT_FALSE(figure.isPlaying());
    Tap("Gui/Slider");
    EXPECT_TRUE(Shows("name5"));
    Tap("Gui/1");
    EXPECT_TRUE(figure.IsPlaying("run"));
    Tap("Gui/RandomContinue");
    Tap("Gui/StopRandom");
    Do("tap Gui/Play");
    EXPECT_TRUE(Scene::Find("Tools/Chime")->Get<AudioSource>()->isPlaying());

    Utils::Bar("Half", 0.5, 0, kWhite);
    EXPECT_TRUE(Shows("Half"));
    Settle();
    EXPECT_FALSE(Shows("Half"));

    Do("send Tools/Tokens GetSymbol");
    EXPECT_EQ(player().GetCollectedSymbols(Characters::CharacterType::rocco), 5);
    Do("send Tools/Rank ForceResetWeekString");
    EXPECT_EQ(player().topRunData().WeekString(), "202609");

    Do("step 600");
    Scene::Find("Developer")->Destroy();
    Settle();
    // Contains finds a line anywhere in the log, so the order of the three does not matter.
    for (const char* line : {"TimedLogRoutine ends", "Stop", "I was disabled!!"}) EXPECT_THAT(logged, Contains(line));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DeveloperScene, KeysTakeScreenshotsAndATiledPassHoldsTheGame) {
    Do("key F8");
    EXPECT_FALSE(Scene::Find("Camera2D")->Get<Camera>()->enabled());
    Do("key F9");
    Do("step 2");
    const std::optional<std::string> file = ReadFile(Folders::data() + "/screenshot1.png");
    ASSERT_TRUE(file);
    EXPECT_EQ(Image::Decode(*file)->width, 1080);

    Scene::FindFirst<TakeScreenshot>()->takeScreenshot = true;
    // Frames go on while game time stands still: the scale is 0 after four steps and back at 1
    // after the fifth.
    Do("step 4");
    EXPECT_EQ(Time::scale(), 0);
    Do("step 1");
    EXPECT_EQ(Time::scale(), 1);
}

}  // namespace

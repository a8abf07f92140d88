// Long, careless play. `make soak` runs these at length; MONKEY_SEED and MONKEY_FRAMES repeat one of its games.
#include <GLES3/gl3.h>
#include <malloc.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/platform/Folders.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "support/MenuTest.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;
using testing::IsEmpty;

namespace {

enum class Profile { New, Rich };

/// The advert client reports each reward at error level.
constexpr std::string_view kAdvertReport = "recall#####";
constexpr int kFramesPerMinute = 60 * Time::kFrameRate;

// An unset variable gives the usual value. One that is set but doesn't start with a number makes
// std::stoi throw.
int Setting(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : usual;
}

std::vector<int> Seeds() {
    // Zero stands for no choice, so MONKEY_SEED=0 plays the usual seeds 1 and 2.
    const int chosen = Setting("MONKEY_SEED", 0);
    return chosen != 0 ? std::vector{chosen} : std::vector{1, 2};
}

class SoakTest : public MenuTest {
protected:
    void Start(int seed, Profile profile) {
        Launch({.seed = static_cast<std::uint64_t>(seed)});
        // The test draws from its own generator, apart from the game's, and seeding both alike
        // makes a whole game repeatable.
        luck = RandomGenerator{static_cast<std::uint64_t>(seed)};
        if (profile == Profile::Rich) Enrich();
        Do("until FrontUI");
    }

    /// The monkey, with now and then what it would seldom come to by itself: a long run, a pickup, another day.
    void Romp(int frames) {
        constexpr const char* kPickups[] = {"flypack", "springJump", "supershoes", "coinmagnet", "doubleMultiplier",
                                            "chest",   "superchest", "gem",        "helmet"};
        const auto end = Time::frame() + frames;
        // The end is checked between rounds only, so a round with a long autoplay may run well
        // past it.
        while (Time::frame() < end && !HasFailure()) {
            // Each step asks about the run again, since the one before may have started or ended
            // it. A draw is made only when the state allows it, so the sequence of draws depends
            // on how the game went.
            if (!game().IsInGame.Value() && OneIn(15)) TapIntoNewRun();
            if (IsRunLive() && OneIn(12)) Do("autoplay 600");
            if (IsRunLive() && OneIn(12)) game().Die();
            if (IsRunLive() && OneIn(5)) Do(fmt::format("give {}", kPickups[luck.Range(0, int{std::size(kPickups)})]));
            if (OneIn(50)) Do("clock 80000");
            Do("monkey 100");
            ExpectSanity();
        }
    }

    /// From anywhere, by the buttons that a player would try.
    void TapIntoNewRun() {
        constexpr int kPatience = 200;
        // A run that was already live doesn't count: only after Play has led to IngameUI does a
        // live run end the loop.
        bool started = false;
        for (int attempt = 0; attempt < kPatience; ++attempt) {
            if (started && IsRunLive()) return;
            if (const std::string button = WayOn(started); !button.empty()) {
                Do("tap " + button);
                started = button.ends_with("/Play") && Screens().back() == "IngameUI";
            }
            Settle();
        }
        FAIL() << "Stuck at " << ToJsonText(State());
    }

    void ExpectSanity() {
        // The expected advert reports are removed first, and any error left over is a failure.
        std::erase_if(errors, [](const std::string& line) { return line.starts_with(kAdvertReport); });
        EXPECT_THAT(errors, IsEmpty());
        const Names& screens = navigator().screenStack();
        EXPECT_EQ(screens.at(0), "FrontUI");
        // With no run on the stack, the game must know that it is in the top menu, and the current
        // character must be one the player fully owns.
        if (std::ranges::count(screens, "IngameUI") == 0) {
            EXPECT_TRUE(game().IsInTopMenu.Value());
            EXPECT_TRUE(player().IsCollectionComplete(player().currentCharacter()));
        }
        for (const auto& [type, amount] : player().upgradeAmounts()) EXPECT_GE(amount, 0) << NameOf(type);
        // Adds the full state to the report, so that a failure deep in a long game can be
        // understood.
        if (HasFailure()) ADD_FAILURE() << "At " << ToJsonText(State());
    }

private:
    static UIScreenController& navigator() { return *UIScreenController::Instance(); }

    // Range leaves out its upper bound, as its use for indexing kPickups also requires. OneIn(12)
    // is true for 0 out of 0 to 11.
    bool OneIn(int times) { return luck.Range(0, times) == 0; }

    static void Enrich() {
        player().setTutorialCompleted(true);
        player().setAmountOfCoins(1'000'000);
        player().setAmountOfKeys(500);
        for (const PropType type : {PropType::helmet, PropType::headstart2000, PropType::scorebooster}) {
            player().IncreaseUpgradeAmount(type, 20);
        }
    }

    static bool IsRunLive() {
        // A time scale of zero means the game is standing still, so a paused run isn't live.
        return navigator().GetTopScreenName() == "IngameUI" && navigator().popupQueue().empty() &&
               game().IsInRunningMode() && !game().isDead && Time::scale() > 0;
    }

    /// Empty when there is only waiting to do.
    std::string WayOn(bool runStarted) {
        const Names buttons = State()["buttons"];
        // The order is the priority: what closes or moves on a popup comes before Play, and Pause
        // comes last, as the way out of an old run.
        for (const std::string name : {"Close", "Continue", "Open", "Take", "Ok", "Play", "Home", "Back", "Pause"}) {
            // Once the new run has started, Pause would only stop the run that is being waited
            // for.
            if (name == "Pause" && runStarted) continue;
            for (const std::string& path : buttons) {
                // The slash makes the last part of the path match as a whole: "Frame/Close" fits,
                // "Frame/AutoClose" doesn't.
                if (path.ends_with('/' + name)) return path;
            }
        }
        return "";
    }

    RandomGenerator luck{0};
};

class MonkeyTest : public SoakTest, public testing::WithParamInterface<std::tuple<Profile, int>> {};

TEST_P(MonkeyTest, BreaksNothingAndLeavesAWayToANewRun) {
    const auto [profile, seed] = GetParam();
    SCOPED_TRACE(fmt::format("MONKEY_SEED={}", seed));
    Start(seed, profile);
    Romp(Setting("MONKEY_FRAMES", 4000));
    // After a failure the way to a new run would only add follow-up errors.
    if (HasFailure()) return;
    TapIntoNewRun();
    ExpectSanity();
}

INSTANTIATE_TEST_SUITE_P(New, MonkeyTest, testing::Combine(testing::Values(Profile::New), testing::ValuesIn(Seeds())));
INSTANTIATE_TEST_SUITE_P(Rich, MonkeyTest,
                         testing::Combine(testing::Values(Profile::Rich), testing::ValuesIn(Seeds())));

TEST_F(SoakTest, TheSameSeedAndTouchesGiveTheSameStateFrameForFrame) {
    const auto play = [this] {
        Start(7, Profile::Rich);
        Romp(600);
        TapIntoNewRun();
        Names states;
        // Every frame is sampled here, and one more sample follows the second romp, which makes
        // 601 in each game.
        for (int frame = 0; frame < 600; ++frame) {
            Do("autoplay 1");
            states.push_back(ToJsonText(State()));
        }
        Romp(2000);
        states.push_back(ToJsonText(State()));
        return states;
    };
    const Names first = play();
    // The first game's saved data has to go, or the second would start from a different profile.
    for (const auto& file : std::filesystem::directory_iterator(data.path())) std::filesystem::remove_all(file);
    const Names second = play();
    // Stops at the first difference, since later samples would mostly differ as a consequence.
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "at sample " << i;
}

/// The most that was in use at any look.
struct Usage {
    void Look() {
        // Drawing and finishing first lets whatever the frame creates on the graphics side be
        // counted in this look.
        Screen::Draw();
        Screen::Finish();
        const struct mallinfo2 heap = mallinfo2();
        // Adds the blocks in use to those mapped separately, as large allocations are, and turns
        // bytes into kilobytes.
        kilobytes = std::max<int>(kilobytes, (heap.uordblks + heap.hblkhd) / 1024);
        nodes = std::max(nodes, Scene::CountNodes());
        voices = std::max(voices, Audio::CountVoices());
        glObjects = std::max(glObjects, CountGlObjects());
    }

    static int CountGlObjects() {
        // GL can't be asked how many objects exist, so the names are probed one by one. Each kind
        // has its own names, so a single number may count several times. Objects with higher names
        // are missed, and a current context is needed.
        constexpr GLuint kHighestName = 20'000;
        int count = 0;
        for (GLuint name = 1; name <= kHighestName; ++name) {
            count += glIsBuffer(name) + glIsTexture(name) + glIsVertexArray(name) + glIsProgram(name) +
                     glIsFramebuffer(name) + glIsRenderbuffer(name);
        }
        return count;
    }

    int kilobytes = 0;
    int nodes = 0;
    int voices = 0;
    int glObjects = 0;
};

/// A model is uploaded when it is first seen, and an hour is too short to come across them all.
void ShowEveryModel() {
    // Hung on the camera, 30 units in front, so that each model is in view when it is drawn.
    Node& stand = Scene::Create("Stand", Camera::Main()->node());
    stand.setLocalPosition({0, 0, 30});
    const Ref<MeshRenderer> renderer = stand.Add<MeshRenderer>();
    for (const auto& file : std::filesystem::directory_iterator(Folders::assets() + "/models")) {
        if (file.path().extension() != ".glb") continue;
        renderer->mesh = Mesh::Load(file.path().stem().string());
        Screen::Draw();
        Screen::Finish();
    }
    stand.Destroy();
}

// Screens and pools are made on first use, so it is the last quarter that must match the one before.
TEST_F(SoakTest, DISABLED_AnHourOfPlayLeavesUsageFlat) {
    // The name's prefix keeps GoogleTest from running this unless disabled tests are asked for.
    Start(1, Profile::Rich);
    ShowEveryModel();
    Usage quarters[4];
    for (Usage& usage : quarters) {
        const auto end = Time::frame() + 15 * kFramesPerMinute;
        while (Time::frame() < end && !HasFailure()) {
            // Each round mixes up to 20 careless stretches with one long run, and a look follows
            // each stretch so that short peaks are caught too.
            for (int stretch = 0; stretch < 20; ++stretch) {
                Romp(200);
                usage.Look();
            }
            TapIntoNewRun();
            for (int stretch = 0; stretch < 10 && !game().isDead; ++stretch) {
                Do("autoplay 400");
                usage.Look();
            }
            // The kept log would otherwise grow with play and be measured as heap.
            logged.clear();
        }
        fmt::print("heap {} kB, {} nodes, {} voices, {} GL objects\n", usage.kilobytes, usage.nodes, usage.voices,
                   usage.glObjects);
    }
    const Usage& before = quarters[2];
    const Usage& last = quarters[3];
    // The margins allow for noise: 1000 nodes in the third quarter permit 1030 in the fourth.
    // Voices have a fixed ceiling instead.
    EXPECT_LE(last.kilobytes, before.kilobytes * 1.05);  // Most of it is the graphics driver's.
    EXPECT_LE(last.nodes, before.nodes * 1.03);
    EXPECT_LE(last.glObjects, before.glObjects * 1.05);
    EXPECT_LE(last.voices, 32);
}

}  // namespace

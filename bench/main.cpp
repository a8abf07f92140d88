// Times the real game through the driver, and prints each figure beside its target.
#include <sys/resource.h>

#include <chrono>
#include <filesystem>

#include "drive/Driver.h"
#include "drive/bot/Bot.h"
#include "engine/platform/Folders.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "run/game/Game.h"
#include "run/stats/GameStats.h"
#include "screens/revive/SaveMeButton.h"
#include "world/track/Track.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Counted in frames, not seconds: at steps of 1/60 s a minute is 3600 of them.
constexpr int kMinute = 60 * Time::kFrameRate;
constexpr double kMegabyte = 1e6;

double Milliseconds(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy because it sorts, and picks the nearest sample instead of blending two. For 3600
// samples and a share of 0.99 the position is 0.99 * 3599 = 3563.01, so it gives samples[3563].
// There must be at least one sample, or size() - 1 wraps round.
double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[RoundToInt(share * static_cast<double>(samples.size() - 1))];
}

// A figure equal to its target passes. A miss is marked in the output but leaves the exit code at
// 0.
void Report(std::string_view what, double measured, double target, std::string_view unit) {
    fmt::print("{:<52}{:>10.2f} {:<3} of {:>8.1f}  {}\n", what, measured, unit, target,
               measured <= target ? "" : "MISSED");
}

/// Counts what the bench looks out for in a frame.
struct Tally {
    static Tally Now() {
        const GameStats& stats = GameStats::Instance();
        const auto& laid = Track::Instance()->laidPieces();
        return {laid.empty() ? nullptr : laid.back().get(),
                stats.pickedUpPowerups() + stats.chestPickups() + stats.superChestPickups};
    }

    // Compared by address and not followed. Null while nothing is laid.
    const TrackPiece* lastLaid = nullptr;
    int pickups = 0;
};

/// One frame of a run, and what happened in it, so that a spike can be told from noise.
struct Frame {
    // With drawing off, draw stays 0 and this is the step's time alone.
    double total() const { return step + draw; }
    std::string Events() const {
        std::string events;
        const auto note = [&](bool happened, std::string_view what) {
            if (happened) events += fmt::format("{}{}", events.empty() ? "" : ", ", what);
        };
        note(programs > 0, fmt::format("{} shader programs built", programs));
        note(laid, "a chunk laid");
        note(pickup, "a pickup");
        note(revived, "a revive");
        return events.empty() ? "nothing of note" : events;
    }

    int index = 0;
    double step = 0;
    double draw = 0;
    bool laid = false;
    bool pickup = false;
    bool revived = false;
    int programs = 0;
};

// The parts share one driver and one game, so each starts where the one before it stopped.
class Bench {
public:
    explicit Bench(const std::string& dataFolder) : dataFolder(dataFolder) {}

    // Launch creates the driver that the rest uses, and OpenScreens gathers times that TimeFrames
    // prints. Memory is read before TimeSteps, so the peak covers the drawn minute but not the
    // long undrawn stretch.
    void Run() {
        Launch();
        OpenScreens();
        Do("open FrontUI");
        Do("step 60");
        Do("tap Play");
        TimeFrames();
        ReportSizes();
        TimeSteps();
    }

private:
    void Do(const std::string& command) {
        const Json answer = driver->Run(command);
        if (answer["ok"] != true) throw Error("{}: {}", command, ToJsonText(answer));
    }

    FrameCost Draw() {
        const FrameCost cost = Screen::Draw();
        Screen::Finish();
        // The two maxima are kept apart: frames of 90 calls with 40000 triangles and 120 calls
        // with 30000 give 120 and 40000, a pair that neither frame had.
        dearest = {std::max(dearest.calls, cost.calls), std::max(dearest.triangles, cost.triangles)};
        return cost;
    }

    /// The loading screen's fixed wait passes undrawn, on the virtual clock. The shaders are warmed once the load is
    /// done, as the game's window does it.
    void Launch() {
        const double time = Milliseconds([this] {
            driver.emplace(drive::Options{.dataFolder = dataFolder, .seed = 1});
            Draw();
            Do("until FrontUI");
            Screen::WarmUp();
            Draw();
        });
        Do("graduate");
        Report("launch to the front menu", time, 1000, "ms");
    }

    void OpenScreens() {
        for (const char* screen : {"CharacterScreen", "HelmScreen", "UpgradesUI_shop", "CoinsUI_shop", "RankScreen"}) {
            // The time covers the command, one step and the first draw. It is stored, not
            // reported, because its target is twice the median frame, which TimeFrames has yet to
            // measure.
            const double opening = Milliseconds([&] {
                Do(fmt::format("open {}", screen));
                driver->Step();
                Draw();
            });
            openings.emplace_back(screen, opening);
            Do("step 30");
        }
    }

    /// The bot makes its move, and is revived if it has crashed. Neither is timed. Gives whether it revived.
    bool Steer() {
        // Read before the revive clears it, since it is also the return value. The steps spent on
        // the popup and the revive come on top of the 3600 that PlayMinute counts.
        const bool dead = Game::Instance()->isDead;
        if (dead) {
            Do("until SaveMePopup");
            SaveMeButton::ReviveGameSuc();
            while (Game::Instance()->isDead) driver->Step();
        }
        bot.Play();
        return dead;
    }

    std::vector<Frame> PlayMinute(bool drawn) {
        std::vector<Frame> frames;
        for (int index = 0; index < kMinute; ++index) {
            Frame frame{.index = index, .revived = Steer()};
            // Taken after Steer, so that chunks laid or pickups made during a revive aren't put
            // down to this frame.
            const Tally before = Tally::Now();
            frame.step = Milliseconds([&] { driver->Step(); });
            if (drawn) frame.draw = Milliseconds([&] { frame.programs = Draw().programs; });
            const Tally after = Tally::Now();
            frame.laid = after.lastLaid != before.lastLaid;
            frame.pickup = after.pickups != before.pickups;
            frames.push_back(frame);
        }
        return frames;
    }

    static std::vector<double> Totals(const std::vector<Frame>& frames) {
        std::vector<double> totals(frames.size());
        std::ranges::transform(frames, totals.begin(), &Frame::total);
        return totals;
    }

    void TimeFrames() {
        // Launch and OpenScreens also go through Draw, so what they raised is dropped before the
        // run's maxima are taken.
        dearest = {};
        const std::vector<Frame> frames = PlayMinute(/*drawn=*/true);
        const std::vector<double> totals = Totals(frames);
        const double median = Percentile(totals, 0.5);
        const Frame& worst = *std::ranges::max_element(frames, {}, &Frame::total);
        Report("a whole frame at 540x960, median", median, 16.7, "ms");
        // Spikes are judged against this machine's own median: at 4 ms a frame, the limit is 8 ms.
        Report("  99th percentile", Percentile(totals, 0.99), 2 * median, "ms");
        Report("  worst in a minute's run", worst.total(), 2 * median, "ms");
        fmt::print("    frame {}: step {:.2f} ms, draw {:.2f} ms; {}\n", worst.index, worst.step, worst.draw,
                   worst.Events());
        for (const auto& [screen, time] : openings) Report("  first opening of " + screen, time, 2 * median, "ms");
        Report("draw calls in a run's frame, at most", dearest.calls, 150, "");
        Report("triangles in a run's frame, at most", dearest.triangles, 50000, "");
    }

    static void ReportSizes() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // Linux gives the peak in units of 1024 bytes, and the report uses decimal megabytes:
        // 100000 units are 102.4 MB.
        Report("peak memory, rasteriser included", static_cast<double>(usage.ru_maxrss) * 1024 / kMegabyte, 170, "MB");
        std::uintmax_t bytes = 0;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Folders::assets())) {
            if (entry.is_regular_file()) bytes += entry.file_size();
        }
        Report("baked assets", static_cast<double>(bytes) / kMegabyte, 25, "MB");
    }

    void TimeSteps() {
        constexpr int kFirstUndrawnMinute = 2;
        constexpr int kLastMinute = 30;
        // Minute 1 was the drawn one in TimeFrames. The minutes between the first and the last
        // here are played just to bring the run that far, so the two reports show whether steps
        // slow down as a run goes on.
        for (int minute = kFirstUndrawnMinute; minute <= kLastMinute; ++minute) {
            const std::vector<double> steps = Totals(PlayMinute(/*drawn=*/false));
            if (minute != kFirstUndrawnMinute && minute != kLastMinute) continue;
            Report(fmt::format("a step without drawing in minute {}, median", minute), Percentile(steps, 0.5), 0.3,
                   "ms");
            Report("  99th percentile", Percentile(steps, 0.99), 1, "ms");
        }
    }

    std::string dataFolder;
    // Empty until Launch, so that building it falls inside the launch time.
    std::optional<drive::Driver> driver;
    drive::Bot bot;
    FrameCost dearest;
    std::vector<std::pair<std::string, double>> openings;
};

}  // namespace

int main() try {
    const fs::path data = fs::path(Folders::AssetsBesideProgram()).replace_filename("bench-data");
    // What an earlier bench left must not affect this launch. It is no error if the folder isn't
    // there.
    fs::remove_all(data);
    Bench{data}.Run();
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}

/*
 * Starts the engine, opens the window, loads the first scene and runs the frame loop until the
 * game quits. Each pass handles window events, asks the pacer how many fixed steps the elapsed
 * time is worth, and then naps, waits or steps and draws. A failure ends in a log entry and exit
 * code 1.
 */
#include <chrono>
#include <random>
#include <thread>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Folders.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

using Stopwatch = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr const char* kName = "Switchyard";
constexpr Duration kMinimisedNap{0.1};

void Play(Engine& game, Window& window) {
    FramePacer pacer;
    Stopwatch::time_point last = Stopwatch::now();
    for (window.HandleEvents(); !App::hasQuit(); window.HandleEvents()) {
        const Stopwatch::time_point now = Stopwatch::now();
        // The exchange runs on every pass, so time spent asleep is counted in the next one.
        const int steps = pacer.StepsDue(Duration{now - std::exchange(last, now)}.count());
        if (window.minimised()) {
            Audio::Hold(kMinimisedNap.count());
            std::this_thread::sleep_for(kMinimisedNap);
        } else if (steps == 0) {
            std::this_thread::sleep_for(Duration{pacer.SecondsUntilNextStep()});
        } else {
            // Checked before each step, so a quit during one step drops the rest of the batch.
            for (int i = 0; i < steps && !App::hasQuit(); ++i) game.Step();
            window.Draw();
        }
    }
}

}  // namespace

int main() try {
    Engine game{{.dataFolder = Window::DataFolder(kName),
                 .assetFolder = Folders::AssetsBesideProgram(),
                 .seed = std::random_device{}()}};
    Window window{kName};
    SystemInfo::Detect();
    Audio::OpenSpeakers();
    Browser::SetOpener(Browser::OpenWithSystem);
    Scene::Load("Loading");
    try {
        Play(game, window);
    } catch (const std::exception&) {
        // Has to happen here: `game` and `window` are already destroyed when the outer handler
        // runs.
        App::Quit();  // Saves the player's progress.
        throw;
    }
    return 0;
} catch (const std::exception& failure) {
    Log::Error("{} can't go on. {}", kName, failure.what());
    return 1;
}

#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// The running engine. There is one at a time; its end destroys the scene and resets all class-wide state.
class Engine {
public:
    struct Options {
        std::string dataFolder;
        std::string assetFolder;
        std::uint64_t seed = 0;
    };

    explicit Engine(Options options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// One frame of 1/60 s, without drawing. Throws only when the game can't go on.
    void Step();
};

/// The app's life as the components hear of it. The platform calls these between frames.
class App {
public:
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);
    /// Sends the pause notification, so that progress is saved, and then the quit notification.
    static void Quit();

    /// The game's way to quit: `Quit` follows at the end of the frame.
    static void RequestQuit();
    static bool hasQuit();
};

}  // namespace engine

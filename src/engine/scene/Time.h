#pragma once

#include <cstdint>

namespace engine {

/// The frame clocks, in seconds since the engine started. Game time follows the time scale; real time does not.
class Time {
public:
    static constexpr int kFrameRate = 60;
    static constexpr double kStep = 1.0 / kFrameRate;

    static double now();
    static double delta();
    static double realNow();
    static double realDelta() { return kStep; }
    static std::int64_t frame();

    static double scale();
    /// Takes effect from the next frame.
    static void setScale(double scale);

    static void Advance();
};

}  // namespace engine

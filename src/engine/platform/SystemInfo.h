#pragma once

#include <string>

namespace engine {

/// The machine that the game runs on. The defaults describe the virtual one, which is the same everywhere.
struct SystemInfo {
    std::string deviceModel = "Virtual device";
    std::string processorType = "Virtual processor";
    int processorCount = 8;
    int memoryMegabytes = 4096;
    /// These two are 0 when the system does not say.
    int graphicsMemoryMegabytes = 0;
    double dpi = 0;

    static const SystemInfo& current();
    /// Makes `current` describe the real machine. The density is known only once there is a window.
    static void Detect();
};

}  // namespace engine

/*
 * Holds one description of the machine, which `Detect` replaces as a whole with what SDL and
 * `uname` report. Graphics memory is not among the values asked for, so it keeps its default of 0.
 */
#include "engine/platform/SystemInfo.h"

#include <SDL.h>
#include <sys/utsname.h>

#include "engine/core/ClassWide.h"

namespace engine {
namespace {

ClassWide<SystemInfo> machine;

}  // namespace

const SystemInfo& SystemInfo::current() { return *machine; }

void SystemInfo::Detect() {
    utsname system{};
    uname(&system);
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0) dpi = 0;
    machine = SystemInfo{.deviceModel = SDL_GetPlatform(),
                         .processorType = system.machine,
                         .processorCount = SDL_GetCPUCount(),
                         .memoryMegabytes = SDL_GetSystemRAM(),
                         .dpi = dpi};
}

}  // namespace engine

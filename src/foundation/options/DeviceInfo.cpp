/*
 * Reduces the engine's system description to a performance level, a model name and a dpi. The
 * default constructor delegates to the one that takes a `SystemInfo`, so a description passed in
 * by hand is judged by the same rules as the current device.
 */
#include "foundation/options/DeviceInfo.h"

#include "engine/core/ClassWide.h"
#include "engine/core/Text.h"
#include "engine/platform/SystemInfo.h"

using namespace engine;

namespace {

// Stands in when the system reports a dpi of 0 or less.
constexpr double kAssumedDpi = 300;
constexpr int kAmpleProcessors = 4;

// What a device with fewer processors than that has to have.
constexpr int kLeastProcessors = 2;
constexpr int kLeastRevision = 6;
constexpr int kLeastMemoryMegabytes = 512;
constexpr int kLeastGraphicsMegabytes = 250;

/// The 7 of "ARMv7 rev 7 (v7l)", or 0.
int RevisionOf(std::string_view processorType) {
    constexpr std::string_view kMark = "rev";
    const std::size_t mark = processorType.find(kMark);
    if (mark == std::string_view::npos) return 0;
    const std::vector<std::string> words = Split(Trim(processorType.substr(mark + kMark.size())), ' ');
    // "ARMv7 rev 7 (v7l)" leaves "7" and "(v7l)" after the mark. A number with nothing behind it,
    // as in "ARMv7 rev 7", is one word and gives 0.
    return words.size() > 1 ? ParseInt(words.front()).value_or(0) : 0;
}

bool IsDeviceLowPerformance(const SystemInfo& system) {
    if (system.processorCount >= kAmpleProcessors) return false;
    // Two or three processors pass only if all the other figures do too. A type without a revision
    // counts as 0, below 6, and so makes the device Low.
    return system.processorCount < kLeastProcessors || RevisionOf(system.processorType) < kLeastRevision ||
           system.memoryMegabytes < kLeastMemoryMegabytes || system.graphicsMemoryMegabytes < kLeastGraphicsMegabytes;
}

}  // namespace

DeviceInfo& DeviceInfo::Instance() { return ProcessInstance<DeviceInfo>(); }

DeviceInfo::DeviceInfo() : DeviceInfo(SystemInfo::current()) {}

DeviceInfo::DeviceInfo(const SystemInfo& system)
    : performanceLevel(IsDeviceLowPerformance(system) ? PerformanceLevel::Low : PerformanceLevel::High),
      deviceModel(system.deviceModel),
      dpi(system.dpi > 0 ? system.dpi : kAssumedDpi) {}

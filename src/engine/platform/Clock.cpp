/*
 * Gives the time from the system clock or, once StartVirtual has run, from a stored value that
 * takes its place in both Now and UtcNow. No zone offset is added to a virtual time.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/ClassWide.h"

namespace engine {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

ClassWide<std::optional<DateTime>> virtualNow;

// The offset is in seconds east of UTC, with daylight saving in it: two hours ahead gives 7200,
// which is added to UTC for local time.
TimeSpan LocalOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_gmtoff * TimeSpan::kTicksPerSecond};
}

}  // namespace

DateTime Clock::Now() { return *virtualNow ? **virtualNow : UtcNow() + LocalOffset(); }

DateTime Clock::UtcNow() {
    if (*virtualNow) return **virtualNow;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count()};
}

void Clock::StartVirtual(DateTime start) { *virtualNow = start; }

void Clock::Advance(double seconds) {
    if (*virtualNow) *virtualNow = **virtualNow + TimeSpan::FromSeconds(seconds);
}

}  // namespace engine

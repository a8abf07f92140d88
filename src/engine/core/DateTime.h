#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed length of time in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    std::int64_t ticks = 0;

    /// Rounds to a tick; throws for a span longer than the calendar.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    /// The parts as a clock would show them: truncated, each with the span's sign.
    constexpr int days() const { return static_cast<int>(ticks / kTicksPerDay); }
    constexpr int hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }
    constexpr double totalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the 0 of a rewritten comparison for a pointer.
    auto operator<=>(const TimeSpan&) const = default;
};

/// A date and a time of day, in no particular zone, from the year 1 (the default) to the year 9999. Whatever would
/// leave that range throws.
class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromTicks(std::int64_t ticks);
    /// The start of 1970.
    static DateTime UnixEpoch() { return {1970, 1, 1}; }

    /// Reads "03/01/2026 12:00:00" (month first) or "2026-03-01T12:00:00". The seconds or the whole time may be
    /// left out.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "03/01/2026 12:00:00".
    std::string ToString() const;

    std::int64_t ticks() const { return sinceYearOne; }
    /// 1 for the first of January.
    int dayOfYear() const;
    TimeSpan timeOfDay() const { return {sinceYearOne % TimeSpan::kTicksPerDay}; }
    /// The start of the same day.
    DateTime date() const { return *this - timeOfDay(); }

    DateTime operator+(TimeSpan span) const { return FromTicks(sinceYearOne + span.ticks); }
    DateTime operator-(TimeSpan span) const { return FromTicks(sinceYearOne - span.ticks); }
    TimeSpan operator-(DateTime other) const { return {sinceYearOne - other.sinceYearOne}; }
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the 0 of a rewritten comparison for a pointer.
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t sinceYearOne = 0;
};

}  // namespace engine

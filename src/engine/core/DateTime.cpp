/*
 * Converts between calendar dates, text and a count of ticks since the start of year 1. `TicksOf`
 * is the one check on calendar fields: the constructor turns its failure into an exception,
 * `Parse` into an empty result. Going back, `DayOf` turns ticks into a day, from which `ToString`
 * and `dayOfYear` take their fields.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year{1} / chrono::January / 1;

chrono::sys_days DayOf(std::int64_t ticks) { return kFirstDay + chrono::days{ticks / TimeSpan::kTicksPerDay}; }

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The ranges come before the chrono date is built, as its types store a year in a short and a
    // day in a byte, where a large value could turn into a plausible one.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const chrono::year_month_day date = chrono::year{year} / month / day;
    // Catches what the ranges let through, such as 30 February.
    if (!date.ok()) return std::nullopt;
    // The second day of year 1 at 00:00:01 is one day and one second on, so 864,010,000,000 ticks.
    return (chrono::sys_days{date} - kFirstDay).count() * TimeSpan::kTicksPerDay +
           ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

/// A piece that is no number gives -1, which no part of a date may be.
std::vector<int> Numbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, separator)) numbers.push_back(ParseInt(piece).value_or(-1));
    return numbers;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ticks = seconds * kTicksPerSecond;
    // Written as a negated `<=` so that NaN, for which the comparison is false, throws too.
    if (!(std::abs(ticks) <= static_cast<double>(DateTime::kMaxTicks))) throw Error("{} s is too long a span", seconds);
    return {std::llround(ticks)};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<std::int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks) throw Error("{}-{}-{} {}:{}:{} is not a date", year, month, day, hour, minute, second);
    sinceYearOne = *ticks;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) throw Error("Tick {} is outside the calendar", ticks);
    DateTime result;
    result.sinceYearOne = ticks;
    return result;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Trim(text);
    const std::string_view dateText = text.substr(0, text.find_first_of(" T"));
    const bool monthFirst = dateText.find('/') != std::string_view::npos;
    std::vector<int> date = Numbers(dateText, monthFirst ? '/' : '-');
    // With no space or `T`, `dateText` is the whole text and the time is midnight; otherwise the
    // `+ 1` skips that separator.
    std::vector<int> time = Numbers(dateText == text ? "0:0" : text.substr(dateText.size() + 1), ':');
    if (time.size() == 2) time.push_back(0);
    if (date.size() != 3 || time.size() != 3) return std::nullopt;
    // `3/1/2026` was split into 3, 1, 2026 and becomes 2026, 3, 1.
    if (monthFirst) date = {date[2], date[0], date[1]};
    const std::optional<std::int64_t> ticks = TicksOf(date[0], date[1], date[2], time[0], time[1], time[2]);
    return ticks ? std::optional(FromTicks(*ticks)) : std::nullopt;
}

std::string DateTime::ToString() const {
    const chrono::year_month_day day{DayOf(sinceYearOne)};
    const TimeSpan time = timeOfDay();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned{day.month()}, unsigned{day.day()},
                       int{day.year()}, time.hours(), time.minutes(), time.seconds());
}

int DateTime::dayOfYear() const {
    const chrono::sys_days day = DayOf(sinceYearOne);
    const chrono::sys_days newYear = chrono::year_month_day{day}.year() / chrono::January / 1;
    // 1 February is 31 days after new year, hence day 32.
    return static_cast<int>((day - newYear).count()) + 1;
}

}  // namespace engine

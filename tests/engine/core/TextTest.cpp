/*
 * Pins down how text becomes numbers and dates and how values become text. Parsers yield an empty
 * result on bad input, whereas a bad pattern or a date out of range throws.
 */
#include "engine/core/Text.h"

#include <gmock/gmock.h>

#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"

using namespace engine;

TEST(Text, ParsersTakeTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    EXPECT_EQ(ParseInt("-2147483648"), INT_MIN);
    for (const char* bad : {"", " ", "2147483648", "1.0", "1 2", "+-1", "0x10", "12a"})
        EXPECT_FALSE(ParseInt(bad)) << bad;
    // Doubles of this size lie 128 apart, so a detour through one would lose the final 1.
    EXPECT_EQ(ParseLong("639079632000000001"), 639079632000000001);
    EXPECT_EQ(ParseDouble("2.5e1"), 25);
    for (const char* bad : {"2,5", "nan", "inf", "1e999"}) EXPECT_FALSE(ParseDouble(bad)) << bad;
    EXPECT_EQ(ParseBool(" tRUE "), true);
    EXPECT_FALSE(ParseBool("1"));
    // Three separators always make four fields, empty ones included.
    EXPECT_THAT(Split(";a;;", ';'), testing::ElementsAre("", "a", "", ""));
}

TEST(Format, FillsPatterns) {
    EXPECT_EQ(Format("{1} {0} {{{0}}}", 3, "x", "unused"), "x 3 {3}");
    // A width is a minimum, so 1234 keeps its four digits, and the sign of -5 does not count
    // towards it.
    EXPECT_EQ(Format("{0:D2}:{1:00} {2:000} {3:D2}", 7, 59, 1234, -5), "07:59 1234 -05");
    EXPECT_EQ(Format("{0:#,###0} {1:#,###0} {2:N0} {3:N0}", 0, 1234567, 999, -1000), "0 1,234,567 999 -1,000");
    EXPECT_EQ(Format("{0:0%} {1:P0} {2:0%}", 1.0 / 3, 2.0 / 3, 1), "33% 67% 100%");
    // Halves round away from zero: 0.25 gives 0.3 and 8.5 gives 09. A value that rounds to zero
    // loses its minus sign.
    EXPECT_EQ(Format("{0:F1} {1:0.0#} {2:0} {3:00} {4}", 0.25, 2.5, -0.2, 8.5, 0.5), "0.3 2.5 0 09 0.5");
    for (const char* bad : {"{1}", "{0", "{}", "{-1}", "{0:Q}", "{0:D999}"}) EXPECT_THROW(Format(bad, 1), Error) << bad;
}

TEST(DateTime, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime::UnixEpoch().ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::FromTicks(DateTime::kMaxTicks).ToString(), "12/31/9999 23:59:59");
    EXPECT_EQ(DateTime(2024, 12, 31).dayOfYear(), 366);
    EXPECT_THROW(DateTime() - TimeSpan{1}, Error);

    // From 21:56:00.1 on 27 February to midnight on 1 March is 1 day, 2:03:59.9, and the parts are
    // cut off, not rounded.
    const TimeSpan span = DateTime(2026, 3, 1) - (DateTime(2026, 2, 27, 21, 56, 0) + TimeSpan::FromSeconds(0.1));
    EXPECT_THAT((std::array{span.days(), span.hours(), span.minutes(), span.seconds()}),
                testing::ElementsAre(1, 2, 3, 59));
}

TEST(DateTime, ParsesOnlyRealDates) {
    const DateTime noon(2026, 3, 1, 12);
    for (const char* text : {"03/01/2026 12:00:00", " 3/1/2026 12:00 ", "2026-03-01T12:00:00"}) {
        EXPECT_EQ(DateTime::Parse(text), noon) << text;
    }
    EXPECT_EQ(DateTime::Parse("2026-03-01"), noon.date());
    // 2026 is no leap year, and 257 would pass as day 1 if it were squeezed into eight bits.
    for (const char* bad :
         {"", "soon", "02/29/2026 00:00:00", "03/01/2026 24:00:00", "03/01/0 1:1", "2026-03-01T", "03/257/2026"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

/*
 * Pins the tick arithmetic, the text form and the limits of DateTime and TimeSpan. Ticks count up
 * from the first day of year 1, accepted text prints back unchanged, and sums that would leave the
 * range stop at its ends instead of wrapping around.
 */
#include <gtest/gtest.h>

#include "platform/DateTime.h"

namespace Velmora {
namespace {

TEST(DateTimeTest, TicksCountFromTheStartOfYearOne) {
    EXPECT_EQ(DateTime::FromCivil(1, 1, 1).Ticks(), 0);
    // 2000-01-01 is day 730119 of the proleptic Gregorian calendar.
    EXPECT_EQ(DateTime::FromCivil(2000, 1, 1).Ticks(), 730119LL * TimeSpan::kTicksPerDay);
}

TEST(DateTimeTest, TextRoundTrips) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"2026-12-23 14:05:09", true}, {"2024-02-29 23:59:59", true}, {"0001-01-01 00:00:00", true},
        {"2025-02-29 00:00:00", false}, {"2026-13-01 00:00:00", false}, {"2026-12-23T14:05:09", false},
        {"2026-12-23 24:00:00", false}, {"yesterday", false},
    };
    // 2024 is a leap year and 2025 is not, so 29 February parses only in the first. Printing the
    // parsed value also catches a parser that accepts text but shifts its meaning.
    for (const Case& c : cases) {
        const auto parsed = DateTime::Parse(c.text);
        EXPECT_EQ(parsed.has_value(), c.valid) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->ToString(), c.text);
        }
    }
    EXPECT_EQ(DateTime::Parse("2026-12-23")->ToString(), "2026-12-23 00:00:00");
}

TEST(DateTimeTest, DateDropsTheTimeOfDay) {
    const DateTime t = DateTime::FromCivil(2026, 3, 1, 17, 30, 5);
    EXPECT_EQ(t.Date(), DateTime::FromCivil(2026, 3, 1));
    EXPECT_EQ(t.Year(), 2026);
    EXPECT_EQ(t.Month(), 3);
    EXPECT_EQ(t.Day(), 1);
    EXPECT_EQ(t.Hour(), 17);
    EXPECT_EQ(t.Minute(), 30);
    EXPECT_EQ(t.Second(), 5);
    // 2026 is no leap year, so these dates are neighbours; in 2024 the difference would be 2.
    EXPECT_EQ((DateTime::FromCivil(2026, 3, 1) - DateTime::FromCivil(2026, 2, 28)).TotalDays(), 1.0);
}

TEST(DateTimeTest, TimesMovedStayInsideTheYearsASaveHolds) {
    const DateTime last = DateTime::MaxValue(), first = DateTime::MinValue();
    EXPECT_EQ(last + TimeSpan::FromMinutes(1), last);
    EXPECT_EQ(last + TimeSpan::FromSeconds(1e300), last);
    EXPECT_EQ(first - TimeSpan::FromDays(1), first);
    // Taking away minus one tick adds one, so subtraction needs the upper limit as well.
    EXPECT_EQ(last - TimeSpan(-1), last);
    EXPECT_EQ(DateTime(INT64_MAX) + TimeSpan::FromDays(1), last);
    EXPECT_EQ(DateTime(INT64_MIN) - TimeSpan::FromDays(1), first);
    EXPECT_EQ((last - TimeSpan::FromDays(1)).Year(), 9999);
    // Spans between times do not stop at the years.
    EXPECT_EQ((DateTime(INT64_MIN) - DateTime(INT64_MAX)).Ticks(), INT64_MIN);
    EXPECT_EQ((DateTime(INT64_MAX) - DateTime(INT64_MIN)).Ticks(), INT64_MAX);
    EXPECT_EQ(TimeSpan::FromSeconds(1e300).Ticks(), INT64_MAX);
    // INT64_MIN has no positive counterpart in 64 bits, so its negation gives the largest value
    // instead.
    EXPECT_EQ((-TimeSpan(INT64_MIN)).Ticks(), INT64_MAX);
}

}  // namespace
}  // namespace Velmora

// The play plan's texts and the sessions they give.
#include "sim/PlayPlan.h"

#include <gtest/gtest.h>

namespace Velmora::Sim {
namespace {

// A row with -1 must fail to parse. These rows cover a missing number or unit, an unknown unit, a
// sign, a fraction, a zero total and a length that is too long. Spaces around the text are
// accepted.
TEST(PlayPlanTest, Durations) {
    const struct {
        const char* text;
        int64_t seconds;  // -1: refused
    } cases[] = {
        {"30m", 1800}, {"1h30m", 5400}, {"90s", 90}, {" 2h ", 7200}, {"1h1m1s", 3661},
        {"", -1},      {"30", -1},      {"m", -1},   {"0m", -1},     {"3d", -1},
        {"-5m", -1},   {"999h", -1},    {"1.5h", -1},
    };
    for (const auto& c : cases) {
        auto parsed = PlayPlan::ParseDuration(c.text);
        if (c.seconds < 0) {
            EXPECT_FALSE(parsed) << c.text;
        } else {
            // ASSERT rather than EXPECT, because the next line dereferences the result. The
            // message is evaluated only on failure, so error() is not asked of a parsed value.
            ASSERT_TRUE(parsed) << c.text << ": " << parsed.error();
            EXPECT_EQ(parsed->Ticks(), c.seconds * TimeSpan::kTicksPerSecond) << c.text;
        }
    }
}

TEST(PlayPlanTest, DailyPlansThatAreRefused) {
    // In the last text, 12h from 20:00 ends at 08:00 the next day, past the 06:00 start, so the
    // check has to wrap from the last slot to the first.
    for (const char* text : {"30m", "30m@8", "30m@24:00", "30m@08:60", "30m@08:00,", "x@08:00", "25h@08:00",
                             "10m@08:00,5m@08:00", "30m@08:00:00",
                             // sessions that overlap, also over midnight
                             "60m@08:00,30m@08:30", "12h@20:00,1h@06:00"}) {
        EXPECT_FALSE(PlayPlan::ParseDaily(text)) << text;
    }
}

TEST(PlayPlanTest, ThePlayerProfilesSessions) {
    const struct {
        const char* profile;
        int sessions;
        double hours;
    } cases[] = {{"casual", 2, 0.5}, {"regular", 3, 1.75}, {"heavy", 3, 4}};
    for (const auto& c : cases) {
        auto plan = PlayPlan::Profile(c.profile);
        ASSERT_TRUE(plan) << c.profile;
        // One day from midnight holds each daily slot once, so the lengths add up to the profile's
        // daily hours.
        const auto day = plan->Sessions(DateTime::FromCivil(2026, 4, 1, 0, 0, 0), 1);
        EXPECT_EQ(day.size(), static_cast<size_t>(c.sessions)) << c.profile;
        double hours = 0;
        for (const auto& session : day) hours += session.length.TotalHours();
        EXPECT_DOUBLE_EQ(hours, c.hours) << c.profile;
    }
    auto unknown = PlayPlan::Profile("binge");
    ASSERT_FALSE(unknown);
    EXPECT_NE(unknown.error().find("casual, regular or heavy"), std::string::npos);
}

TEST(PlayPlanTest, DailySessionsStartFromTheFirstSlotAfterTheStart) {
    // The slots are given out of order on purpose: the sessions must still come out by time.
    auto plan = PlayPlan::ParseDaily("60m@21:00,30m@08:00");
    ASSERT_TRUE(plan);
    // Started at noon: the morning slot of the first day has gone by.
    const auto sessions = plan->Sessions(DateTime::FromCivil(2026, 4, 1, 12, 0, 0), 2);
    // Two days from noon reach the third morning.
    ASSERT_EQ(sessions.size(), 4u);
    EXPECT_EQ(sessions[0].start, DateTime::FromCivil(2026, 4, 1, 21, 0, 0));
    EXPECT_EQ(sessions[0].length, TimeSpan::FromMinutes(60));
    EXPECT_EQ(sessions[1].start, DateTime::FromCivil(2026, 4, 2, 8, 0, 0));
    EXPECT_EQ(sessions[2].start, DateTime::FromCivil(2026, 4, 2, 21, 0, 0));
    // The window closes at noon on 3 April, so that day's 21:00 slot is left out.
    EXPECT_EQ(sessions[3].start, DateTime::FromCivil(2026, 4, 3, 8, 0, 0));
}

TEST(PlayPlanTest, SessionsMayEndJustAsTheNextStarts) {
    // 08:00 plus 30m is exactly 08:30, and 22:00 plus 10h is exactly 08:00 the next day. Touching
    // ends are allowed on both sides of midnight.
    auto plan = PlayPlan::ParseDaily("30m@08:00,30m@08:30,10h@22:00");
    ASSERT_TRUE(plan) << plan.error();
    EXPECT_EQ(plan->Sessions(DateTime::FromCivil(2026, 4, 1), 1).size(), 3u);
    const auto refused = PlayPlan::ParseDaily("60m@08:00,30m@08:30");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "the session at 08:00 runs into the one at 08:30");
}

TEST(PlayPlanTest, RepeatingSessions) {
    // The 8 hours run from a session's end to the next start, so starts lie 8h30m apart. A fourth,
    // at 08:30, would fall after the day that ends at 07:00.
    const auto plan = PlayPlan::Repeating(TimeSpan::FromMinutes(30), TimeSpan::FromHours(8));
    const DateTime from = DateTime::FromCivil(2026, 4, 1, 7, 0, 0);
    const auto sessions = plan.Sessions(from, 1);
    ASSERT_EQ(sessions.size(), 3u);  // 07:00, 15:30, 00:00
    EXPECT_EQ(sessions[2].start, from + TimeSpan::FromHours(17));
}

}  // namespace
}  // namespace Velmora::Sim

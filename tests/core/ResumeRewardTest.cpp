#include <gtest/gtest.h>

#include <climits>

#include "core/ResumeReward.h"

namespace CommonLibrary {
namespace {

using Velmora::DateTime;
using Velmora::TimeSpan;

TEST(ResumeRewardTest, MinutesOfAnAbsence) {
    const DateTime paused = DateTime::FromCivil(2026, 4, 1, 9, 0, 0);
    struct Case {
        TimeSpan away;
        int minutes;
    };
    const Case cases[] = {
        {TimeSpan::FromSeconds(4 * 60 + 59), 0}, {TimeSpan(TimeSpan::kTicksPerMinute * 5 - 1), 0},
        {TimeSpan::FromMinutes(5), 5},           {TimeSpan::FromSeconds(10 * 60 + 59), 10},
        {TimeSpan::FromMinutes(60), 60},         {TimeSpan::FromHours(3), 60},
        {TimeSpan::FromDays(400), 60},           {-TimeSpan::FromMinutes(30), 0},  // the clock went backwards
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResumeReward::BonusMinutes(paused.Ticks(), paused + c.away), c.minutes) << c.away.TotalSeconds();
    }
    // Never paused: no reward however long ago the epoch was.
    EXPECT_EQ(ResumeReward::BonusMinutes(0, paused), 0);
}

TEST(ResumeRewardTest, PaysAFifthOfTheEnemyPerMinuteRoundedDown) {
    struct Case {
        int value;
        int minutes;
        int paid;
    };
    const Case cases[] = {
        {1234, 7, 1727},  // 8 638 × 0.2 = 1 727.6
        {5, 1, 1},        // 0.2f is a hair above 0.2: still exactly one
        {4, 1, 0},
        {10, 60, 120},
        {0, 60, 0},
        // 40 000 000 × 60 does not fit 32 bits; the reward must not turn negative.
        {40'000'000, 60, 480'000'000},
        {INT_MAX, 60, INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResumeReward::Pay(c.value, c.minutes), c.paid) << c.value << " × " << c.minutes;
    EXPECT_EQ(ResumeReward::Compute(1234, 50, 7), (ResumeReward::Amount{1727, 70}));
}

}  // namespace
}  // namespace CommonLibrary

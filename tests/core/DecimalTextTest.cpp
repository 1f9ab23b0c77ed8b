// One-decimal numbers as the detail screen shows its multipliers.
#include <gtest/gtest.h>

#include "core/DecimalText.h"

namespace CommonLibrary {
namespace {

TEST(DecimalTextTest, RoundsHalvesAwayFromZeroAtSevenSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {2.25, "2.3"},  // an exact half, which printf rounds to even
        {1.25, "1.3"},
        {2.75, "2.8"},   //
        {1.65f, "1.7"},  // a float just below the half: its seven digits read 1.650000
        {1.95f, "2.0"},
        {9.95f, "10.0"},  // the carry runs into a new digit
        {2.24, "2.2"},
        {3.0, "3.0"},
        {0.05, "0.1"},
        {0.0, "0.0"},
        {-2.25, "-2.3"},  // away from zero on both sides
        {1234567.0, "1234567.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(OneDecimalText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace CommonLibrary

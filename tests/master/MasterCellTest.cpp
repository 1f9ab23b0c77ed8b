/*
 * Fixes the text form of single master-data cells: int, float, bool and integer lists. Parse picks
 * the type from its output argument and must take the whole text or refuse it. Format has to give
 * text that Parse turns back into the same value.
 */
#include <gtest/gtest.h>

#include <string>

#include "master/MasterCell.h"

namespace Velmora::Master {
namespace {

TEST(MasterCellTest, ParsesExactlyTheColumnType) {
    int i = 0;
    EXPECT_TRUE(MasterCell::Parse("-42", i).ok());
    EXPECT_EQ(i, -42);
    float f = 0;
    EXPECT_TRUE(MasterCell::Parse("1.25", f).ok());
    EXPECT_EQ(f, 1.25f);
    EXPECT_TRUE(MasterCell::Parse("150", f).ok());
    EXPECT_EQ(f, 150.0f);
    bool b = false;
    EXPECT_TRUE(MasterCell::Parse("true", b).ok());
    EXPECT_TRUE(b);
    // Starts filled, so that the empty cell is seen to clear the list and not merely leave it
    // alone.
    IntList list = {9};
    EXPECT_TRUE(MasterCell::Parse("", list).ok());
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(MasterCell::Parse("3;5;-1", list).ok());
    EXPECT_EQ(list, (IntList{3, 5, -1}));
}

TEST(MasterCellTest, RejectsAnythingElseAndKeepsTheOldValue) {
    // 2147483648 and -2147483649 lie one past each end of a 32-bit int, so they must be refused
    // and not wrapped.
    const char* badInts[] = {"", " 5", "5 ", "+5", "5.0", "0x10", "2147483648", "-2147483649", "五"};
    for (const char* text : badInts) {
        int value = 7;
        EXPECT_FALSE(MasterCell::Parse(text, value).ok()) << text;
        EXPECT_EQ(value, 7) << text;
    }
    const char* badFloats[] = {"", "1,5", "nan", "inf", "1e999", "1.5f", " 1"};
    for (const char* text : badFloats) {
        float value = 7;
        EXPECT_FALSE(MasterCell::Parse(text, value).ok()) << text;
        EXPECT_EQ(value, 7.0f) << text;
    }
    const char* badBools[] = {"", "True", "1", "yes", "false "};
    for (const char* text : badBools) {
        bool value = true;
        EXPECT_FALSE(MasterCell::Parse(text, value).ok()) << text;
    }
    // Empty elements are refused at the start, middle and end, although a wholly empty cell is a
    // valid empty list.
    const char* badLists[] = {"3;", ";3", "3;;5", "3; 5", "3,5", "3;x"};
    for (const char* text : badLists) {
        IntList value = {1};
        EXPECT_FALSE(MasterCell::Parse(text, value).ok()) << text;
        EXPECT_EQ(value, IntList{1}) << text;
    }
}

TEST(MasterCellTest, FormattedValuesParseBackToTheSameValue) {
    // The comparison is exact, so Format must write enough digits: 0.333333 would not read back as
    // 1.0f / 3.0f.
    for (const float value : {0.0f, 0.1f, -2.5f, 150.0f, 1.0f / 3.0f, 1e-7f}) {
        float back = 0;
        ASSERT_TRUE(MasterCell::Parse(MasterCell::Format(value), back).ok()) << MasterCell::Format(value);
        EXPECT_EQ(back, value);
    }
    IntList back;
    ASSERT_TRUE(MasterCell::Parse(MasterCell::Format(IntList{2, 6}), back).ok());
    EXPECT_EQ(back, (IntList{2, 6}));
    EXPECT_EQ(MasterCell::Format(IntList{}), "");
}

}  // namespace
}  // namespace Velmora::Master

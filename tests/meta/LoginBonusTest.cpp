// The login calendar: which rows a login count shows (a cycle that does not wrap round inside one
// calendar), the gift given as the pop-up opens, its cells, and the close handler.
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "master/MasterDataLoader.h"
#include "master/MasterDataManager.h"
#include "meta/LoginBonusManager.h"
#include "platform/headless/UiAutomation.h"
#include "presentation/PopupManager.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;
using CommonLibrary::LoginBonusManager;

// Replaces only the calendar table, so the length of the cycle is known while the items it gives
// still come from the built-in tables.
class LoginBonusTest : public Testing::HeadlessTest {
protected:
    // A calendar of `days` rows: the row at position i gives i + 1 of item 101 + i.
    void UseCalendar(int days) {
        Master::MasterTables tables = Master::MasterDataLoader::Builtin();
        tables.loginBonusMaster.param.clear();
        for (int i = 0; i < days; ++i) {
            Master::LoginBonusMaster::Param row;
            row.SetId(i + 1);
            row.SetTotalLoginDays(i + 1);
            row.SetBonusType(1);
            row.SetBonusId(101 + i);
            row.SetQuantity(i + 1);
            tables.loginBonusMaster.param.push_back(row);
        }
        Master::MasterDataManager::ReplaceForTesting(std::move(tables));
    }
    // Reduces the upcoming rows to their ids, which equal their day numbers in these calendars.
    static std::vector<int> Rows(int totalLoginCount) {
        std::vector<int> ids;
        for (const auto* row : LoginBonusManager::GetUpcomingLoginBonusList(totalLoginCount)) ids.push_back(row->Id());
        return ids;
    }
    UiAutomation ui;
};

TEST_F(LoginBonusTest, UpcomingDaysStopAtTheEndOfTheCycle) {
    UseCalendar(30);
    struct Case {
        int totalLoginCount, firstId, count;
    };
    // At most eight rows are shown, starting at position (count - 1) modulo 30. Count 24 starts at
    // row 24 and has only 7 rows left before the end, and 31 starts again at row 1. Counts below 1
    // wrap backwards: 0 gives position 29, row 30, and -1 gives row 29. A plain C++ remainder
    // would be negative there.
    const Case cases[] = {
        {1, 1, 8},   {2, 2, 8},  {22, 22, 8}, {23, 23, 8}, {24, 24, 7}, {28, 28, 3},
        {30, 30, 1}, {31, 1, 8}, {61, 1, 8},  {0, 30, 1},  {-1, 29, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.totalLoginCount);
        const auto ids = Rows(c.totalLoginCount);
        ASSERT_EQ(static_cast<int>(ids.size()), c.count);
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(ids[static_cast<size_t>(i)], c.firstId + i);
    }
}

TEST_F(LoginBonusTest, ShortCalendarsAndAnEmptyOne) {
    // Three rows are fewer than the eight that fit, so day 1 shows them all without repeating any,
    // and day 4 begins the next cycle.
    UseCalendar(3);
    EXPECT_EQ(Rows(1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Rows(3), (std::vector<int>{3}));
    EXPECT_EQ(Rows(4), (std::vector<int>{1, 2, 3}));
    // With no rows there is no cycle length to divide by, so this case needs its own answer: an
    // empty list.
    UseCalendar(0);
    EXPECT_TRUE(Rows(5).empty());
}

TEST_F(LoginBonusTest, ThePopUpGivesTodaysGiftShowsItsDaysAndTellsWhenItCloses) {
    UseCalendar(30);
    auto& game = GameManager::Instance();
    // The count must be set before SetUp, which picks today's row and gives its gift while
    // opening. Day 28 of 30 leaves rows 28, 29 and 30, hence cells 0 to 2 and no cell 3.
    game.PlayerInfo().SetTotalLoginCount(28);
    int closed = 0;
    PopupManager::Instance().LoginBonusPopupController().SetUp([&closed] { ++closed; });
    const std::string popup = "PopupManager/PopupHolder/LoginBonusPopupController";
    const std::string calendar = popup + "/Window/Content/Calendar/";
    // Row 28 (index 27) is today's: item 128, 28 of them, given at once.
    EXPECT_EQ(game.GetItemOwnDataById(128).Quantity(), 28);
    EXPECT_EQ(ui.Text(calendar + "LoginBonusElement0/DateBand/DateText"), "28日目");
    EXPECT_EQ(ui.Text(calendar + "LoginBonusElement2/DateBand/DateText"), "30日目");
    EXPECT_EQ(ui.Text(calendar + "LoginBonusElement2/QuantityText"), "30");
    EXPECT_FALSE(ui.Exists(calendar + "LoginBonusElement3"));
    EXPECT_FALSE(ui.IsVisible(popup + "/Window/CloseButton"));

    // The two waits bracket the delay: the reward pop-up is not there after 1.4 seconds and is
    // there after 1.6. The close button, hidden at first, is visible by then too.
    Rt().RunSeconds(1.4);
    EXPECT_FALSE(ui.Exists("PopupManager/PopupHolder/GetRewardPopupController"));
    Rt().RunSeconds(0.2);
    EXPECT_EQ(ui.Text("PopupManager/PopupHolder/GetRewardPopupController/Window/Content/QuantityText"), "28");
    EXPECT_TRUE(ui.IsVisible(popup + "/Window/CloseButton"));
    EXPECT_EQ(game.GetItemOwnDataById(128).Quantity(), 28) << "given once";

    EXPECT_EQ(closed, 0);
    // Clearing the pop-ups does not press the close button, yet the handler must run, and exactly
    // once.
    PopupManager::Instance().ClearAll();
    Rt().RunFrame();
    EXPECT_EQ(closed, 1) << "taken away with the others, it still lets the resume reward through";
}

TEST_F(LoginBonusTest, TappingAGiftShowsWhatItIs) {
    UseCalendar(30);
    // Day 2 puts row 2 in cell 0, so cell 1 is row 3: item 103, three of them.
    GameManager::Instance().PlayerInfo().SetTotalLoginCount(2);
    PopupManager::Instance().LoginBonusPopupController().SetUp([] {});
    // Two seconds are enough for the reward pop-up to appear, and it is closed before the calendar
    // is tapped.
    Rt().RunSeconds(2);
    ASSERT_TRUE(ui.Tap("GetRewardPopupController/Window/CloseButton"));
    Rt().RunSeconds(1);
    auto tapped = ui.Tap("LoginBonusPopupController/Window/Content/Calendar/LoginBonusElement1/GiftImage");
    ASSERT_TRUE(tapped) << tapped.error();
    const std::string info = "PopupManager/PopupHolder/ItemInfoPopupController/Window";
    const auto* item = Master::MasterDataManager::Instance().GetItemMasterById(103);
    // Stops the test here if the item is not in the table, since the next line reads its name
    // through the pointer.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(ui.Text(info + "/TitleBand/Title"), item->Name());
    EXPECT_EQ(ui.Text(info + "/Content/QuantityText"), "x3");
}

}  // namespace
}  // namespace Velmora

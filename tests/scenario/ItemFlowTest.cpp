// The item screen and the battle items as a player uses them: the footer's アイテム button, the list
// of common items with their counts, the information pop-up, and the header's item button with the
// two skill potions acting on the fighting pair's cool-downs.
#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleModel.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "support/MenuFlowTest.h"

namespace Velmora {
namespace {

using CommonLibrary::BattleAttackType;
using CommonLibrary::GameManager;

// Cool-downs are written and read directly in the battle model, while items are used through the
// screen, so the tests can start from chosen values and compare the exact effect. The number 1 or
// 2 picks the fighter of the pair.
class ItemFlowTest : public Testing::MenuFlowTest {
protected:
    void SetCoolTime(int number, BattleAttackType type, float seconds) {
        BattleModel::Instance().GetCurrentCoolTime(number, type)->SetValue(seconds);
    }
    float CoolTime(int number, BattleAttackType type) {
        return BattleModel::Instance().GetCurrentCoolTime(number, type)->Value();
    }
    void OpenBattleItems() {
        ASSERT_TRUE(TapWhenReady("UseItemButton"));
        Settle();
        ASSERT_TRUE(ui.IsVisible("BattleItemSelectPopupController"));
    }
};

TEST_F(ItemFlowTest, TheItemScreenListsEveryCommonItemInTableOrderWithItsCount) {
    EnterBattle();
    GameManager::Instance().AddItemOwnData(11, 12);
    ASSERT_TRUE(TapWhenReady("BattleUI/Menu/Footer/ItemListButton"));
    ASSERT_TRUE(WaitForScene("ItemList"));
    Settle();

    std::vector<std::string> shown;
    auto* content = ui.Find("ItemScrollList/Content");
    ASSERT_NE(content, nullptr) << ui.DumpTree();
    // The icons sit inside rows, so going through the rows in turn and each row's children in turn
    // gives the order in which the player reads them.
    for (const auto& row : content->Children()) {
        for (const auto& icon : row->Children()) shown.push_back(icon->Name());
    }
    std::vector<std::string> expected;
    // The expected list comes from the item table itself, with the disabled items left out, so new
    // table rows need no change here.
    for (const auto& item : Master::MasterDataManager::Instance().ItemMaster().param) {
        if (item.IsCommon() && item.IsEnabled()) expected.push_back("Item" + std::to_string(item.Id()));
    }
    EXPECT_EQ(shown, expected) << "owned or not, in table order; gold, experience and crystals are not listed";
    EXPECT_EQ(ui.Text("Item11/QuantityText"), "x12");
    // Item 12 was never given, so it must be listed with a count of zero and not be missing.
    EXPECT_EQ(ui.Text("Item12/QuantityText"), "x0");

    ASSERT_TRUE(TapWhenReady("ItemList/Item11"));
    Settle();
    EXPECT_EQ(ui.Text("ItemInfoPopupController/Title"), "銀の封じ鍵");
    EXPECT_EQ(ui.Text("ItemInfoPopupController/QuantityText"), "x12");
    EXPECT_EQ(ui.Text("ItemInfoPopupController/DescriptionText"), "人間のキャラの封印をひとつ解く鍵。");
    ASSERT_TRUE(TapWhenReady("ItemInfoPopupController/CloseButton"));
    Settle();

    ASSERT_TRUE(TapWhenReady("ItemListCloseButton"));
    // The second argument turns the wait around: it ends when the scene is gone.
    ASSERT_TRUE(WaitForScene("ItemList", false));
    Rt().RunFrames(2);
    EXPECT_TRUE(BattleModel::Instance().IsBattleViewActive()) << "closing gives the battle its camera back";
}

TEST_F(ItemFlowTest, SkillPotionsResetOrShortenTheCoolDownsAndAreSpent) {
    EnterBattle();
    auto& game = GameManager::Instance();
    // One of item 401 and two of item 402, so that a single use shows one running out and the
    // other going down to 1.
    game.AddItemOwnData(401, 1);
    game.AddItemOwnData(402, 2);

    // The small drop takes 10 s off every cool-down and never goes below zero.
    SetCoolTime(1, BattleAttackType::Skill, 25);
    // 4 - 10 would be -6, so this one must stop at 0. The 10 below lands on 0 exactly, and 60
    // leaves 50.
    SetCoolTime(1, BattleAttackType::SpecialSkill, 4);
    SetCoolTime(2, BattleAttackType::Skill, 10);
    SetCoolTime(2, BattleAttackType::SpecialSkill, 60);
    OpenBattleItems();
    EXPECT_EQ(ui.Text("Item402/QuantityText"), "x2");
    ASSERT_TRUE(TapWhenReady("BattleItemSelectPopupController/Item402"));
    Settle();
    // The confirmation shows the count held before the use; the item is only spent by the use
    // button.
    EXPECT_EQ(ui.Text("BattleUseItemConfirmPopupController/QuantityText"), "x2");
    ASSERT_TRUE(TapWhenReady("BattleUseItemConfirmPopupController/UseButton"));
    Settle();
    EXPECT_FALSE(PopupManager::Instance().HasActivePopup()) << "both pop-ups close after the use";
    // 25 - 10 gives exactly 15, which also requires that the cool-downs do not run down by
    // themselves while the pop-ups open and close.
    EXPECT_FLOAT_EQ(CoolTime(1, BattleAttackType::Skill), 15);
    EXPECT_FLOAT_EQ(CoolTime(1, BattleAttackType::SpecialSkill), 0);
    EXPECT_FLOAT_EQ(CoolTime(2, BattleAttackType::Skill), 0);
    EXPECT_FLOAT_EQ(CoolTime(2, BattleAttackType::SpecialSkill), 50);
    EXPECT_EQ(game.GetItemOwnDataById(402).Quantity(), 1);

    // The big drop makes every skill ready at once.
    OpenBattleItems();
    ASSERT_TRUE(TapWhenReady("BattleItemSelectPopupController/Item401"));
    Settle();
    ASSERT_TRUE(TapWhenReady("BattleUseItemConfirmPopupController/UseButton"));
    Settle();
    // After the small drop 15 and 50 seconds were still left on two skills, so those two show that
    // the big drop clears whatever remains.
    for (int number : {1, 2}) {
        for (auto type : {BattleAttackType::Skill, BattleAttackType::SpecialSkill}) {
            EXPECT_FLOAT_EQ(CoolTime(number, type), 0) << number;
        }
    }
    EXPECT_EQ(game.GetItemOwnDataById(401).Quantity(), 0);

    // None left: still listed, drawn red, and the use button refuses.
    SetCoolTime(1, BattleAttackType::Skill, 30);
    OpenBattleItems();
    EXPECT_EQ(ui.Text("Item401/QuantityText"), "x0");
    ASSERT_TRUE(TapWhenReady("BattleItemSelectPopupController/Item401"));
    Settle();
    EXPECT_FALSE(ui.IsInteractable("BattleUseItemConfirmPopupController/UseButton"));
    auto* quantity = ui.Find("BattleUseItemConfirmPopupController/QuantityText");
    ASSERT_NE(quantity, nullptr);
    // The colour is checked by range, strong red with little green, so the exact shade may change.
    // The cast does no check of its own and relies on this node being a text.
    EXPECT_GT(static_cast<UI::Text*>(quantity)->Style().color.r, 0.8f);
    EXPECT_LT(static_cast<UI::Text*>(quantity)->Style().color.g, 0.5f);
    // The cool-down set before the pop-up opened is untouched, so looking at an item that has run
    // out has no effect.
    EXPECT_FLOAT_EQ(CoolTime(1, BattleAttackType::Skill), 30);
}

}  // namespace
}  // namespace Velmora

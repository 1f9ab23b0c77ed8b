// The summoning screen, a ten-fold result, the summon show, the shop and the item screen drawn on the
// desktop, each reached through its buttons from the battle.
#include "DesktopPictures.h"
#include "core/GameManager.h"

namespace Velmora::Testing {
namespace {

using CommonLibrary::GameManager;

// Each test hands Picture a name, a list of steps and a number. The steps are polled functions
// that return true once their condition holds or their tap is done, so their order is the path
// through the screens. With puts the shared way into the battle in front of a test's own steps.
class SummonPicturesTest : public DesktopPicturesTest {
protected:
    // Into the battle of a player with crystals, gold and a few items.
    std::vector<std::function<bool()>> IntoBattle() {
        return {Loaded("Title"),
                [] {
                    // Granted on the title, before the start button is tapped, so the battle opens
                    // with these holdings.
                    auto& game = GameManager::Instance();
                    game.PlayerInfo().IncreaseCrystal(240);
                    game.PlayerInfo().IncreaseGold(180000);
                    // The count follows from the id: 21 gives 21 % 7 + 3 = 3, and 201 gives 5 + 3
                    // = 8, so no item is added with zero.
                    for (int id : {11, 21, 31, 101, 201, 401, 402, 501, 506, 511}) game.AddItemOwnData(id, id % 7 + 3);
                    // True on the first call ends the step, so the grants are not added again.
                    return true;
                },
                TutorialDone(), Tap("Title/StartButton"), Loaded("BattleUI"),
                [this] { return !ui.Exists("GetRewardPopupController"); }};
    }
    std::vector<std::function<bool()>> With(std::vector<std::function<bool()>> more) {
        auto steps = IntoBattle();
        steps.insert(steps.end(), more.begin(), more.end());
        return steps;
    }
};

TEST_F(SummonPicturesTest, TheSummoningScreenAfterASummon) {
    Picture("summon",
            With({Tap("BattleUI/Menu/Footer/GachaButton"), Loaded("Gacha"), Tap("SingleGachaButton"),
                  Tap("GachaConfirmPopupController/YesButton"), Shown("GachaResultPanel")}),
            20);
}

// No step waits for GachaResultPanel here, so the list ends at the confirming tap.
TEST_F(SummonPicturesTest, TheSummonShow) {
    Picture("summon-show",
            With({Tap("BattleUI/Menu/Footer/GachaButton"), Loaded("Gacha"), Tap("SingleGachaButton"),
                  Tap("GachaConfirmPopupController/YesButton")}),
            70);
}

// The popup shows before its results are all out, hence the further wait for Result10.
TEST_F(SummonPicturesTest, ATenFoldResult) {
    Picture(
        "summon-ten",
        With({Tap("BattleUI/Menu/Footer/GachaButton"), Loaded("Gacha"), Tap("ConsecutiveGachaButton"),
              Tap("GachaConsecutiveConfirmPopupController/YesButton"), Shown("GachaConsecutiveResultPopupController"),
              [this] { return ui.IsVisible("Result10"); }}),
        20);
}

// Stops at Result4 with a smaller last number, 4 instead of 20, to catch the row half filled.
TEST_F(SummonPicturesTest, ATenFoldResultComingOutOneByOne) {
    Picture(
        "summon-ten-coming",
        With({Tap("BattleUI/Menu/Footer/GachaButton"), Loaded("Gacha"), Tap("ConsecutiveGachaButton"),
              Tap("GachaConsecutiveConfirmPopupController/YesButton"), [this] { return ui.IsVisible("Result4"); }}),
        4);
}

// The shop is entered from the item screen, so ItemList must load before ShopButton is tapped.
TEST_F(SummonPicturesTest, TheShop) {
    Picture("shop",
            With({Tap("BattleUI/Menu/Footer/ItemListButton"), Loaded("ItemList"), Tap("ShopButton"), Loaded("Shop")}),
            20);
}

TEST_F(SummonPicturesTest, TheItemScreen) {
    Picture("items", With({Tap("BattleUI/Menu/Footer/ItemListButton"), Loaded("ItemList")}), 20);
}

}  // namespace
}  // namespace Velmora::Testing

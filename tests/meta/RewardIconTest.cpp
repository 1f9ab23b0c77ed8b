// A reward's icon tells what the reward is: each type opens its own information pop-up, an id the
// tables do not have opens nothing; the reward pop-up names the reward, with a sparkle that fades.
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "meta/RewardIcon.h"
#include "platform/headless/UiAutomation.h"
#include "presentation/PopupManager.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

class RewardIconTest : public Testing::HeadlessTest {
protected:
    // The base class sets up first, then the result of Instance() is dropped: the call is made
    // only so that the GameManager exists before a pop-up is opened.
    void SetUp() override {
        HeadlessTest::SetUp();
        CommonLibrary::GameManager::Instance();
    }
    // Treats the last active pop-up as the top one. With none open it gives an empty string, which
    // is what the table rows expecting no pop-up compare against.
    static std::string TopPopup() {
        auto popups = PopupManager::Instance().ActivePopups();
        return popups.empty() ? std::string() : popups.back()->Name();
    }
    UiAutomation ui;
};

TEST_F(RewardIconTest, EachTypeOpensItsInformation) {
    const auto& master = Master::MasterDataManager::Instance();
    struct Case {
        int type, id;
        const char* popup;
        std::string title;
    };
    // Type 1 differs from the others on an unknown id: 99999 still opens the item pop-up, titled
    // "？", while types 2 and 4 open nothing. An empty title means the title is not checked, not
    // that it must be blank.
    const Case cases[] = {
        {1, 3, "ItemInfoPopupController", master.GetItemMasterById(3)->Name()},
        {2, 4, "CharaInfoPopupController", ""},
        {3, 1, "CharaInfoPopupController", ""},
        {4, 9, "BgmInfoPopupController", ""},
        {1, 99999, "ItemInfoPopupController", "？"},
        {2, 99999, "", ""},
        {4, 99999, "", ""},
        {7, 1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " id " << c.id);
        // Clears what the row before opened and lets a frame pass. Otherwise the rows that expect
        // nothing would find the earlier pop-up on top.
        PopupManager::Instance().ClearAll();
        Rt().RunFrame();
        RewardIcon::ShowInfo(c.type, c.id, 5);
        EXPECT_EQ(TopPopup(), c.popup);
        if (!c.title.empty()) {
            EXPECT_EQ(ui.Text(std::string("PopupManager/PopupHolder/") + c.popup + "/Window/TitleBand/Title"), c.title);
        }
    }
}

TEST_F(RewardIconTest, TheRewardPopUpNamesWhatCameAndHowMany) {
    const auto& master = Master::MasterDataManager::Instance();
    struct Case {
        int type, id, quantity;
        std::string name;
    };
    const Case cases[] = {
        {1, 301, 2, master.GetItemMasterById(301)->Name()},
        {2, 4, 1, master.GetBattleCharaMasterById(4)->Name()},
        {3, 1, 1, master.GetSupportCharaMasterById(1)->Name()},
        {4, 9, 1, master.GetBgmMasterById(9)->Name()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The controller is filled directly, without going through an icon. No frame runs before
        // the texts are read, so SetUp has to write them at once.
        PopupManager::Instance().GetRewardPopupController().SetUp(c.type, c.id, c.quantity);
        const std::string content = "PopupManager/PopupHolder/GetRewardPopupController/Window/Content/";
        EXPECT_EQ(ui.Text(content + "NameText"), c.name);
        EXPECT_EQ(ui.Text(content + "QuantityText"), std::to_string(c.quantity));
        EXPECT_TRUE(ui.Exists(content + "IconFrame/Icon"));
        // This has to stop the test on failure: if the sparkle never appeared, the check below
        // that it has gone would pass for the wrong reason.
        ASSERT_TRUE(ui.Exists(content + "IconFrame/Sparkle"));
        Rt().RunSeconds(1);
        EXPECT_FALSE(ui.Exists(content + "IconFrame/Sparkle")) << "the sparkle goes once it has faded";
        // The paths name the controller, not the reward, so a pop-up left open could answer for
        // the next row.
        PopupManager::Instance().ClearAll();
        Rt().RunFrame();
    }
}

}  // namespace
}  // namespace Velmora

// Expeditions as a player runs them: the 探索 footer button, a place, a character sent off, the
// countdown on the fake clock, the result collected; the immediate return by video; an expedition
// that ends while the game is closed.
#include <gtest/gtest.h>

#include <map>

#include "app/GameApp.h"
#include "battle/BattleModel.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "presentation/TransitionManager.h"
#include "services/AdPlacement.h"
#include "services/AnalyticsManager.h"
#include "services/LocalRewardedVideoNetwork.h"
#include "support/BattleFlowTest.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;

// The trailing slash lets Info, InfoInteractable and the button taps append a child's name
// directly.
constexpr const char* kInfo = "ExpeditionInfo/ExpeditionInfoPanel/";
constexpr const char* kOK = "OKCancelPopupController/Window/OKButton";

class ExpeditionFlowTest : public Testing::BattleFlowTest {
protected:
    // From the battle: the footer button, then the place.
    void OpenPlace(int placeId) {
        ASSERT_TRUE(TapWhenReady("BattleUI/Menu/Footer/ExpeditionListButton")) << ui.DumpTree();
        ASSERT_TRUE(RunUntil([] { return Loaded("ExpeditionList"); }, 2));
        ASSERT_TRUE(TapWhenReady("Place" + std::to_string(placeId))) << ui.DumpTree();
        ASSERT_TRUE(RunUntil([] { return Loaded("ExpeditionInfo"); }, 2));
        Rt().RunFrames(2);
    }
    void Send(int charaId) {
        ASSERT_TRUE(TapWhenReady("Chara" + std::to_string(charaId))) << ui.DumpTree();
        ASSERT_EQ(ui.Text("OKCancelPopupController/Window/TitleBand/Title"), "探索確認");
        ASSERT_TRUE(TapWhenReady(kOK));
        Rt().RunFrames(10);
    }
    std::string Info(const std::string& path) { return ui.Text(kInfo + path); }
    bool InfoInteractable(const std::string& path) { return ui.IsInteractable(kInfo + path); }
    int Owned(int itemId) {
        for (const auto& item : GameManager::Instance().ItemOwnList()) {
            if (item.Id() == itemId) return item.Quantity();
        }
        return 0;
    }
};

TEST_F(ExpeditionFlowTest, ACharacterGoesCountsDownAndBringsItemsBack) {
    EnterBattle();
    auto& game = GameManager::Instance();
    game.AddBattleCharaOwnData(3);
    OpenPlace(1);
    EXPECT_FALSE(BattleModel::Instance().IsBattleViewActive());
    EXPECT_EQ(Info("TimeGroup/TimeLabelText"), "探索時間");
    EXPECT_EQ(Info("TimeGroup/TimeText"), "00:30:00");
    // The pair in the battle cannot go; nobody can be sent twice.
    EXPECT_EQ(ui.Text("Chara1/StateTag/StateText"), "出撃中");
    // She would suit the mill: the mark says so beside her state, not over it.
    ASSERT_TRUE(ui.IsVisible("Chara1/AdvantageMark"));
    EXPECT_FALSE(ui.Find("Chara1/AdvantageMark")->WorldRect().Overlaps(ui.Find("Chara1/StateTag")->WorldRect()));
    EXPECT_FALSE(ui.IsVisible("Chara1/CharaIcon/NameBand")) << "the row writes her full name beside the badge";
    // The list of who may go ends clear above the buttons under it.
    const Rect list = ui.Find(std::string(kInfo) + "CharaList")->WorldRect();
    for (const char* button : {"ItemListButton", "ImmediateReturnButton", "ResultButton"}) {
        EXPECT_GE(ui.Find(std::string(kInfo) + button)->WorldRect().y - (list.y + list.h), 12) << button;
    }
    EXPECT_FALSE(ui.IsInteractable("Chara1"));
    EXPECT_FALSE(InfoInteractable("ImmediateReturnButton"));
    EXPECT_FALSE(InfoInteractable("ResultButton"));

    Send(3);
    auto* chara = game.GetBattleCharaOwnDataById(3);
    ASSERT_EQ(chara->ExpeditingId(), 1);
    EXPECT_NE(game.GetAchievedInfoById(55), nullptr) << "the first expedition is an achievement";
    EXPECT_FALSE(chara->IsExpeditionFinished());
    EXPECT_EQ(Info("TimeGroup/TimeLabelText"), "残り時間");
    EXPECT_FALSE(ui.IsVisible(std::string(kInfo) + "CharaList"));
    // The one away is shown large with her full name under her portrait, and only there: no band of
    // her short name across the portrait's face.
    EXPECT_EQ(Info("ExpeditingChara/NameText"),
              Master::MasterDataManager::Instance().GetBattleCharaMasterById(3)->Name());
    EXPECT_TRUE(ui.IsVisible(std::string(kInfo) + "ExpeditingChara/CharaIcon"));
    EXPECT_FALSE(ui.IsVisible(std::string(kInfo) + "ExpeditingChara/CharaIcon/NameBand"));
    EXPECT_TRUE(InfoInteractable("ImmediateReturnButton"));
    EXPECT_FALSE(InfoInteractable("ResultButton"));

    // The countdown follows the clock, once a second.
    Clock().Advance(TimeSpan::FromSeconds(600));
    Rt().RunSeconds(1.1);
    // The fake clock also moves with the frames the taps took.
    EXPECT_EQ(Info("TimeGroup/TimeText").substr(0, 6), "00:19:");
    Clock().Advance(TimeSpan::FromSeconds(1200));
    Rt().RunSeconds(1.1);
    EXPECT_TRUE(chara->IsExpeditionFinished());
    EXPECT_EQ(Info("TimeGroup/TimeText"), "00:00:00");
    EXPECT_FALSE(InfoInteractable("ImmediateReturnButton"));
    EXPECT_TRUE(InfoInteractable("ResultButton"));

    // Another place lists the character as away.
    ASSERT_TRUE(TapWhenReady(std::string(kInfo) + "BackButton"));
    ASSERT_TRUE(RunUntil([] { return !Loaded("ExpeditionInfo"); }, 2));
    EXPECT_EQ(ui.Text("Place1/NameBand/StatusText"), "帰還");
    ASSERT_TRUE(TapWhenReady("Place2"));
    ASSERT_TRUE(RunUntil([] { return Loaded("ExpeditionInfo"); }, 2));
    Rt().RunFrames(2);
    EXPECT_EQ(ui.Text("Chara3/StateTag/StateText"), "探索中");
    EXPECT_FALSE(ui.IsInteractable("Chara3"));
    ASSERT_TRUE(TapWhenReady(std::string(kInfo) + "BackButton"));
    ASSERT_TRUE(RunUntil([] { return !Loaded("ExpeditionInfo"); }, 2));

    // Collecting: the pop-up lists every find and the player holds them.
    std::map<int, int> before;
    for (const auto& row : Master::MasterDataManager::Instance().ExpeditionItemMaster().param) {
        if (row.PlaceId() == 1) before[row.ItemId()] = Owned(row.ItemId());
    }
    ASSERT_TRUE(TapWhenReady("Place1"));
    ASSERT_TRUE(RunUntil([] { return Loaded("ExpeditionInfo"); }, 2));
    ASSERT_TRUE(TapWhenReady(std::string(kInfo) + "ResultButton"));
    const std::string popup = "ExpeditionResultItemListPopupController/Window/Content/";
    ASSERT_TRUE(ui.Exists(popup + "ItemList")) << ui.DumpTree();
    int icons = 0;
    UI::Node* grid = ui.Find(popup + "ItemList/Content");
    ASSERT_NE(grid, nullptr);
    for (const auto& row : grid->Children()) icons += static_cast<int>(row->Children().size());
    EXPECT_GE(icons, 2) << "two fixed finds at least";
    int gained = 0;
    for (const auto& [itemId, quantity] : before) gained += Owned(itemId) - quantity;
    EXPECT_GT(gained, 0);
    EXPECT_EQ(chara->ExpeditingId(), 0);
    EXPECT_FALSE(chara->IsExpeditionFinished());
    EXPECT_EQ(Info("TimeGroup/TimeLabelText"), "探索時間");
    EXPECT_TRUE(ui.IsInteractable("Chara3"));

    // Closing the menus brings the battle back.
    ASSERT_TRUE(TapWhenReady("ExpeditionResultItemListPopupController/Window/CloseButton"));
    ASSERT_TRUE(TapWhenReady(std::string(kInfo) + "BackButton"));
    ASSERT_TRUE(RunUntil([] { return !Loaded("ExpeditionInfo"); }, 2));
    EXPECT_EQ(ui.Text("Place1/NameBand/StatusText"), "");
    ASSERT_TRUE(TapWhenReady("ExpeditionList/ExpeditionListPanel/CloseButton"));
    ASSERT_TRUE(RunUntil([] { return !Loaded("ExpeditionList"); }, 2));
    Rt().RunFrames(2);
    EXPECT_TRUE(BattleModel::Instance().IsBattleViewActive());
}

TEST_F(ExpeditionFlowTest, AWatchedVideoBringsTheCharacterBackAtOnce) {
    EnterBattle();
    auto& game = GameManager::Instance();
    game.AddBattleCharaOwnData(3);
    OpenPlace(2);
    Send(3);
    auto* chara = game.GetBattleCharaOwnDataById(3);

    // Skipping the video changes nothing.
    ASSERT_TRUE(TapWhenReady(std::string(kInfo) + "ImmediateReturnButton"));
    EXPECT_EQ(ui.Text("OKCancelPopupController/Window/Content/Message"), "動画を見て探索を即時帰還させますか？");
    ASSERT_TRUE(TapWhenReady(kOK));
    ASSERT_TRUE(RunUntil([&] { return ui.IsVisible("RewardedVideo/Card"); }, 2));
    ASSERT_TRUE(TapWhenReady("RewardedVideo/CloseButton"));
    Rt().RunSeconds(LocalRewardedVideoNetwork::kVideoSeconds + 1);
    EXPECT_FALSE(chara->IsExpeditionFinished());
    EXPECT_EQ(AnalyticsManager::Count("ExpeditionImmediateReturnMovieCompleted"), 0);

    // The skipped video was shown all the same: the next comes only after the ad network's interval.
    EXPECT_FALSE(ui.IsVisible(std::string(kInfo) + "ImmediateReturnButton"));
    Rt().RunSeconds(AdCaps().minIntervalSeconds);
    ASSERT_TRUE(TapWhenReady(std::string(kInfo) + "ImmediateReturnButton", 5));
    ASSERT_TRUE(TapWhenReady(kOK));
    ASSERT_TRUE(RunUntil([&] { return ui.IsVisible("RewardedVideo/Card"); }, 5));
    Rt().RunSeconds(LocalRewardedVideoNetwork::kVideoSeconds + 0.5);
    EXPECT_TRUE(chara->IsExpeditionFinished());
    EXPECT_EQ(chara->ExpeditingId(), 2);
    EXPECT_EQ(AnalyticsManager::Count("DisplayExpeditionImmediateReturn"), 2);
    EXPECT_EQ(AnalyticsManager::Count("ExpeditionImmediateReturnMovieCompleted"), 1);
    ASSERT_TRUE(TapWhenReady("RewardedVideo/CloseButton"));
    EXPECT_TRUE(InfoInteractable("ResultButton"));
    EXPECT_FALSE(InfoInteractable("ImmediateReturnButton"));
}

TEST_F(ExpeditionFlowTest, AnExpeditionThatEndsWhileTheGameIsClosedWaitsFinished) {
    EnterBattle();
    GameManager::Instance().AddBattleCharaOwnData(3);
    GameManager::Instance().AddBattleCharaOwnData(4);
    OpenPlace(1);
    Send(3);
    ASSERT_TRUE(TapWhenReady(std::string(kInfo) + "BackButton"));
    ASSERT_TRUE(RunUntil([] { return !Loaded("ExpeditionInfo"); }, 2));
    ASSERT_TRUE(TapWhenReady("Place3"));  // two hours
    ASSERT_TRUE(RunUntil([] { return Loaded("ExpeditionInfo"); }, 2));
    Send(4);
    // Quitting saves; the game comes back an hour later.
    Rt().Platform().SetInBackground(true);
    Rt().RunFrames(2);
    // Both were sent shortly after the default start. An hour later the 30 minutes of place 1 are
    // over, and the two hours of place 3 have about one left.
    StartRuntime(DefaultStart() + TimeSpan::FromHours(1));
    EnterBattle();
    // The hour away pays its resume reward first.
    const std::string resume = "GetResumeRewardPopupController/Window/CloseButton";
    ASSERT_TRUE(RunUntil([&] { return ui.Exists(resume); }, 3));
    ASSERT_TRUE(TapWhenReady(resume));
    Rt().RunSeconds(0.5);
    // Fetched only now, because the restart above replaced the running game; the first session
    // keeps no reference past it.
    auto& game = GameManager::Instance();
    EXPECT_TRUE(game.GetBattleCharaOwnDataById(3)->IsExpeditionFinished());
    EXPECT_EQ(game.GetBattleCharaOwnDataById(3)->ExpeditingId(), 1);
    EXPECT_FALSE(game.GetBattleCharaOwnDataById(4)->IsExpeditionFinished()) << "still away";
    OpenPlace(1);
    EXPECT_TRUE(InfoInteractable("ResultButton"));
}

}  // namespace
}  // namespace Velmora

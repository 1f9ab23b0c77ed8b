// Coming back to the game after a night away: the login bonus shows first, the resume reward after
// it has been closed, and the reward's video pays it once more when watched through.
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "battle/BattleModel.h"
#include "core/GameManager.h"
#include "core/ResumeReward.h"
#include "master/MasterDataManager.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "presentation/BattleLifecycle.h"
#include "presentation/PopupManager.h"
#include "presentation/TransitionManager.h"
#include "services/AnalyticsManager.h"
#include "services/LocalRewardedVideoNetwork.h"
#include "support/HeadlessTest.h"
#include "support/ScopedEnv.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;

constexpr const char* kResumePopup = "PopupManager/PopupHolder/GetResumeRewardPopupController";
constexpr const char* kLoginPopup = "PopupManager/PopupHolder/LoginBonusPopupController";
constexpr const char* kGiftPopup = "PopupManager/PopupHolder/GetRewardPopupController";

class ResumeRewardFlowTest : public Testing::HeadlessTest {
protected:
    // A first session that ends by going to the background, then a cold start `away` later.
    void PlayedAndLeft(TimeSpan away) {
        GameManager::Instance();
        Rt().RunFrames(5);
        GameManager::Instance().OnApplicationPause(true);
        StartRuntime(DefaultStart() + away);
    }
    // The first enemy of the ladder on the field (as a fresh game has it).
    void InstallBattleStandIns() {
        const auto& master = Master::MasterDataManager::Instance();
        const auto* encount = master.GetEnemyEncountMasterById(1);
        const auto* lv = master.GetEnemyLvMasterByEnemyLv(1);
        ASSERT_TRUE(encount != nullptr && lv != nullptr);
        const CurrentEnemyData enemy(*encount, *lv);
        BattleModel::Instance().SetCurrentEnemyData(enemy);
        enemyExp = enemy.Exp();
        enemyGold = enemy.Gold();
        ASSERT_GT(enemyExp, 0);
    }
    static int Pay(int value, int minutes) { return CommonLibrary::ResumeReward::Pay(value, minutes); }
    void EnterBattle() {
        StartGame();
        ASSERT_TRUE(RunUntil([] { return Scene::SceneManager::Instance().IsLoaded("Title"); }, 5));
        Testing::FinishTutorialOfNewGame();
        ASSERT_TRUE(TapWhenReady("Title/StartButton", 3));
        ASSERT_TRUE(RunUntil([] { return Scene::SceneManager::Instance().IsLoaded("Battle"); }, 3));
        // Once the overlay and the enemy are on, the fight stands still so that its kills do not mix
        // into the amounts.
        ASSERT_TRUE(RunUntil([] { return Scene::SceneManager::Instance().IsLoaded("BattleUI"); }, 3));
        Rt().Frames().SetTimeScale(0);
    }
    // Waits for the node to take taps (a pop-up's show animation, a fade), then taps it.
    bool TapWhenReady(const std::string& path, double seconds) {
        return RunUntil([&] { return static_cast<bool>(ui.Tap(path)); }, seconds);
    }
    void Tap(const std::string& path) {
        auto tapped = ui.Tap(path);
        ASSERT_TRUE(tapped) << path << ": " << tapped.error() << "\n" << ui.DumpTree();
    }

    UiAutomation ui;
    int enemyExp = 0;
    int enemyGold = 0;
};

TEST_F(ResumeRewardFlowTest, LoginBonusFirstThenTheResumeRewardThenItsVideo) {
    // Paused at 09:00 on the first day, back at 11:00 the next: a login day and 60 minutes away.
    PlayedAndLeft(TimeSpan::FromHours(26));
    InstallBattleStandIns();
    auto& player = GameManager::Instance().PlayerInfo();
    const int exp0 = player.Exp();
    const int gold0 = player.Gold();
    const int crystal0 = player.CrystalCount();
    EnterBattle();

    ASSERT_TRUE(RunUntil([&] { return ui.Exists(kLoginPopup); }, 2)) << ui.DumpTree();
    // The second login day's gift is the calendar's second row, given as the pop-up opens.
    const auto& gift = Master::MasterDataManager::Instance().LoginBonusMaster().param.at(1);
    ASSERT_EQ(gift.BonusType(), 1);
    ASSERT_EQ(gift.BonusId(), 3) << "crystals";
    EXPECT_EQ(player.CrystalCount(), crystal0 + gift.Quantity());
    Rt().RunSeconds(2);
    EXPECT_FALSE(ui.Exists(kResumePopup)) << "the resume reward waits for the login bonus";
    EXPECT_EQ(player.Exp(), exp0);

    // The gift's pop-up comes up over the calendar; close both.
    ASSERT_TRUE(ui.Exists(kGiftPopup));
    EXPECT_EQ(ui.Text(std::string(kGiftPopup) + "/Window/Content/QuantityText"), std::to_string(gift.Quantity()));
    ASSERT_TRUE(TapWhenReady(std::string(kGiftPopup) + "/Window/CloseButton", 2));
    EXPECT_FALSE(ui.Exists(kResumePopup)) << "still behind the calendar";
    ASSERT_TRUE(TapWhenReady(std::string(kLoginPopup) + "/Window/CloseButton", 2));
    ASSERT_TRUE(RunUntil([&] { return ui.Exists(kResumePopup); }, 2));
    const int exp = Pay(enemyExp, 60);
    const int gold = Pay(enemyGold, 60);
    EXPECT_EQ(ui.Text(std::string(kResumePopup) + "/Window/Content/ExpRow/Amount"), std::to_string(exp));
    EXPECT_EQ(ui.Text(std::string(kResumePopup) + "/Window/Content/GoldRow/Amount"), std::to_string(gold));
    EXPECT_EQ(player.Exp(), exp0 + exp);
    EXPECT_EQ(player.Gold(), gold0 + gold);
    EXPECT_EQ(GameManager::Instance().ResumeBonusMinutes(), 0);
    EXPECT_EQ(AnalyticsManager::Count("DisplayResumeBonus"), 1);

    ASSERT_TRUE(TapWhenReady(std::string(kResumePopup) + "/Window/MovieButton", 2));
    Rt().RunFrame();
    EXPECT_TRUE(ui.IsVisible("RewardedVideo/Card"));
    // Nothing before the video has played through.
    Rt().RunSeconds(LocalRewardedVideoNetwork::kVideoSeconds - 1);
    EXPECT_EQ(player.Exp(), exp0 + exp);
    Rt().RunSeconds(1.1);
    EXPECT_EQ(player.Exp(), exp0 + 2 * exp);
    EXPECT_EQ(player.Gold(), gold0 + 2 * gold);
    EXPECT_EQ(AnalyticsManager::Count("ResumeBonusMovieCompleted"), 1);
    Tap("RewardedVideo/CloseButton");
    EXPECT_FALSE(ui.IsVisible("RewardedVideo/Card"));
    EXPECT_EQ(ui.Text("PopupManager/PopupHolder/OKPopupController/Window/TitleBand/Title"), "ボーナス");
    EXPECT_EQ(player.Exp(), exp0 + 2 * exp) << "paid once";
}

TEST_F(ResumeRewardFlowTest, TheDaysGiftStaysDueWhenTheGameIsClosedAtTheTitle) {
    PlayedAndLeft(TimeSpan::FromHours(26));  // the next day: a login day
    StartGame();
    ASSERT_TRUE(RunUntil([] { return Scene::SceneManager::Instance().IsLoaded("Title"); }, 5));
    Testing::FinishTutorialOfNewGame();
    ASSERT_EQ(GameManager::Instance().PlayerInfo().TotalLoginCount(), 2) << "counted on the title";
    const int crystal0 = GameManager::Instance().PlayerInfo().CrystalCount();
    GameManager::Instance().OnApplicationPause(true);  // closed at the title

    // Started again ten minutes later, the same day: the calendar still opens, and gives its gift once.
    StartRuntime(DefaultStart() + TimeSpan::FromHours(26) + TimeSpan::FromMinutes(10));
    InstallBattleStandIns();
    EnterBattle();
    ASSERT_TRUE(RunUntil([&] { return ui.Exists(kLoginPopup); }, 2)) << ui.DumpTree();
    auto& player = GameManager::Instance().PlayerInfo();
    EXPECT_EQ(player.TotalLoginCount(), 2);
    const auto& gift = Master::MasterDataManager::Instance().LoginBonusMaster().param.at(1);
    EXPECT_EQ(player.CrystalCount(), crystal0 + gift.Quantity());
    EXPECT_FALSE(GameManager::Instance().IsLoginBonusProcessRequired());

    // Once shown, a third start that day opens no calendar.
    GameManager::Instance().OnApplicationPause(true);
    StartRuntime(DefaultStart() + TimeSpan::FromHours(26) + TimeSpan::FromMinutes(20));
    InstallBattleStandIns();
    EnterBattle();
    Rt().Frames().SetTimeScale(1);
    Rt().RunSeconds(2);
    EXPECT_FALSE(ui.Exists(kLoginPopup));
    EXPECT_EQ(GameManager::Instance().PlayerInfo().CrystalCount(), crystal0 + gift.Quantity());
}

TEST_F(ResumeRewardFlowTest, SkippingTheVideoPaysNothingMore) {
    PlayedAndLeft(TimeSpan::FromSeconds(7 * 60 + 30));  // same day: no login bonus
    InstallBattleStandIns();
    auto& player = GameManager::Instance().PlayerInfo();
    const int exp0 = player.Exp();
    EnterBattle();
    ASSERT_TRUE(RunUntil([&] { return ui.Exists(kResumePopup); }, 2));
    EXPECT_FALSE(ui.Exists(kLoginPopup));
    EXPECT_EQ(player.Exp(), exp0 + Pay(enemyExp, 7));

    ASSERT_TRUE(TapWhenReady(std::string(kResumePopup) + "/Window/MovieButton", 2));
    Rt().RunSeconds(3);
    Tap("RewardedVideo/CloseButton");
    Rt().RunSeconds(LocalRewardedVideoNetwork::kVideoSeconds);
    EXPECT_EQ(player.Exp(), exp0 + Pay(enemyExp, 7));
    EXPECT_EQ(AnalyticsManager::Count("ResumeBonusMovieCompleted"), 0);
    EXPECT_EQ(AnalyticsManager::Count("MovieError"), 0);
    EXPECT_FALSE(PopupManager::Instance().HasActivePopup()) << ui.DumpTree();
}

TEST_F(ResumeRewardFlowTest, PastTheDaysVideoLimitTheRewardComesWithoutAVideoButton) {
    Testing::TempDir home;
    Testing::ScopedConfigFile config(home.Path(), "[ads.daily_limit]\nresume_reward = 0\n");
    PlayedAndLeft(TimeSpan::FromMinutes(30));
    InstallBattleStandIns();
    auto& player = GameManager::Instance().PlayerInfo();
    const int exp0 = player.Exp();
    EnterBattle();
    ASSERT_TRUE(RunUntil([&] { return ui.Exists(kResumePopup); }, 2));
    EXPECT_GT(player.Exp(), exp0) << "the reward itself is paid";
    EXPECT_EQ(ui.Text(std::string(kResumePopup) + "/Window/Content/ExpRow/Amount"), std::to_string(player.Exp() - exp0));
    EXPECT_FALSE(ui.IsVisible(std::string(kResumePopup) + "/Window/MovieButton"));
    ASSERT_TRUE(TapWhenReady(std::string(kResumePopup) + "/Window/CloseButton", 2));
    Rt().RunSeconds(1);
    EXPECT_FALSE(PopupManager::Instance().HasActivePopup()) << ui.DumpTree();
    EXPECT_FALSE(ui.IsVisible("RewardedVideo/Card"));
    EXPECT_EQ(AnalyticsManager::Count("MovieError") + AnalyticsManager::Count("MovieNotReady"), 0);
}

}  // namespace
}  // namespace Velmora

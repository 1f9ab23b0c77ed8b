// Achievements as a player meets them: a fresh game's first kills reach a chain one step at a time,
// the header announces each and shows its badge, and the ★ list claims both rewards. The battle
// screen's start-up look reports what the player already has, one character every 0.1 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "meta/AchievementFixture.h"
#include "meta/BattleAchievementCheck.h"
#include "support/MenuFlowTest.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;
using Testing::AchievementRow;

constexpr const char* kList = "PopupManager/PopupHolder/AchievementPopupController";
constexpr const char* kReward = "PopupManager/PopupHolder/GetRewardPopupController";
constexpr const char* kBadge = "HeaderManager/Header/CounterRow/AchievementButton/AchievementBadge";
constexpr int kLockedTrack = 9;

class AchievementFlowTest : public Testing::MenuFlowTest {
protected:
    static bool Achieved(int id) { return GameManager::Instance().GetAchievedInfoById(id) != nullptr; }
    static bool Obtained(int id) {
        const auto* info = GameManager::Instance().GetAchievedInfoById(id);
        return info != nullptr && info->IsObtained();
    }
};

TEST_F(AchievementFlowTest, AFreshGameReachesAChainStepByStepAndClaimsBothFromTheList) {
    // A: the first enemy beaten pays crystals; B, behind A, asks the same and unlocks a track.
    Testing::UseAchievementTable({{1, 0, 1, 1, 0, 1, 3, 50, 1}, {2, 1, 1, 1, 0, 4, kLockedTrack, 1, 2}});
    EnterBattle(false);
    auto& player = GameManager::Instance().PlayerInfo();
    ASSERT_TRUE(RunUntil([] { return Achieved(1); }, 120)) << "the first enemy falls";
    EXPECT_FALSE(Achieved(2)) << "B waits for the next report";
    ASSERT_TRUE(RunUntil([&] { return ui.Exists("HeaderManager/UiHolder/Toast"); }, 2));
    EXPECT_EQ(ui.Text("HeaderManager/UiHolder/Toast/Text"), "到達1");
    EXPECT_TRUE(ui.IsVisible(kBadge));
    ASSERT_TRUE(RunUntil([] { return Achieved(2); }, 120)) << "the second enemy falls";
    EXPECT_EQ(player.EnemyLv(), 3);

    ASSERT_TRUE(TapWhenReady("HeaderManager/Header/CounterRow/AchievementButton", 2));
    ASSERT_TRUE(ui.Exists(kList));
    const std::string rows = std::string(kList) + "/Window/Content/AchievementList/Content/";
    EXPECT_TRUE(ui.IsVisible(rows + "Achievement1/AchievedStamp"));
    EXPECT_FALSE(ui.IsVisible(rows + "Achievement1/ObtainedStamp"));

    const int crystal0 = player.CrystalCount();
    ASSERT_TRUE(TapWhenReady(rows + "Achievement1", 2));
    ASSERT_TRUE(ui.Exists(kReward));
    EXPECT_EQ(ui.Text(std::string(kReward) + "/Window/Content/QuantityText"), "50");
    EXPECT_EQ(player.CrystalCount(), crystal0 + 50);
    EXPECT_TRUE(Obtained(1));
    ASSERT_TRUE(TapWhenReady(std::string(kReward) + "/Window/CloseButton", 2));
    ASSERT_TRUE(RunUntil([&] { return !ui.Exists(kReward); }, 2));
    EXPECT_TRUE(ui.IsVisible(rows + "Achievement1/ObtainedStamp"));
    // A claimed row takes no more taps.
    ASSERT_TRUE(TapWhenReady(rows + "Achievement1", 2));
    Rt().RunFrame();
    EXPECT_FALSE(ui.Exists(kReward));
    EXPECT_EQ(player.CrystalCount(), crystal0 + 50);

    ASSERT_TRUE(TapWhenReady(rows + "Achievement2", 2));
    EXPECT_TRUE(Obtained(2));
    const auto unlocked = GameManager::Instance().UnLockedBgmIdList();
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), kLockedTrack), unlocked.end());
    ASSERT_TRUE(TapWhenReady(std::string(kReward) + "/Window/CloseButton", 2));
    Rt().RunSeconds(0.5);
    EXPECT_FALSE(ui.IsVisible(kBadge)) << "nothing left to claim";
}

TEST_F(AchievementFlowTest, TheShippedFirstBossChainIsReachedAndClaimedInAFreshGame) {
    // The table's first chain: the boss of level 10, then level 20, each paying its own currency.
    const auto& master = Master::MasterDataManager::Instance();
    const auto* first = master.GetAchievementMasterById(1);
    const auto* second = master.GetAchievementMasterById(2);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    ASSERT_EQ(second->TriggerId(), 1);
    EnterBattle(false);
    auto& player = GameManager::Instance().PlayerInfo();
    ASSERT_TRUE(RunUntil([] { return Achieved(2); }, 20 * 60)) << "level 20 within twenty minutes";
    const int crystal0 = player.CrystalCount(), gold0 = player.Gold();
    Rt().Frames().SetTimeScale(0);  // the fight stands still while the rewards are taken
    const std::string rows = std::string(kList) + "/Window/Content/AchievementList/Content/";
    ASSERT_TRUE(TapWhenReady("HeaderManager/Header/CounterRow/AchievementButton"));
    for (const auto* row : {first, second}) {
        ASSERT_TRUE(TapWhenReady(rows + "Achievement" + std::to_string(row->Id())));
        ASSERT_TRUE(TapWhenReady(std::string(kReward) + "/Window/CloseButton"));
        ASSERT_TRUE(RunUntil([&] { return !ui.Exists(kReward); }, 2));
    }
    EXPECT_TRUE(Obtained(1));
    EXPECT_TRUE(Obtained(2));
    EXPECT_EQ(player.CrystalCount(), crystal0 + first->RewardQuantity());
    EXPECT_EQ(player.Gold(), gold0 + second->RewardQuantity());
}

TEST_F(AchievementFlowTest, TheBattleStartLooksAtEachCharacterATenthOfASecondApartThenTheBosses) {
    // One level achievement per starting character, and one for a suppression boss beaten twice.
    Testing::UseAchievementTable({{1, 0, 2, 1, 1}, {2, 0, 2, 1, 2}, {3, 0, 16, 2, 7}});
    auto& game = GameManager::Instance();
    game.IncrementSuppressionBeatCount(7);
    game.IncrementSuppressionBeatCount(7);
    EnterBattle(false);
    double first = -1, second = -1, boss = -1;
    ASSERT_TRUE(RunUntil(
        [&] {
            const double now = Rt().Frames().GameTime();
            if (first < 0 && Achieved(1)) first = now;
            if (second < 0 && Achieved(2)) second = now;
            if (boss < 0 && Achieved(3)) boss = now;
            return boss >= 0;
        },
        5));
    ASSERT_GE(first, 0);
    EXPECT_LT(first, second);
    EXPECT_NEAR(second - first, BattleAchievementCheck::kStepInterval, 1.5 / 30);
    EXPECT_GT(boss, second);
}

}  // namespace
}  // namespace Velmora

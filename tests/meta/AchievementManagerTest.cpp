// The check operations: the value rules and sub-conditions of every condition, chains that wait for
// the next report, batches to the listener, the list order and the unclaimed-reward query.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/GameManager.h"
#include "core/SaveData.h"
#include "meta/AchievementFixture.h"
#include "meta/AchievementManager.h"
#include "meta/AchievementWatch.h"

namespace Velmora {
namespace {

using CommonLibrary::AchievementData;
using CommonLibrary::AchievementManager;
using CommonLibrary::GameManager;
using Testing::AchievementRow;

// Gives each test a manager over a table of its own rows and records what the manager tells its
// listener. Tests compare three sources: the ids in batches, the game's own records through
// Achieved, and the manager's AchievementData views.
class AchievementManagerTest : public Testing::HeadlessTest {
protected:
    // The table goes in before Instance() is asked for, because the manager has to find these rows
    // and not the built-in ones. After StartRuntime a test has to call Use again.
    AchievementManager& Use(const std::vector<AchievementRow>& rows) {
        Testing::UseAchievementTable(rows);
        auto& manager = AchievementManager::Instance();
        manager.SetOnAchieved([this](const std::vector<AchievementData*>& batch) {
            // Kept as ids, so batches compares with plain numbers and holds no pointers into a
            // runtime that a test may replace.
            std::vector<int> ids;
            for (auto* d : batch) ids.push_back(d->Id());
            batches.push_back(ids);
        });
        return manager;
    }
    static bool Achieved(int id) { return GameManager::Instance().GetAchievedInfoById(id) != nullptr; }
    // One inner list per listener call: {{1}, {2}} is two calls, {{5, 3}} is one call with two
    // ids.
    std::vector<std::vector<int>> batches;
};

TEST_F(AchievementManagerTest, ValueRulesAndSubConditions) {
    using Report = std::function<void(AchievementManager&)>;
    struct Case {
        const char* what;
        AchievementRow row;
        Report report;
        bool achieved;
    };
    // A row reads id, trigger, condition, value, sub-condition. {1, 0, 2, 150, 3} asks for level
    // 150 on character 3, so the report (4, 1, 1) fails it on the character. With sub-condition 0
    // the same report passes at level 1, since its non-zero third argument stands in for the
    // level. Thresholds are inclusive: 100 reaches 100 but not 101. Conditions 6 to 12 carry no
    // value here, so one matching report is enough.
    const Case cases[] = {
        {"enemy level equal to the threshold", {1, 0, 1, 100, 0}, [](auto& m) { m.CheckEnemyDefeatCount(100); }, true},
        {"enemy level below", {1, 0, 1, 101, 0}, [](auto& m) { m.CheckEnemyDefeatCount(100); }, false},
        {"enemy report ignores a stray sub-condition",
         {1, 0, 1, 5, 7},
         [](auto& m) { m.CheckEnemyDefeatCount(5); },
         true},
        {"level of any character", {1, 0, 2, 20, 0}, [](auto& m) { m.CheckBattleCharaLv(4, 20, 0); }, true},
        {"level below", {1, 0, 2, 20, 0}, [](auto& m) { m.CheckBattleCharaLv(4, 19, 0); }, false},
        {"revived at a low level", {1, 0, 2, 150, 0}, [](auto& m) { m.CheckBattleCharaLv(4, 1, 1); }, true},
        {"revived, but the wrong character", {1, 0, 2, 150, 3}, [](auto& m) { m.CheckBattleCharaLv(4, 1, 1); }, false},
        {"level of the named character", {1, 0, 2, 10, 3}, [](auto& m) { m.CheckBattleCharaLv(3, 10, 0); }, true},
        {"level of another character", {1, 0, 2, 10, 3}, [](auto& m) { m.CheckBattleCharaLv(4, 10, 0); }, false},
        {"support level", {1, 0, 3, 5, 2}, [](auto& m) { m.CheckSupportCharaLv(2, 5); }, true},
        {"support level, other one", {1, 0, 3, 5, 2}, [](auto& m) { m.CheckSupportCharaLv(1, 5); }, false},
        {"battle character count", {1, 0, 4, 3, 0}, [](auto& m) { m.CheckBattleCharaCount(3); }, true},
        {"battle character count below", {1, 0, 4, 3, 0}, [](auto& m) { m.CheckBattleCharaCount(2); }, false},
        {"support character count", {1, 0, 5, 2, 0}, [](auto& m) { m.CheckSupportCharaCount(2); }, true},
        {"summoning", {1, 0, 6, 0, 0}, [](auto& m) { m.CheckTakeGacha(); }, true},
        {"expedition", {1, 0, 7, 0, 0}, [](auto& m) { m.CheckToToExpedition(); }, true},
        {"purchase", {1, 0, 8, 0, 0}, [](auto& m) { m.CheckPurchaseItem(); }, true},
        {"support attached", {1, 0, 9, 0, 0}, [](auto& m) { m.CheckSetSupportChara(); }, true},
        {"seal release", {1, 0, 10, 0, 0}, [](auto& m) { m.CheckReleaseSeal(); }, true},
        {"belongings", {1, 0, 11, 0, 0}, [](auto& m) { m.CheckBelongingsLvUp(); }, true},
        {"awakening", {1, 0, 12, 0, 0}, [](auto& m) { m.CheckAwakening(); }, true},
        {"a summoning does not count as an expedition", {1, 0, 7, 0, 0}, [](auto& m) { m.CheckTakeGacha(); }, false},
        {"shot level", {1, 0, 13, 5, 1}, [](auto& m) { m.CheckBattleCharaSkillLv(1, 5); }, true},
        {"shot level, other character", {1, 0, 13, 5, 1}, [](auto& m) { m.CheckBattleCharaSkillLv(2, 9); }, false},
        {"spell level does not count as shot level",
         {1, 0, 13, 5, 0},
         [](auto& m) { m.CheckBattleCharaSpecialSkillLv(1, 9); },
         false},
        {"spell level", {1, 0, 14, 5, 0}, [](auto& m) { m.CheckBattleCharaSpecialSkillLv(1, 5); }, true},
        {"backups", {1, 0, 15, 3, 0}, [](auto& m) { m.CheckBackUp(3); }, true},
        {"backups below", {1, 0, 15, 3, 0}, [](auto& m) { m.CheckBackUp(2); }, false},
        {"boss beaten", {1, 0, 16, 10, 4}, [](auto& m) { m.CheckBeatSuppressionEnemy(4, 10); }, true},
        {"other boss beaten", {1, 0, 16, 10, 4}, [](auto& m) { m.CheckBeatSuppressionEnemy(5, 10); }, false},
        {"play minutes", {1, 0, 17, 60, 0}, [](auto& m) { m.CheckTotalPlayMinutes(60); }, true},
        {"play minutes below", {1, 0, 17, 60, 0}, [](auto& m) { m.CheckTotalPlayMinutes(59); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartRuntime();  // a fresh game and a fresh manager for each row
        // batches belongs to the test object and survives StartRuntime, so an earlier row's batch
        // would be counted again in the size check below.
        batches.clear();
        auto& manager = Use({c.row});
        c.report(manager);
        EXPECT_EQ(Achieved(1), c.achieved);
        EXPECT_EQ(manager.GetAchievementDataById(1)->IsAchieved(), c.achieved);
        // A report that reaches nothing must not call the listener at all, not even with an empty
        // batch.
        EXPECT_EQ(batches.size(), c.achieved ? 1u : 0u);
        EXPECT_EQ(manager.HasUnObtainedAchievement(), c.achieved);
    }
}

TEST_F(AchievementManagerTest, AChainWaitsForTheNextReport) {
    auto& manager = Use({{1, 0, 1, 10, 0}, {2, 1, 1, 10, 0}, {3, 2, 1, 10, 0}});
    EXPECT_FALSE(manager.GetAchievementDataById(2)->IsValid());
    manager.CheckEnemyDefeatCount(20);
    // 20 meets the threshold of 10 in all three rows, yet the first report reaches 1 alone. It
    // unlocks 2, which has to wait for another report.
    EXPECT_EQ(batches, (std::vector<std::vector<int>>{{1}}));
    EXPECT_TRUE(manager.GetAchievementDataById(2)->IsValid());
    // Of these three reports the first reaches 2, the second 3, and the last finds nothing left,
    // so it adds no batch.
    manager.CheckEnemyDefeatCount(20);
    manager.CheckEnemyDefeatCount(20);
    manager.CheckEnemyDefeatCount(20);
    EXPECT_EQ(batches, (std::vector<std::vector<int>>{{1}, {2}, {3}}));
    // Reached is reached: each id has one record.
    EXPECT_EQ(GameManager::Instance().AchievedInfoList().size(), 3u);
}

TEST_F(AchievementManagerTest, OneReportReachingTwoGivesOneBatchInTableOrder) {
    // 45 minutes pass the thresholds 30 and 10 but not 90, and row 6 has another condition. 5
    // stands before 3 in the table, so a batch sorted by id would give {3, 5} and fail.
    auto& manager = Use({{5, 0, 17, 30, 0}, {3, 0, 17, 10, 0}, {4, 0, 17, 90, 0}, {6, 0, 1, 1, 0}});
    manager.CheckTotalPlayMinutes(45);
    EXPECT_EQ(batches, (std::vector<std::vector<int>>{{5, 3}}));
}

TEST_F(AchievementManagerTest, ListPutsClaimableFirstThenOpenThenClaimedAndHidesLockedChains) {
    // The last number is orderNo. Achievement 1 has the highest, 50, and must still lead the list
    // as the claimable one, while locked 5 has the lowest, 1, and must not show.
    auto& manager = Use({{1, 0, 6, 0, 0, 1, 1, 1, 50},
                         {2, 0, 7, 0, 0, 1, 1, 1, 10},
                         {3, 0, 8, 0, 0, 1, 1, 1, 40},
                         {4, 0, 9, 0, 0, 1, 1, 1, 20},
                         {5, 4, 9, 0, 0, 1, 1, 1, 1},
                         {6, 99, 6, 0, 0, 1, 1, 1, 5}});
    manager.CheckTakeGacha();     // 1 reached
    manager.CheckPurchaseItem();  // 3 reached
    GameManager::Instance().SetAchievementObtained(3);
    // The claim went straight into the game's record, without ObtainReward, so the view of 3 is
    // brought up to date before the list is read.
    manager.GetAchievementDataById(3)->Refresh();
    std::vector<int> order;
    for (auto* d : manager.AchievementList()) order.push_back(d->Id());
    // 1 claimable; 2 and 4 open by orderNo; 3 claimed; 5 waits for 4, 6 for an achievement that never comes.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 3}));
    EXPECT_TRUE(manager.HasUnObtainedAchievement());
    GameManager::Instance().SetAchievementObtained(1);
    manager.GetAchievementDataById(1)->Refresh();
    EXPECT_FALSE(manager.HasUnObtainedAchievement());
}

TEST_F(AchievementManagerTest, TheBadgeFollowsARestoreAfterEverythingWasClaimed) {
    auto& manager = Use({{1, 0, 6, 0, 0}, {2, 0, 8, 0, 0}});
    manager.CheckTakeGacha();
    manager.CheckPurchaseItem();
    auto& game = GameManager::Instance();
    game.SetAchievementObtained(1);
    const auto backup = game.CreateBackupSaveData();  // 2 still waits to be claimed
    // No view is refreshed and no report is sent from here on, so the answers must follow the
    // game's records. A remembered "nothing left to claim" would miss the restore, which brings 2
    // back as reached but unclaimed.
    game.SetAchievementObtained(2);
    EXPECT_FALSE(manager.HasUnObtainedAchievement());
    ASSERT_TRUE(game.ApplyRestoreSaveData(backup));
    EXPECT_TRUE(manager.HasUnObtainedAchievement()) << "the restored records have a reward waiting";
    game.SetAchievementObtained(2);
    EXPECT_FALSE(manager.HasUnObtainedAchievement());
}

TEST_F(AchievementManagerTest, RecordsPutInPlaceBehindTheViewsAreNotReachedTwice) {
    auto& manager = Use({{1, 0, 6, 0, 0}});
    // As a restore does: the record arrives without the view knowing.
    GameManager::Instance().SetAchieved(1);
    EXPECT_TRUE(manager.HasUnObtainedAchievement()) << "the badge follows the records";
    // This report meets the condition, but the record is already there: the view catches up and
    // the listener hears nothing.
    manager.CheckTakeGacha();
    EXPECT_TRUE(batches.empty());
    EXPECT_TRUE(manager.GetAchievementDataById(1)->IsAchieved());
}

TEST_F(AchievementManagerTest, ClaimingGrantsEachRewardTypeOnceAndMarksItObtained) {
    struct Case {
        const char* what;
        int rewardType, rewardId, quantity;
        std::function<int()> owned;
        int expected;
    };
    // Looks the game up at every call, because each case starts a new runtime with a fresh game.
    const auto game = []() -> GameManager& { return GameManager::Instance(); };
    // Reward type 1 covers both crystals and items, told apart by the reward id. An unknown type
    // is still claimed and marked obtained but adds nothing, so its expected gain is 0.
    const Case cases[] = {
        {"crystals", 1, 3, 50, [&] { return game().PlayerInfo().CrystalCount(); }, 50},
        {"an item", 1, 301, 2, [&] { return game().GetItemOwnDataById(301).Quantity(); }, 2},
        {"a battle character", 2, 5, 1, [&] { return game().GetBattleCharaOwnDataById(5) ? 1 : 0; }, 1},
        {"a support character", 3, 2, 1, [&] { return game().GetSupportCharaOwnDataById(2) ? 1 : 0; }, 1},
        {"a music track", 4, 9, 1, [&] { return static_cast<int>(game().UnLockedBgmIdList().size()); }, 1},
        {"a type the game does not know", 7, 3, 50, [&] { return game().PlayerInfo().CrystalCount(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartRuntime();
        auto& manager = Use({{1, 0, 6, 0, 0, c.rewardType, c.rewardId, c.quantity}});
        AchievementData& data = *manager.GetAchievementDataById(1);
        EXPECT_FALSE(manager.ObtainReward(data)) << "not reached yet";
        manager.CheckTakeGacha();
        const int before = c.owned();
        EXPECT_TRUE(manager.ObtainReward(data));
        EXPECT_EQ(c.owned() - before, c.expected);
        EXPECT_TRUE(data.IsObtained());
        EXPECT_TRUE(GameManager::Instance().GetAchievedInfoById(1)->IsObtained());
        EXPECT_FALSE(manager.ObtainReward(data)) << "claimed once";
        // A second grant would show here, as a gain of 100 crystals instead of 50.
        EXPECT_EQ(c.owned() - before, c.expected);
    }
}

TEST_F(AchievementManagerTest, OwnedCountsAreReportedWheneverACharacterJoins) {
    Use({{1, 0, 4, 3, 0}, {2, 0, 5, 1, 0}});
    // From here the counts are reported by the watch while frames run; the test makes no Check
    // call itself. The thresholds are three battle characters and one support character.
    AchievementWatch::Install();
    auto& game = GameManager::Instance();
    Rt().RunFrames(2);
    EXPECT_FALSE(Achieved(1)) << "a new game owns two battle characters";
    // 2 + 1 meets the threshold of 3, and one frame must be enough for the new count to be
    // reported.
    game.AddBattleCharaOwnData(3);
    Rt().RunFrame();
    EXPECT_TRUE(Achieved(1));
    EXPECT_FALSE(Achieved(2));
    game.AddSupportCharaOwnData(1);
    Rt().RunFrame();
    EXPECT_TRUE(Achieved(2));
}

TEST_F(AchievementManagerTest, TitleFormatsTheThreshold) {
    // MakeAchievement puts a {0} placeholder in the name of a row with a non-zero value and leaves
    // it out otherwise, so 250 is filled into the first title and the second stays as it is.
    auto& manager = Use({{1, 0, 1, 250, 0}, {2, 0, 6, 0, 0}});
    EXPECT_EQ(manager.GetAchievementDataById(1)->Title(), "到達250");
    EXPECT_EQ(manager.GetAchievementDataById(2)->Title(), "達成");
}

}  // namespace
}  // namespace Velmora

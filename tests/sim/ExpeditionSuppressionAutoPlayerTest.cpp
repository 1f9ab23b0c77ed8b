// The attentive player's expeditions and suppression fights over a day of sessions, from a save with
// characters to spare and a ladder far enough for the first boss.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/Runtime.h"
#include "sim/GameSimulator.h"
#include "support/HeadlessTest.h"
#include "support/SimulatedDays.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;

TEST(ExpeditionSuppressionAutoPlayerTest, SendsCollectsAndFightsTheBossesWithinReach) {
    Testing::TempDir dir;
    const DateTime start = DateTime::FromCivil(2026, 4, 1, 7, 0, 0);
    Testing::PrepareSave(dir.Path() / "save", start, Testing::ReadyForExpeditionsAndTheFirstBoss);
    auto run = GameSimulator::Run(Testing::AutoPlayedDays(dir.Path() / "save", start, "40m@08:00,30m@13:00"));
    ASSERT_TRUE(run) << run.error();
    const auto end = nlohmann::json::parse(run->end().features);
    // Four idle characters for eight places; the half-hour place is back by the afternoon.
    EXPECT_GE(end.value("expeditionsSent", 0), 4);
    EXPECT_GE(end.value("expeditionsFinished", 0), 1);
    EXPECT_GE(end.value("suppressionFights", 0), 1);
    EXPECT_GE(end.value("bossesBeaten", 0), 1);

    // The save holds it all.
    auto runtime = Runtime::Headless(dir.Path() / "save", start, 1);
    auto& game = GameManager::Instance();
    int away = 0;
    for (auto* chara : game.BattleCharaOwnList()) away += chara->IsExpediting() ? 1 : 0;
    EXPECT_GE(away, 3);
    EXPECT_GE(game.GetSuppressionInfoById(1).BeatCount(), 1);
    EXPECT_EQ(game.PlayerInfo().BattleCharaId1(), 1) << "the normal pair is back after the fights";
    EXPECT_EQ(game.PlayerInfo().BattleCharaId2(), 2);
}

TEST(ExpeditionSuppressionAutoPlayerTest, LeavesABossFightItsPaceCannotWin) {
    Testing::TempDir dir;
    const DateTime start = DateTime::FromCivil(2026, 4, 1, 7, 0, 0);
    // The ladder past the clock tower's angel (240 s, no species rule), the fighters still at level 1.
    Testing::PrepareSave(dir.Path() / "save", start, [](GameManager& game) {
        Testing::PastTheTutorial(game);
        game.PlayerInfo().SetEnemyLv(1000);
    });
    auto run = GameSimulator::Run(Testing::AutoPlayedDays(dir.Path() / "save", start, "3m@08:00"));
    ASSERT_TRUE(run) << run.error();
    const auto end = nlohmann::json::parse(run->end().features);
    EXPECT_GE(end.value("suppressionFights", 0), 1);
    EXPECT_EQ(end.value("suppressionWins", -1), 0);
    EXPECT_GE(end.value("suppressionFightsLeft", 0), 1) << "long before the 240 s are up";

    auto runtime = Runtime::Headless(dir.Path() / "save", start, 1);
    auto& game = GameManager::Instance();
    EXPECT_TRUE(game.GetSuppressionInfoById(4).IsWithInCooltime()) << "leaving keeps the cool-down";
    EXPECT_EQ(game.PlayerInfo().BattleCharaId1(), 1) << "the normal pair is back";
}

// A boss that admits one species alone, within the ladder's reach: the two characters of that species stay
// home from the expeditions, the rest go, and the pair of them fights the boss.
TEST(ExpeditionSuppressionAutoPlayerTest, KeepsASecondTeamHomeForASpeciesBoss) {
    Testing::TempDir dir;
    const DateTime start = DateTime::FromCivil(2026, 4, 1, 7, 0, 0);
    const auto& master = Master::MasterDataManager::Instance;
    int species = 0;
    std::vector<int> team;
    Testing::PrepareSave(dir.Path() / "save", start, [&](GameManager& game) {
        const auto* boss = master().GetSuppressionEnemyMasterById(3);
        ASSERT_NE(boss, nullptr);
        species = boss->ValidSpecies();
        ASSERT_GT(species, 0);
        for (int id = 3; id <= 16; ++id) {
            const auto* chara = master().GetBattleCharaMasterById(id);
            if (chara == nullptr) continue;
            const bool ofSpecies = chara->Species() == species;
            if (ofSpecies && team.size() < 2) team.push_back(id);
            if (ofSpecies ? team.back() == id : id <= 8) game.AddBattleCharaOwnData(id);
        }
        ASSERT_EQ(team.size(), 2u);
        Testing::PastTheTutorial(game);
        for (auto* chara : game.BattleCharaOwnList()) chara->SetLv(60);
        game.PlayerInfo().SetEnemyLv(boss->RecommendLv() + 10);
    });
    auto run = GameSimulator::Run(Testing::AutoPlayedDays(dir.Path() / "save", start, "40m@08:00"));
    ASSERT_TRUE(run) << run.error();

    auto runtime = Runtime::Headless(dir.Path() / "save", start, 1);
    auto& game = GameManager::Instance();
    int othersAway = 0;
    for (auto* chara : game.BattleCharaOwnList()) {
        const bool inTeam = std::find(team.begin(), team.end(), chara->Id()) != team.end();
        if (inTeam) {
            EXPECT_FALSE(chara->IsExpediting()) << chara->Id();
        }
        if (!inTeam && chara->IsExpediting()) ++othersAway;
    }
    EXPECT_GE(othersAway, 1);
    EXPECT_GE(game.GetSuppressionInfoById(3).BeatCount(), 1);
}

}  // namespace
}  // namespace Velmora

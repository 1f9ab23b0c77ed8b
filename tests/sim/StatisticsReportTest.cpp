// The lifetime statistics over a simulated day of an attentive player: what they count adds up with
// what the report measures on its own, and stats.json beside the save holds the figures of the end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/Statistics.h"
#include "sim/GameSimulator.h"
#include "support/HeadlessTest.h"
#include "support/SimulatedDays.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;

TEST(StatisticsReportTest, ASimulatedDaysStatisticsAddUpWithTheReport) {
    Testing::TempDir dir;
    const DateTime start = DateTime::FromCivil(2026, 4, 1, 7, 0, 0);
    // Characters to spare for the expeditions, a ladder far enough for the first boss, crystals for
    // summons; set, not earned, so the statistics start from zero.
    Testing::PrepareSave(dir.Path() / "save", start, [](GameManager& game) {
        Testing::ReadyForExpeditionsAndTheFirstBoss(game);
        game.PlayerInfo().SetCrystalCount(240);
        Testing::PastTheTutorial(game);
    });
    auto run = GameSimulator::Run(Testing::AutoPlayedDays(dir.Path() / "save", start, "40m@08:00,30m@13:00"));
    ASSERT_TRUE(run) << run.error();
    const auto report = nlohmann::json::parse(run->ToJson());
    ASSERT_EQ(report["days"].size(), 1u);
    const auto& day = report["days"][0];
    const auto& stats = day["statistics"];

    EXPECT_GT(day["enemiesDefeated"].get<int>(), 0);
    EXPECT_EQ(stats["enemiesDefeated"], day["enemiesDefeated"]);
    EXPECT_EQ(stats["bossesDefeated"], day["bossesDefeated"]);
    EXPECT_EQ(stats["highestEnemyLv"].get<int>(), day["enemyLv"].get<int>() - 1) << "the level before the one fought";
    EXPECT_EQ(stats["expEarned"], day["exp"]["earned"]);
    EXPECT_EQ(stats["goldEarned"], day["gold"]["earned"]);
    EXPECT_EQ(stats["crystalsEarned"], day["crystals"]["earned"]);
    EXPECT_GT(stats["summonsMade"].get<int>(), 0);
    EXPECT_EQ(stats["summonsMade"], day["change"]["summons"]);
    EXPECT_GE(stats["expeditionsFinished"].get<int>(), 1);
    EXPECT_EQ(stats["expeditionsFinished"], day["change"]["expeditionsFinished"]);
    EXPECT_GE(stats["suppressionWins"].get<int>(), 1);
    EXPECT_EQ(stats["suppressionWins"], day["change"]["suppressionWins"]);
    EXPECT_GT(stats["skillsUsed"].get<int>(), 0);
    EXPECT_GT(stats["strongestHit"].get<int>(), 0);
    EXPECT_FALSE(stats["strongestHitCharaName"].get<std::string>().empty());
    EXPECT_EQ(stats["daysPlayed"], 1);
    EXPECT_NEAR(stats["playSeconds"].get<double>(), day["playSeconds"].get<double>(), 2.0);
    EXPECT_EQ(report["statistics"], stats) << "a run of one day from zero: its totals are the day's";

    // The file beside the save holds the figures of the end, and the report's text and page show them.
    const auto file = DataDirectory(dir.Path() / "save").Read("stats.json");
    ASSERT_TRUE(file && *file);
    const auto figures = CommonLibrary::Statistics::FromJson(**file);
    ASSERT_TRUE(figures) << figures.error();
    EXPECT_EQ(figures->EnemiesDefeated(), report["statistics"]["enemiesDefeated"].get<int64_t>());
    EXPECT_EQ(figures->GoldEarned(), report["statistics"]["goldEarned"].get<int64_t>());
    EXPECT_NE(run->ToText().find("統計 倒した敵: " + CommonLibrary::Statistics::Grouped(figures->EnemiesDefeated())),
              std::string::npos);
    EXPECT_NE(run->ToHtml().find("<th>最大ダメージ</th>"), std::string::npos);
}

}  // namespace
}  // namespace Velmora

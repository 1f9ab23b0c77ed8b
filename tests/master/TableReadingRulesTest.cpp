// The game-state rules that read the tables: level-up costs and the summoning bar on evolved support
// characters, over tables put in place for the test's runtime.
#include <gtest/gtest.h>

#include <limits>

#include "MasterFixture.h"
#include "core/Define.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "support/HeadlessTest.h"

namespace Velmora::Master {
namespace {

using CommonLibrary::CharaType;
using CommonLibrary::Define;
using CommonLibrary::GameManager;

class TableReadingRulesTest : public ::Velmora::Testing::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Bands up to 10 (10 + 5 lv, 5 + 3 lv) and up to 150 (100 + 20 lv, 50 + 10 lv).
        MasterDataManager::ReplaceForTesting(Testing::LoadValidFixture());
    }
};

TEST_F(TableReadingRulesTest, LevelUpCostsComeFromTheBandOfTheCurrentLevel) {
    struct Case {
        int lv;
        int battle;
        int support;
    };
    const Case cases[] = {{1, 15, 8}, {10, 60, 35}, {11, 320, 160}, {149, 3080, 1540}, {150, 3100, 1550}};
    for (const Case& c : cases) {
        EXPECT_EQ(Define::GetBattleCharaNextLvUpCost(c.lv), c.battle) << c.lv;
        EXPECT_EQ(Define::GetSupportCharaNextLvUpCost(c.lv), c.support) << c.lv;
    }
    // No band: a price nobody can pay, never a free level.
    EXPECT_EQ(Define::GetBattleCharaNextLvUpCost(151), std::numeric_limits<int>::max());
    EXPECT_EQ(Define::GetSupportCharaNextLvUpCost(151), std::numeric_limits<int>::max());
}

TEST_F(TableReadingRulesTest, OnlyEvolvedSupportCharactersThatCanEvolveAreBarredFromSummoning) {
    // Support 1 cannot evolve, support 2 evolves into battle character 15.
    GameManager& game = GameManager::Instance();
    EXPECT_FALSE(game.IsInvalidForGacha(CharaType::SupportChara, 2));  // not owned
    game.AddSupportCharaOwnData(2);
    EXPECT_FALSE(game.IsInvalidForGacha(CharaType::SupportChara, 2));  // owned, not evolved
    game.GetSupportCharaOwnDataById(2)->SetEvolved();
    EXPECT_TRUE(game.IsInvalidForGacha(CharaType::SupportChara, 2));

    // A record marked evolved whose row names no target does not count as evolved.
    game.AddSupportCharaOwnData(1);
    game.GetSupportCharaOwnDataById(1)->SetEvolved();
    EXPECT_FALSE(game.IsInvalidForGacha(CharaType::SupportChara, 1));

    // Battle characters are never barred, whatever their id.
    EXPECT_FALSE(game.IsInvalidForGacha(CharaType::BattleChara, 2));
    EXPECT_FALSE(game.IsInvalidForGacha(CharaType::BattleChara, 15));
}

TEST_F(TableReadingRulesTest, ReplacedTablesLastOnlyForTheirRuntime) {
    const MasterDataManager& replaced = MasterDataManager::Instance();
    EXPECT_EQ(replaced.BattleCharaMaster().param.size(), 5u);
    EXPECT_EQ(MasterDataManager::TutorialScript().param.size(), 8u);
    StartRuntime();
    const MasterDataManager& builtin = MasterDataManager::Instance();
    EXPECT_NE(&builtin, &replaced);
    EXPECT_EQ(builtin.BattleCharaMaster().param, MasterDataLoader::Builtin().battleCharaMaster.param);
}

}  // namespace
}  // namespace Velmora::Master

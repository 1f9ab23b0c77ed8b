// The summoning draw: the pool as the records make it, the forced first draw, the running-sum pick
// and, over many seeded draws, odds that follow the weights.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "master/GachaPool.h"
#include "master/MasterDataManager.h"
#include "summon/GachaProcessor.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

using CommonLibrary::CharaType;
using CommonLibrary::GameManager;
using Row = Master::GachaMaster::Param;

Row MakeRow(int id, int type, int charaId, int appearance, int weight) {
    Row row;
    row.SetId(id);
    row.SetCharaType(type);
    row.SetCharaId(charaId);
    row.SetAppearanceType(appearance);
    row.SetWeight(weight);
    return row;
}

TEST(GachaPoolTest, TheRunningSumPicksTheFirstRowPastR) {
    // Weights 5, 0, 3: the weightless row is never picked.
    const Row a = MakeRow(1, 1, 10, 1, 5), zero = MakeRow(2, 1, 11, 1, 0), c = MakeRow(3, 1, 12, 1, 3);
    const std::vector<const Row*> pool{&a, &zero, &c};
    EXPECT_EQ(Master::GachaPool::TotalWeight(pool), 8);
    for (int r = 0; r < 8; ++r) EXPECT_EQ(Master::GachaPool::Pick(pool, r), r < 5 ? &a : &c) << r;
    EXPECT_EQ(Master::GachaPool::Pick(pool, 8), nullptr);
    EXPECT_EQ(Master::GachaPool::Pick(pool, -1), nullptr);
}

TEST(GachaPoolTest, AdmissionByWeightAppearanceOwnershipAndBar) {
    struct Case {
        int appearance, weight;
        bool owned, invalid, admitted;
    };
    for (const Case& c :
         {Case{1, 10, false, false, true}, Case{1, 0, false, false, false}, Case{2, 10, false, false, false},
          Case{2, 10, true, false, true}, Case{1, 10, true, true, false}, Case{2, 10, true, true, false},
          Case{3, 10, true, false, false}}) {
        EXPECT_EQ(Master::GachaPool::Admits(MakeRow(1, 2, 5, c.appearance, c.weight), c.owned, c.invalid), c.admitted)
            << c.appearance << " " << c.weight << " " << c.owned << " " << c.invalid;
    }
}

class GachaProcessorTest : public Testing::HeadlessTest {
protected:
    static bool InPool(CharaType type, int id) {
        for (const auto* row : GachaProcessor::GetValidCharaList()) {
            if (row->CharaType() == static_cast<int>(type) && row->CharaId() == id) return true;
        }
        return false;
    }
};

TEST_F(GachaProcessorTest, ANewGameDrawsBattleCharacterThreeFirst) {
    auto& game = GameManager::Instance();
    ASSERT_FALSE(game.HasChara(CharaType::BattleChara, 3));
    for (int i = 0; i < 3; ++i) {
        const GachaResult result = GachaProcessor::DoGacha();
        EXPECT_EQ(result.CharaType, CharaType::BattleChara);
        EXPECT_EQ(result.CharaId, 3);
        EXPECT_FALSE(result.IsOwned);
        EXPECT_EQ(result.BeforeLimitBreakCount, 0);
    }
    EXPECT_FALSE(game.HasChara(CharaType::BattleChara, 3)) << "a draw changes no record";
}

TEST_F(GachaProcessorTest, OwnedAndEvolvedCharactersChangeThePool) {
    auto& game = GameManager::Instance();
    // Support character 1 appears only to its owners; battle characters 1 and 2 are owned from the start.
    EXPECT_FALSE(InPool(CharaType::SupportChara, 1));
    EXPECT_TRUE(InPool(CharaType::BattleChara, 1));
    EXPECT_FALSE(InPool(CharaType::BattleChara, 4));
    game.AddSupportCharaOwnData(1);
    EXPECT_TRUE(InPool(CharaType::SupportChara, 1));

    // An evolved support character is never drawn again: one that evolves and appears always.
    int evolving = 0;
    for (const auto* row : GachaProcessor::GetValidCharaList()) {
        const auto* master = row->CharaType() == 2
                                 ? Master::MasterDataManager::Instance().GetSupportCharaMasterById(row->CharaId())
                                 : nullptr;
        if (master != nullptr && master->EvolveToCharaId() > 0) {
            evolving = row->CharaId();
            break;
        }
    }
    ASSERT_GT(evolving, 0) << "the pool offers a support character that evolves";
    game.AddSupportCharaOwnData(evolving);
    EXPECT_TRUE(InPool(CharaType::SupportChara, evolving)) << "owned but not evolved: still drawn";
    game.GetSupportCharaOwnDataById(evolving)->SetEvolved();
    EXPECT_FALSE(InPool(CharaType::SupportChara, evolving));

    game.AddBattleCharaOwnData(3);
    for (int i = 0; i < 2000; ++i) {
        const GachaResult result = GachaProcessor::DoGacha();
        ASSERT_FALSE(result.CharaType == CharaType::SupportChara && result.CharaId == evolving);
    }
}

TEST_F(GachaProcessorTest, ResultsCarryTheRecordBeforeTheDraw) {
    auto& game = GameManager::Instance();
    EXPECT_TRUE(GachaProcessor::GetGachaResultByCharaInfo(1, CharaType::BattleChara).IsOwned);
    EXPECT_FALSE(GachaProcessor::GetGachaResultByCharaInfo(5, CharaType::SupportChara).IsOwned);
    game.AddSupportCharaOwnData(5);
    game.AddSupportCharaOwnData(5);
    const GachaResult result = GachaProcessor::GetGachaResultByCharaInfo(5, CharaType::SupportChara);
    EXPECT_TRUE(result.IsOwned);
    EXPECT_EQ(result.BeforeLimitBreakCount, 1);
}

// 100 000 draws of a player who owns every character: the counts per row against the weights. The
// seed is fixed, so the figure is the same on every run; the bound is the 99.9 % point of the
// chi-square distribution for the pool's degrees of freedom, which a sound draw passes by far.
TEST_F(GachaProcessorTest, OneHundredThousandDrawsFollowTheWeights) {
    StartRuntime(DefaultStart(), 20260401);
    auto& game = GameManager::Instance();
    for (const auto& row : Master::MasterDataManager::Instance().GachaMaster().param) {
        if (row.CharaType() == 1) {
            if (!game.HasChara(CharaType::BattleChara, row.CharaId())) game.AddBattleCharaOwnData(row.CharaId());
        } else if (!game.HasChara(CharaType::SupportChara, row.CharaId())) {
            game.AddSupportCharaOwnData(row.CharaId());
        }
    }
    const auto pool = GachaProcessor::GetValidCharaList();
    const double total = static_cast<double>(Master::GachaPool::TotalWeight(pool));
    std::map<std::pair<CharaType, int>, int> counts;
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        const GachaResult result = GachaProcessor::DoGacha();
        ++counts[{result.CharaType, result.CharaId}];
    }
    double chiSquare = 0;
    int drawn = 0;
    for (const auto* row : pool) {
        const double expected = kDraws * row->Weight() / total;
        const int observed = counts[{static_cast<CharaType>(row->CharaType()), row->CharaId()}];
        drawn += observed;
        chiSquare += (observed - expected) * (observed - expected) / expected;
    }
    EXPECT_EQ(drawn, kDraws) << "every draw lands on a row of the pool";
    ASSERT_EQ(pool.size(), 36u) << "the bound below is for 35 degrees of freedom";
    EXPECT_LT(chiSquare, 66.62);
    RecordProperty("chiSquare", std::to_string(chiSquare));
    // A draw that ignored the weights (every row alike) would be far off: the test can tell.
    double uniformChiSquare = 0;
    for (const auto* row : pool) {
        const double expected = kDraws * row->Weight() / total;
        const double uniform = static_cast<double>(kDraws) / static_cast<double>(pool.size());
        uniformChiSquare += (uniform - expected) * (uniform - expected) / expected;
    }
    EXPECT_GT(uniformChiSquare, 66.62);
}

}  // namespace
}  // namespace Velmora

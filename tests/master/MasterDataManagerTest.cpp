/*
 * Tests the lookups that MasterDataManager offers over a set of master tables. Small builders or
 * the tests themselves fill only the tables a lookup needs, and the manager is then built from
 * them. The lookups return pointers to stored rows, or null when no row fits, and the list lookups
 * return an empty list instead. Much of the testing concerns ties and unsorted tables, where the
 * stored order decides which row is found.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

#include "MasterFixture.h"
#include "master/MasterDataManager.h"

namespace Velmora::Master {
namespace {

// Gives the rows the ids 1 to rows in order. The enemy id is 100 higher, so position 5 holds enemy
// 105 and the two numbers cannot be mistaken for each other.
MasterTables Ladder(int rows) {
    MasterTables t;
    for (int id = 1; id <= rows; ++id) {
        EnemyEncountMaster::Param p;
        p.SetId(id);
        p.SetEnemyId(100 + id);
        t.enemyEncountMaster.param.push_back(p);
    }
    return t;
}

// Keeps the levels in the order given, without sorting or removing repeats, because the tests
// depend on unordered and equal bands.
MasterTables LevelBands(std::initializer_list<int> minLvs) {
    MasterTables t;
    for (const int minLv : minLvs) {
        EnemyLvMaster::Param p;
        p.SetMinLv(minLv);
        p.SetHp(minLv * 10);
        t.enemyLvMaster.param.push_back(p);
    }
    return t;
}

MasterTables CostBands(std::initializer_list<int> maxLvs) {
    MasterTables t;
    for (const int maxLv : maxLvs) {
        CharaExpMaster::Param p;
        p.SetMaxLv(maxLv);
        t.charaExpMaster.param.push_back(p);
    }
    return t;
}

TEST(MasterDataManagerTest, LadderWrapsPastItsLastPosition) {
    const MasterDataManager m(Ladder(40));
    // Past the end the row is (position - 1) % 40 + 1: for 125 that is 124 % 40 + 1 = 5, and 80
    // still gives row 40, not row 0.
    const std::pair<int, int> cases[] = {{1, 1}, {40, 40}, {41, 1}, {45, 5}, {80, 40}, {81, 1}, {125, 5}};
    for (const auto& [position, row] : cases) {
        const auto* found = m.GetEnemyEncountMasterById(position);
        ASSERT_NE(found, nullptr) << position;
        EXPECT_EQ(found->Id(), row) << position;
    }
    // Positions start at 1, so zero and negative ones find nothing and do not wrap backwards.
    EXPECT_EQ(m.GetEnemyEncountMasterById(0), nullptr);
    EXPECT_EQ(m.GetEnemyEncountMasterById(-3), nullptr);
    // An empty ladder has no length to wrap by, so it must give null before any division by the
    // row count.
    EXPECT_EQ(MasterDataManager(MasterTables{}).GetEnemyEncountMasterById(1), nullptr);

    // A short ladder still serves the five-enemy preview: with 3 rows, position 3 + 3 is row 3.
    const MasterDataManager shortLadder(Ladder(3));
    ASSERT_NE(shortLadder.GetEnemyEncountMasterById(6), nullptr);
    EXPECT_EQ(shortLadder.GetEnemyEncountMasterById(6)->Id(), 3);
}

TEST(MasterDataManagerTest, EnemyLevelBandIsTheLastRowStartingAtOrBelowTheLevel) {
    struct Case {
        std::initializer_list<int> minLvs;
        int lv;
        int expectedMinLv;  // 0: no row
    };
    // At level 10 the band from 11 has not begun, so the band from 1 applies. With the order 11,
    // 1, 21, level 15 passes both 11 and 1, and the later row wins although 11 is nearer.
    const Case cases[] = {
        {{1, 11, 21}, 1, 1},
        {{1, 11, 21}, 10, 1},
        {{1, 11, 21}, 11, 11},
        {{1, 11, 21}, 1000, 21},
        {{1, 11, 21}, 0, 0},
        {{5, 11}, 4, 0},
        // Not ascending: the last row in stored order wins, as a scan would find it.
        {{11, 1, 21}, 15, 1},
        {{11, 1, 21}, 25, 21},
        {{1, 11, 11}, 12, 11},
    };
    for (const Case& c : cases) {
        const MasterDataManager m(LevelBands(c.minLvs));
        const auto* band = m.GetEnemyLvMasterByEnemyLv(c.lv);
        if (c.expectedMinLv == 0) {
            EXPECT_EQ(band, nullptr) << c.lv;
            continue;
        }
        ASSERT_NE(band, nullptr) << c.lv;
        EXPECT_EQ(band->MinLv(), c.expectedMinLv) << c.lv;
        // Which of two equal-minLv rows: the later one.
        if (c.lv == 12) {
            // Both rows have a minLv of 11, so only the address tells them apart. The pointer
            // leads into the manager's own table and must not outlive m.
            EXPECT_EQ(band, &m.EnemyLvMaster().param[2]);
        }
    }
}

TEST(MasterDataManagerTest, CostBandIsTheFirstRowReachingTheLevel) {
    struct Case {
        std::initializer_list<int> maxLvs;
        int lv;
        int expectedMaxLv;  // 0: no row
    };
    // The upper bound belongs to the band: level 10 is still in the first one and 11 in the
    // second. With 20 stored before 10, level 5 gets 20, since the search stops at the first row
    // that reaches the level and not at the closest.
    const Case cases[] = {
        {{10, 20}, 1, 10}, {{10, 20}, 10, 10}, {{10, 20}, 11, 20}, {{10, 20}, 20, 20},
        {{10, 20}, 21, 0}, {{20, 10}, 5, 20},  {{20, 10}, 15, 20},
    };
    for (const Case& c : cases) {
        const MasterDataManager m(CostBands(c.maxLvs));
        const auto* band = m.GetCharaExpMasterByCharaLv(c.lv);
        if (c.expectedMaxLv == 0) {
            EXPECT_EQ(band, nullptr) << c.lv;
        } else {
            ASSERT_NE(band, nullptr) << c.lv;
            EXPECT_EQ(band->MaxLv(), c.expectedMaxLv) << c.lv;
        }
    }
}

TEST(MasterDataManagerTest, LookupsByIdFindTheFirstStoredRow) {
    MasterTables t;
    // Id 5 is stored twice under different names, which shows which of the two rows a lookup
    // picks.
    for (const auto& [id, name] : {std::pair{5, "first"}, std::pair{7, "other"}, std::pair{5, "second"}}) {
        BattleCharaMaster::Param p;
        p.SetId(id);
        p.SetName(name);
        t.battleCharaMaster.param.push_back(p);
        ItemMaster::Param item;
        item.SetId(id);
        item.SetName(name);
        t.itemMaster.param.push_back(item);
    }
    const MasterDataManager m(std::move(t));
    ASSERT_NE(m.GetBattleCharaMasterById(5), nullptr);
    EXPECT_EQ(m.GetBattleCharaMasterById(5)->Name(), "first");
    // The same address, not just equal content: the lookup hands out the stored row and no copy.
    EXPECT_EQ(m.GetBattleCharaMasterById(5), &m.BattleCharaMaster().param[0]);
    EXPECT_EQ(m.GetItemMasterById(5)->Name(), "first");
    EXPECT_EQ(m.GetItemMasterById(7)->Name(), "other");
    EXPECT_EQ(m.GetBattleCharaMasterById(6), nullptr);
    // The title table was never filled, so this covers a lookup in an empty table.
    EXPECT_EQ(m.GetTitleMasterById(1), nullptr);
}

TEST(MasterDataManagerTest, SubListsAreFilteredAndStablySorted) {
    MasterTables t;
    // Track 1 stored as lv 3, 1, 2, 1 (the second lv 1 row marked by its effect value).
    for (const auto& [type, lv, value] : {std::tuple{1, 3, 0.f}, std::tuple{2, 1, 0.f}, std::tuple{1, 1, 1.f},
                                          std::tuple{1, 2, 0.f}, std::tuple{1, 1, 2.f}}) {
        ProtectionJewelMaster::Param p;
        p.SetTypeId(type);
        p.SetLv(lv);
        p.SetEffectValue(value);
        t.protectionJewelMaster.param.push_back(p);
    }
    for (const auto& [id, item] : {std::pair{2, 30}, std::pair{1, 10}, std::pair{2, 20}, std::pair{2, 40}}) {
        SuppressionItemMaster::Param p;
        p.SetId(id);
        p.SetItemId(item);
        t.suppressionItemMaster.param.push_back(p);
    }
    const MasterDataManager m(std::move(t));

    // Track 2 is filtered out and the rest is sorted by level. The two rows of level 1 must keep
    // their stored order, effect value 1 before 2, which an unstable sort would not guarantee.
    const auto track = m.GetProtectionJewelMasterListByType(1);
    ASSERT_EQ(track.size(), 4u);
    EXPECT_EQ(track[0]->Lv(), 1);
    EXPECT_EQ(track[0]->EffectValue(), 1.f);
    EXPECT_EQ(track[1]->Lv(), 1);
    EXPECT_EQ(track[1]->EffectValue(), 2.f);
    EXPECT_EQ(track[2]->Lv(), 2);
    EXPECT_EQ(track[3]->Lv(), 3);
    EXPECT_TRUE(m.GetProtectionJewelMasterListByType(9).empty());

    const auto rewards = m.GetSuppressionItemMasterListById(2);
    ASSERT_EQ(rewards.size(), 3u);
    // Rewards are only filtered: 30, 20, 40 is the stored order, not an order by item id.
    EXPECT_EQ(rewards[0]->ItemId(), 30);
    EXPECT_EQ(rewards[1]->ItemId(), 20);
    EXPECT_EQ(rewards[2]->ItemId(), 40);
    EXPECT_TRUE(m.GetSuppressionItemMasterListById(3).empty());
}

TEST(MasterDataManagerTest, EvolveTargetsComeFromTheSupportTable) {
    MasterTables t;
    for (const int target : {0, 16, -1}) {
        SupportCharaMaster::Param p;
        p.SetEvolveToCharaId(target);
        t.supportCharaMaster.param.push_back(p);
    }
    const MasterDataManager m(std::move(t));
    EXPECT_TRUE(m.IsEvolveBattleChara(16));
    EXPECT_FALSE(m.IsEvolveBattleChara(15));

    // In the fixture 15 is the only evolution target among the battle characters, so every other
    // row must answer false.
    const MasterDataManager none(Testing::LoadValidFixture());
    for (const auto& row : none.BattleCharaMaster().param) {
        EXPECT_EQ(none.IsEvolveBattleChara(row.Id()), row.Id() == 15) << row.Id();
    }
}

}  // namespace
}  // namespace Velmora::Master

// The suppression reward rule and the boss's element filter, on small tables.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "suppression/SuppressionBattleModel.h"
#include "support/ScriptedRandom.h"

namespace Velmora::Testing {
namespace {

using namespace CommonLibrary;

// Fills the fixture's tables with one boss, three items and a reward row for each item. Tests that
// change a table afterwards call UseTables again before reading through the game's classes.
class SuppressionRewardTest : public BattleFixture {
protected:
    static constexpr int kBoss = 5;

    void SetUp() override {
        BattleFixture::SetUp();
        Master::SuppressionEnemyMaster::Param boss;
        boss.SetId(kBoss);
        boss.SetEnemyId(1);
        boss.SetHp(1000);
        boss.SetTimeLimit(180);
        boss.SetCoolTime(3600);
        boss.SetIsEnabled(true);
        tables.suppressionEnemyMaster.param = {boss};
        // Rarity 4 is the one the time-over cases leave out as rare; rarity 3 still pays there, so
        // it marks the common side of the border.
        for (auto [id, rarity] : {std::pair{801, 1}, std::pair{802, 4}, std::pair{803, 3}}) {
            Master::ItemMaster::Param item;
            item.SetId(id);
            item.SetRarity(rarity);
            tables.itemMaster.param.push_back(item);
        }
        // Rows in table order: a common item at 30 %, a rare one at 30 %, a common one at 0 %.
        AddReward(801, 30, 5);
        // Same percent as the row before, so when the boss is not beaten only the rarity can
        // explain why this one is missing.
        AddReward(802, 30, 1);
        AddReward(803, 0, 2);
        UseTables();
    }
    // The row's id is the boss's, not its own: all three rows share id 5, and that is how one boss
    // gets several rewards.
    void AddReward(int itemId, int percent, int quantity) {
        Master::SuppressionItemMaster::Param row;
        row.SetId(kBoss);
        row.SetItemId(itemId);
        row.SetPercent(percent);
        row.SetQuantity(quantity);
        tables.suppressionItemMaster.param.push_back(row);
    }
    static std::vector<int> Ids(const std::vector<GottenItemData>& items) {
        std::vector<int> ids;
        for (const auto& item : items) ids.push_back(item.ItemId());
        return ids;
    }
};

TEST_F(SuppressionRewardTest, BeatenRowsPayUpToTheirPercentAndHalfOtherwiseWithoutRareItems) {
    struct Case {
        bool beated;
        std::initializer_list<int> draws;  // one per row that is rolled
        std::vector<int> items;
    };
    const Case cases[] = {
        // Beaten: r ≤ percent pays, so 30 % pays at r = 30 (31 in 100), and 0 % still at r = 0.
        {true, {30, 30, 0}, {801, 802, 803}},
        {true, {31, 31, 1}, {}},
        // Not beaten: the rare row is not even rolled; the threshold is half the percent (15).
        {false, {15, 0}, {801, 803}},
        {false, {16, 1}, {}},
    };
    SuppressionBattleModel model;
    model.SetSuppressionEnemyData(kBoss);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.beated ? "beaten " : "time over ") << *c.draws.begin());
        ScriptedRandom random(c.draws);
        // The list is rolled in table order, so the scripted draws line up with the rows: in the
        // time-over case {15, 0}, 15 goes to item 801 and 0 to item 803, with item 802 taking no
        // draw.
        const auto rewards = model.GetRewardItemList(c.beated, random);
        EXPECT_EQ(Ids(rewards), c.items);
        // No draw left over and none beyond the script together prove the number of rolls: three
        // when beaten, two when time ran out.
        EXPECT_EQ(random.Left(), 0u);
        EXPECT_EQ(random.ExtraDraws(), 0);
        for (const auto& item : rewards) EXPECT_EQ(item.Quantity(), item.ItemId() == 801 ? 5 : item.ItemId() == 802 ? 1 : 2);
    }
}

TEST_F(SuppressionRewardTest, TheModelCountsDownFromTheTimeLimitAndReleases) {
    SuppressionBattleModel model;
    EXPECT_FALSE(model.IsSuppressionBattle());
    EXPECT_EQ(model.EnemyName(), "");
    model.SetSuppressionEnemyData(kBoss);
    EXPECT_TRUE(model.IsSuppressionBattle());
    EXPECT_EQ(model.RestTime(), 180);
    EXPECT_EQ(model.EnemyName(), "テスト敵");
    // From 180, 179 steps leave one second, which is still within the limit; the next step reaches
    // 0, which is not.
    for (int i = 0; i < 179; ++i) model.DecreaseRestTimeSecond();
    EXPECT_TRUE(model.IsWithInTimeLimit());
    model.DecreaseRestTimeSecond();
    EXPECT_FALSE(model.IsWithInTimeLimit());
    // Release has to bring back the state before a boss was set, so that the same model no longer
    // reports a suppression battle.
    model.Release();
    EXPECT_FALSE(model.IsSuppressionBattle());
    EXPECT_EQ(model.GetSuppressionEnemyData(), nullptr);
    EXPECT_EQ(model.RestTime(), 0);
}

// An empty list and a list holding just 0 both mean no limit, so light and fire get through. With
// {5, 6} water and fire still do, while light is stopped.
TEST_F(SuppressionRewardTest, ValidElementsLimitWhatReachesTheBoss) {
    struct Case {
        std::vector<int> validElements;
        bool hasInvalid;
        std::vector<std::pair<AttackEffectType, bool>> valid;
    };
    const Case cases[] = {
        {{}, false, {{AttackEffectType::Light, true}, {AttackEffectType::Fire, true}}},
        {{0}, false, {{AttackEffectType::Light, true}, {AttackEffectType::Fire, true}}},
        {{5, 6}, true, {{AttackEffectType::Light, false}, {AttackEffectType::Water, true}, {AttackEffectType::Fire, true}}},
    };
    for (const Case& c : cases) {
        tables.suppressionEnemyMaster.param[0].SetValidElements(c.validElements);
        // The gimmick is a separate field from the element list; the case's one flag switches
        // both, so their two expectations share it.
        tables.suppressionEnemyMaster.param[0].SetGimmickId2(c.hasInvalid ? 1 : 0);
        // The row was edited in place, so the tables are handed over again before the boss data is
        // built from them.
        UseTables();
        const SuppressionEnemyData boss(kBoss);
        EXPECT_EQ(boss.HasInvalidElement(), c.hasInvalid);
        EXPECT_EQ(boss.HasCantUseItemGimmick(), c.hasInvalid);
        for (auto [effect, valid] : c.valid) EXPECT_EQ(boss.IsValidElement(effect), valid) << static_cast<int>(effect);
    }
}

}  // namespace
}  // namespace Velmora::Testing

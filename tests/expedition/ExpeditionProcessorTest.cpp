// The expedition result: tier chances from advantage, luck and buffs, the tier roll, the two fixed
// finds from common items, bonus rolls up to the tier's rarity, quantities with the item buff.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "expedition/ExpeditionProcessor.h"
#include "support/ScriptedRandom.h"

namespace Velmora::Testing {
namespace {

using namespace CommonLibrary;
using Tier = ExpeditionResultType;

class ExpeditionProcessorTest : public BattleFixture {
protected:
    static constexpr int kPlace = 7;

    void SetUp() override {
        BattleFixture::SetUp();
        // Character 1 has the advantage at the place, character 2 does not; both have luck 5.
        Chara(1).SetExpeditionAdvIds({kPlace});
        Chara(1).SetInitLuck(5);
        Chara(2).SetInitLuck(5);
        AddItem(501, 1);
        AddItem(502, 3);
        AddItem(601, 4);
        AddItem(701, 5);
        UseTables();
    }
    void AddItem(int id, int rarity) {
        Master::ItemMaster::Param item;
        item.SetId(id);
        item.SetName("道具" + std::to_string(id));
        item.SetRarity(rarity);
        tables.itemMaster.param.push_back(item);
    }
    void AddRow(int itemId, int percent, int maxQuantity, int place = kPlace) {
        Master::ExpeditionItemMaster::Param row;
        row.SetPlaceId(place);
        row.SetItemId(itemId);
        row.SetPercent(percent);
        row.SetMaxQuantity(maxQuantity);
        tables.expeditionItemMaster.param.push_back(row);
    }
    // A support character with one expedition buff, attached to `charaId`.
    void AttachBuff(int charaId, SupportEffectType effect, int value) {
        const int supportId = 900 + static_cast<int>(effect);
        AddSupportChara(supportId, effect, SupportEffectTargetType::Oneself, value);
        UseTables();
        OwnSupport(supportId);
        Own(charaId).SetAttendant1Id(supportId);
    }
    static std::vector<int> Ids(const ExpeditionResultData& result) {
        std::vector<int> ids;
        for (const auto& item : result.GottenItemList) ids.push_back(item.ItemId());
        return ids;
    }
};

TEST_F(ExpeditionProcessorTest, TierChancesFollowAdvantageLuckAndBuffs) {
    struct Case {
        int charaId;
        SupportEffectType buff;
        int value;
        std::array<int, 3> percents;
    };
    const Case cases[] = {
        {1, SupportEffectType::PowerUp, 0, {15, 100, 0}},                  // advantage: luck on entry 0
        {2, SupportEffectType::PowerUp, 0, {0, 45, 100}},                  // none: luck on entry 1
        {2, SupportEffectType::ExpeditionRareRatePlus, 20, {20, 45, 100}},  // rare rate adds to entry 0
        // success rate scales entries 0 and 1, truncating (15 × 1.1 = 16.5, 45 × 1.1 = 49.5), not entry 2
        {1, SupportEffectType::ExpeditionSuccessRateUp, 10, {16, 110, 0}},
        {2, SupportEffectType::ExpeditionSuccessRateUp, 10, {0, 49, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chara " << c.charaId << " buff " << static_cast<int>(c.buff));
        Restart();
        Own(c.charaId);
        if (c.value > 0) AttachBuff(c.charaId, c.buff, c.value);
        BattleCharaData view(c.charaId);
        view.AddOwnBuff();
        EXPECT_EQ(ExpeditionProcessor::GetTierPercents(kPlace, view), c.percents);
    }
}

TEST_F(ExpeditionProcessorTest, EveryEntryIsRolledAndALaterSuccessOverrides) {
    struct Case {
        std::array<int, 3> percents;
        std::initializer_list<int> draws;
        Tier tier;
    };
    const Case cases[] = {
        {{15, 100, 0}, {14, 99, 0}, Tier::GreatSuccess},  // advantage: the first roll decides
        {{15, 100, 0}, {15, 0, 0}, Tier::Success},
        {{0, 45, 100}, {0, 44, 99}, Tier::Success},  // no advantage: the second roll decides
        {{0, 45, 100}, {0, 45, 0}, Tier::Normal},
        // a great success on entry 0 stands only if entry 1 succeeds too
        {{20, 45, 100}, {19, 44, 50}, Tier::GreatSuccess},
        {{20, 45, 100}, {19, 45, 50}, Tier::Success},
        {{20, 45, 100}, {20, 45, 99}, Tier::Normal},
    };
    for (const Case& c : cases) {
        ScriptedRandom random(c.draws);
        EXPECT_EQ(ExpeditionProcessor::RollTier(c.percents, random), c.tier);
        EXPECT_EQ(random.Left(), 0u) << "all three entries are rolled";
        EXPECT_EQ(random.ExtraDraws(), 0);
    }
}

TEST_F(ExpeditionProcessorTest, FixedSlotsBonusRollsAndQuantities) {
    // Common rows 501 (weight 40) and 502 (weight 60); 601 is rarity 4, 701 rarity 5.
    AddRow(501, 40, 3);
    AddRow(601, 50, 2);
    AddRow(502, 60, 1);
    AddRow(701, 30, 1);
    AddRow(501, 10, 9, kPlace + 1);  // another place's row never counts
    UseTables();
    Own(2);
    struct Case {
        std::initializer_list<int> draws;  // tier (3), fixed slots (2), bonus rows in table order
        Tier tier;
        std::vector<int> items;
    };
    const Case cases[] = {
        // Normal (max rarity 3): bonus rows 501 and 502 only. r 39 → 501, r 40 → 502.
        {{0, 99, 0, 39, 40, 0, 60}, Tier::Normal, {501, 502, 501}},
        // Success (max 4): 601 is rolled too; r 99 on a weight of 100 falls in the last row.
        {{0, 0, 0, 99, 0, 39, 49, 59}, Tier::Success, {502, 501, 501, 601, 502}},
        // Great success (needs a rare-rate buff below) reaches rarity 5.
        {{0, 0, 0, 0, 0, 99, 99, 99, 29}, Tier::GreatSuccess, {501, 501, 701}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tier));
        if (c.tier == Tier::GreatSuccess) AttachBuff(2, SupportEffectType::ExpeditionRareRatePlus, 1);
        BattleCharaData view(2);
        ScriptedRandom random(c.draws);
        const ExpeditionResultData result = ExpeditionProcessor::GetExpeditionResult(kPlace, view, random);
        EXPECT_EQ(result.ResultType, c.tier);
        EXPECT_EQ(Ids(result), c.items);
        EXPECT_EQ(random.Left(), 0u);
        EXPECT_EQ(random.ExtraDraws(), 0);
        EXPECT_TRUE(result.DebugString.empty());
        // The fixed slots draw over the common weight only.
        EXPECT_EQ(random.Ranges()[3], std::make_pair(0, 100));
    }

    // An item-quantity buff of 50: 3 × 150 / 100 = 4 (4.5 truncated), 1 × 1.5 = 1.
    AttachBuff(2, SupportEffectType::ExpeditionItemQuantityUp, 50);
    BattleCharaData view(2);
    ScriptedRandom random({0, 99, 0, 0, 99, 99, 99});
    const ExpeditionResultData result = ExpeditionProcessor::GetExpeditionResult(kPlace, view, random);
    ASSERT_EQ(Ids(result), (std::vector<int>{501, 502}));
    EXPECT_EQ(result.GottenItemList[0].Quantity(), 4);
    EXPECT_EQ(result.GottenItemList[1].Quantity(), 1);
}

TEST_F(ExpeditionProcessorTest, ARevivedCharacterRollsEveryBonusRowTwice) {
    AddRow(501, 40, 1);
    UseTables();
    Own(2).SetReviveCount(1);
    BattleCharaData view(2);
    // Tier Normal; fixed slots 501 twice; both passes give 501 again.
    ScriptedRandom random({0, 99, 0, 0, 0, 5, 7});
    const ExpeditionResultData result = ExpeditionProcessor::GetExpeditionResult(kPlace, view, random);
    EXPECT_EQ(Ids(result), (std::vector<int>{501, 501, 501, 501}));
    EXPECT_EQ(random.ExtraDraws(), 0);
}

TEST_F(ExpeditionProcessorTest, PlacesWithoutCommonOrAnyRows) {
    Own(1);
    {
        // Only rare rows: no fixed finds, the bonus rolls alone (advantage tier Success reaches rarity 4).
        AddRow(601, 50, 2);
        AddRow(701, 50, 2);
        UseTables();
        BattleCharaData view(1);
        ScriptedRandom random({50, 0, 0, 0, 0});
        const ExpeditionResultData result = ExpeditionProcessor::GetExpeditionResult(kPlace, view, random);
        EXPECT_EQ(result.ResultType, Tier::Success);
        EXPECT_EQ(Ids(result), (std::vector<int>{601}));
        EXPECT_EQ(random.Left(), 1u) << "the rarity-5 row is not rolled on a success";
    }
    {
        BattleCharaData view(1);
        ScriptedRandom random({0, 0, 0});
        EXPECT_TRUE(ExpeditionProcessor::GetExpeditionResult(kPlace + 5, view, random).GottenItemList.empty());
        EXPECT_EQ(random.ExtraDraws(), 0) << "an empty place draws for the tier only";
    }
}

}  // namespace
}  // namespace Velmora::Testing

/*
 * Checks the values BattleCharaData derives, from stats and cool times to buffs, effect text and
 * growth costs, against small tables written by the tests. Master rows are changed first,
 * UseTables follows, and the view under test is made after that. Expected numbers build on the
 * fixture's defaults, such as 1000 attack, 30 speed and 100 dexterity for character 1.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BattleCharaData.h"

namespace Velmora::Testing {
namespace {

using namespace CommonLibrary;

class BattleCharaDataTest : public BattleFixture {};

TEST_F(BattleCharaDataTest, StatsFollowSealsRevivesAndProtection) {
    struct Case {
        int seal;
        int revive;
        int protectionLv;
        int attack, speed, dex, luck;
    };
    // Track 1: +50 attack at lv 1, +5 speed at lv 2, +3 luck at lv 3.
    AddProtection(1, 1, ProtectionJewelEffectType::AttackUp, 50);
    AddProtection(1, 2, ProtectionJewelEffectType::SpeedUp, 5);
    AddProtection(1, 3, ProtectionJewelEffectType::LuckUp, 3);
    UseTables();
    // In the third case 15 seals give 1000 × 2.5 = 2500 attack, and the revive makes it 2500 × 1.2
    // = 3000. Speed is 30 + 15 and dexterity 100 + 15, both untouched by the revive.
    const Case cases[] = {
        {0, 0, 0, 1000, 30, 100, 0},    // the master's initial values
        {15, 0, 0, 2500, 45, 115, 0},   // each seal adds 10 % attack and one speed and dexterity
        {15, 1, 0, 3000, 45, 115, 10},  // a revive: attack × 1.2, luck + 10
        {0, 0, 1, 1050, 30, 100, 0},    // protection adds after the multipliers
        {0, 0, 3, 1050, 35, 100, 3},    // and only the levels reached
    };
    auto& own = Own(1);
    for (const Case& c : cases) {
        // All three values are set in each case, so nothing carries over from the case before.
        own.SetSealReleasedCount(c.seal);
        own.SetReviveCount(c.revive);
        own.SetProtectionLv(c.protectionLv);
        // Made after the setters, so the test does not depend on whether an existing view follows
        // later changes.
        const BattleCharaData view(1);
        SCOPED_TRACE(testing::Message() << "seal " << c.seal << " revive " << c.revive << " prot " << c.protectionLv);
        EXPECT_EQ(view.Attack(), c.attack);
        EXPECT_EQ(view.Speed(), c.speed);
        EXPECT_EQ(view.Dex(), c.dex);
        EXPECT_EQ(view.Luck(), c.luck);
    }
}

TEST_F(BattleCharaDataTest, InvalidViewHasNoStats) {
    // Character 15 is never passed to Own in this test; the view must answer with zeros and not
    // fail.
    const BattleCharaData notOwned(15);
    EXPECT_FALSE(notOwned.IsDataValid());
    EXPECT_EQ(notOwned.Attack(), 0);
    EXPECT_EQ(notOwned.Luck(), 0);
}

TEST_F(BattleCharaDataTest, SkillCoolTimeFromBaseAndDex) {
    Chara(1).SetAttack2BasicTime(30);
    Chara(1).SetAttack3BasicTime(12);
    UseTables();
    Own(1);
    const BattleCharaData view(1);
    EXPECT_FLOAT_EQ(view.Skill2CoolTime(), 20.0f);
    // No single factor fits both results: 30 gives 20, but two thirds of 12 would be 8. The
    // expected 10 fits a lower limit.
    EXPECT_FLOAT_EQ(view.Skill3CoolTime(), 10.0f);
}

TEST_F(BattleCharaDataTest, BuffsReachTheirTargets) {
    // The only one of the three with a second effect: speed up by 50, which turns 30 into 45 once
    // it is open.
    AddSupportChara(101, SupportEffectType::PowerUp, SupportEffectTargetType::Oneself, 10, SupportEffectType::SpeedUp,
                    50);
    AddSupportChara(102, SupportEffectType::PowerUp, SupportEffectTargetType::All, 20);
    AddSupportChara(103, SupportEffectType::PowerUp, SupportEffectTargetType::OnlyMagician, 30);
    UseTables();
    struct Case {
        int support;
        bool secondOpen;
        int attack1, attack2;  // slot 1 is human and holds the support character, slot 2 a magician
        int speed1;
    };
    // The amounts are percentages of 1000 attack, so 10, 20 and 30 give 1100, 1200 and 1300.
    const Case cases[] = {
        {101, false, 1100, 1000, 30},  // Oneself: only its holder; the closed second effect adds nothing
        {101, true, 1100, 1000, 45},   // the second effect once open
        {102, false, 1200, 1200, 30},  // All: both
        {103, false, 1000, 1300, 30},  // OnlyMagician: the magician partner only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.support);
        // Starts each case afresh, so that the support character of the case before does not add
        // its buffs.
        Restart();
        OwnSupport(c.support, c.secondOpen);
        Own(1).SetAttendant1Id(c.support);
        Own(2);
        Model().SetCurrentBattleCharaData(1, 1);
        Model().SetCurrentBattleCharaData(2, 2);
        // Called once both slots are filled, because a support character held in slot 1 can also
        // raise slot 2.
        Model().ResetBothCharaBuffList();
        EXPECT_EQ(Model().GetCurrentBattleCharaData(1)->Attack(), c.attack1);
        EXPECT_EQ(Model().GetCurrentBattleCharaData(2)->Attack(), c.attack2);
        EXPECT_EQ(Model().GetCurrentBattleCharaData(1)->Speed(), c.speed1);
        // Rebuilding gives the same lists, not doubled ones.
        Model().ResetBothCharaBuffList();
        // Doubled lists would show here: case 101 would give 1200 and not 1100.
        EXPECT_EQ(Model().GetCurrentBattleCharaData(1)->Attack(), c.attack1);
    }
}

TEST_F(BattleCharaDataTest, AttackEffectString) {
    struct Case {
        int e1, e2, e3;
        const char* text;
    };
    const int slash = static_cast<int>(AttackEffectType::Slash);
    const int fire = static_cast<int>(AttackEffectType::Fire);
    // Only neighbouring repeats are merged. Slash, slash, fire shortens to two names, while fire,
    // slash, fire keeps both fires because they are not adjacent.
    const Case cases[] = {{slash, slash, fire, "斬/炎"}, {fire, slash, fire, "炎/斬/炎"}, {fire, fire, fire, "炎"}};
    for (const Case& c : cases) {
        Chara(1).SetAttack1Effect(c.e1);
        Chara(1).SetAttack2Effect(c.e2);
        Chara(1).SetAttack3Effect(c.e3);
        UseTables();
        EXPECT_EQ(BattleCharaData(1).GetAttackEffectString(), c.text);
    }
}

TEST_F(BattleCharaDataTest, CostsOfGrowth) {
    // Ten levels are defined, so level 10 is the top one and has no next cost at the end of the
    // test.
    for (int lv = 1; lv <= 10; ++lv) AddProtection(1, lv, ProtectionJewelEffectType::AttackUp, 1);
    UseTables();
    auto& own = Own(1);
    own.SetLv(20);
    EXPECT_EQ(BattleCharaData(1).GetNextLvupExpCost(), 300);
    own.SetReviveCount(1);
    EXPECT_EQ(BattleCharaData(1).GetNextLvupExpCost(), 1500);  // five times once revived

    own.SetProtectionLv(0);
    auto items = BattleCharaData(1).GetNextLvProtectionJewelItemList();
    // ASSERT ends the test on a wrong size, before items[0] is read from a list that may be empty.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].ItemId(), 51);
    EXPECT_EQ(items[0].RequiredQuantity(), 10);
    own.SetProtectionLv(4);
    // In both checks the first item's id is 50 plus the next level: 51 going from 0 to 1, and 55
    // going from 4 to 5.
    EXPECT_EQ(BattleCharaData(1).GetNextLvProtectionJewelItemList()[0].ItemId(), 55);
    own.SetProtectionLv(10);
    EXPECT_TRUE(BattleCharaData(1).GetNextLvProtectionJewelItemList().empty());
}

}  // namespace
}  // namespace Velmora::Testing

/*
 * Checks the damage calculation by striking a full enemy and comparing the damage, the element
 * shown and the hit points left. Tests edit characters, supports or the enemy first; Fight then
 * installs the tables, fills the slots, rebuilds the buff lists and puts up the enemy, and Hit
 * attacks from slot 1. Model and processor are singletons, so within a test a later hit meets the
 * state the earlier one left unless Fight runs again. The critical chance test needs no enemy and
 * asks the processor directly.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BattleLogicProcessor.h"

namespace Velmora::Testing {
namespace {

using namespace CommonLibrary;

class BattleLogicProcessorTest : public BattleFixture {
protected:
    // Slot 1 holds character `id` (and slot 2 character 2 unless told otherwise), against a full
    // enemy of 100 million hit points.
    void Fight(int id, int partner = 2) {
        UseTables();
        Own(id);
        if (partner != 0) Own(partner);
        Model().SetCurrentBattleCharaData(1, id);
        if (partner != 0) {
            Model().SetCurrentBattleCharaData(2, partner);
        } else {
            // Slot 2 is emptied explicitly, because an earlier Fight in the same test may have
            // filled it.
            Model().ClearCurrentBattleCharaData(2);
        }
        // Comes after both slots are set, since the buffs stem from the attendants of the
        // characters in them. A test that changes attendants later has to call it again.
        Model().ResetBothCharaBuffList();
        Master::EnemyLvMaster::Param band;
        band.SetMinLv(1);
        band.SetHp(100000000);
        // Position 1 is not a boss, so the band needs only the normal hit points. 100 million
        // outlasts even hits at the damage cap.
        Model().SetCurrentEnemyData(CurrentEnemyData(Ladder(1), band));
    }
    BattleDamageData Hit(BattleAttackType type) { return BattleLogicProcessor::Instance().ProcessEnemyDamage(1, type); }
};

TEST_F(BattleLogicProcessorTest, EffectsAgainstSpeciesAndElements) {
    using S = EnemySpeciesType;
    using E = EnemyElementType;
    using A = AttackEffectType;
    using T = BattleAttackType;
    using D = BattleDamageElementType;
    struct Case {
        T type;
        A effect;
        S species;
        E element;
        bool flying;
        int damage;
        D shown;
    };
    // Damage is 1000 attack × the type's rate (1, 1.5 or 3) × the percentage of the effect: a
    // slashing shot gives 1000 × 1.5 × 150 % = 2250. Rows where species and element or flight
    // point opposite ways fix which of them is tested first.
    const Case cases[] = {
        {T::Skill, A::None, S::Animal, E::None, false, 1500, D::Normal},              // 1000 × 1.5, neutral
        {T::Skill, A::Slash, S::Animal, E::None, false, 2250, D::Advantage},          // ADV 150
        {T::Normal, A::Slash, S::Dragon, E::None, false, 500, D::Disadvantage},       // DIS 50
        {T::Normal, A::Earth, S::Animal, E::None, true, 1500, D::Advantage},          // flying
        {T::Normal, A::Earth, S::Plant, E::None, true, 500, D::Disadvantage},         // plant tested first
        {T::SpecialSkill, A::Fire, S::Animal, E::Water, false, 6000, D::Advantage},   // 3000 × ADV 200
        {T::SpecialSkill, A::Fire, S::Animal, E::Fire, false, 750, D::Disadvantage},  // 3000 × DIS 25
        {T::Normal, A::Spirit, S::Animal, E::None, false, 1500, D::Advantage},        // spirit: ADV unless spirit
        {T::Normal, A::Boundary, S::Spirit, E::None, false, 1000, D::Normal},
        {T::Normal, A::Unknown, S::Dragon, E::None, false, 1000, D::Normal},
        {T::Normal, A::MoonLight, S::Angel, E::Dark, false, 500, D::Disadvantage},  // angel before dark
        {T::Normal, A::Wind, S::Angel, E::None, false, 1500, D::Advantage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "effect " << static_cast<int>(c.effect) << " type "
                                        << static_cast<int>(c.type));
        // A fresh runtime for each row; the edits below it reach the battle when Fight installs
        // the tables.
        Restart();
        // All three attacks carry the same effect, so the type decides only the rate and the pair
        // of percentages.
        Chara(1).SetAttack1Effect(static_cast<int>(c.effect));
        Chara(1).SetAttack2Effect(static_cast<int>(c.effect));
        Chara(1).SetAttack3Effect(static_cast<int>(c.effect));
        SetSingleEnemy(static_cast<int>(c.species), static_cast<int>(c.element), c.flying);
        Fight(1);
        const BattleDamageData result = Hit(c.type);
        EXPECT_EQ(result.Damage, c.damage);
        EXPECT_EQ(result.DamageElementType, c.shown);
        EXPECT_FALSE(result.IsCritical);
        // Fight put up a new enemy for this row, so exactly one hit is missing from the full
        // amount.
        EXPECT_EQ(EnemyHp(), 100000000 - c.damage);
    }
}

TEST_F(BattleLogicProcessorTest, KillerBuffAloneShowsAsAdvantage) {
    AddSupportChara(101, SupportEffectType::DragonKiller, SupportEffectTargetType::Oneself, 20);
    SetSingleEnemy(static_cast<int>(EnemySpeciesType::Dragon), 0, false);
    UseTables();
    OwnSupport(101);
    Own(1).SetAttendant1Id(101);
    Fight(1);
    const BattleDamageData result = Hit(BattleAttackType::Normal);
    // The attack has no effect of its own, so the 20 % comes from the buff alone: 1000 × 1.2 =
    // 1200.
    EXPECT_EQ(result.Damage, 1200);
    EXPECT_EQ(result.DamageElementType, BattleDamageElementType::Advantage);
}

TEST_F(BattleLogicProcessorTest, DamageCapAndCriticalAboveIt) {
    Chara(1).SetInitAttack(20000000);
    AddSupportChara(101, SupportEffectType::CriticalRateUp, SupportEffectTargetType::Oneself, 100);
    UseTables();
    Fight(1);
    EXPECT_EQ(Hit(BattleAttackType::Normal).Damage, 9999999);

    // Owned and attached only now, so the first hit above ran without the critical buff.
    OwnSupport(101);
    Own(1).SetAttendant1Id(101);
    Model().ResetBothCharaBuffList();  // 100 % → 1000 per mille: always critical
    const BattleDamageData critical = Hit(BattleAttackType::Normal);
    EXPECT_TRUE(critical.IsCritical);
    // The critical factor of 1.5 is applied after the cap: 9999999 × 1.5 = 14999998.5, with the
    // fraction dropped.
    EXPECT_EQ(critical.Damage, 14999998);
}

TEST_F(BattleLogicProcessorTest, CopyCharacterFightsWithItsPartnersEffects) {
    Chara(2).SetAttack2Effect(static_cast<int>(AttackEffectType::Slash));  // ADV against animals
    // The partner keeps its 150 %, so taking the rates from it would give 2250 and not 1800.
    Chara(14).SetAttack2EffectAdvRate(120);
    Fight(14);
    // The partner's effect, the copy character's own rates: 1500 × 1.2.
    EXPECT_EQ(Hit(BattleAttackType::Skill).Damage, 1800);

    Fight(14, 0);
    const BattleDamageData alone = Hit(BattleAttackType::Skill);
    // With nobody to copy from, the hit yields nothing, and the enemy that this Fight put up stays
    // full.
    EXPECT_EQ(alone.Damage, 0);
    EXPECT_EQ(EnemyHp(), 100000000);
}

TEST_F(BattleLogicProcessorTest, RefusedEffectDealsOnePercent) {
    Chara(1).SetAttack1Effect(static_cast<int>(AttackEffectType::Slash));
    Fight(1);
    // Only Fire passes, so the slash is refused although animals are weak to it. A result of 15
    // would mean that its 150 % still counted.
    BattleLogicProcessor::Instance().SetValidEffectFilter(
        [](AttackEffectType e) { return e == AttackEffectType::Fire; });
    EXPECT_EQ(Hit(BattleAttackType::Normal).Damage, 10);  // 1 % of 1000, advantage or not
}

TEST_F(BattleLogicProcessorTest, CriticalChanceFromLuck) {
    Chara(1).SetInitLuck(100);
    Chara(15).SetInitLuck(100);
    UseTables();
    Own(1);
    Own(15);
    auto& processor = BattleLogicProcessor::Instance();
    // Thresholds are per mille: 100 luck gives 100 of 1000.
    EXPECT_EQ(processor.GetCriticalThreshold(BattleCharaData(1)), 100);   // 10 %
    EXPECT_EQ(processor.GetCriticalThreshold(BattleCharaData(15)), 500);  // the lucky one: 50 %
    int criticals = 0;
    const BattleCharaData lucky(15);
    for (int i = 0; i < 2000; ++i) criticals += processor.JudgeCritical(lucky) ? 1 : 0;
    // 2000 draws at one half average 1000 with a standard deviation of about 22, so a miss by more
    // than 120, over five deviations, is very unlikely to be chance.
    EXPECT_NEAR(criticals, 1000, 120);
}

}  // namespace
}  // namespace Velmora::Testing

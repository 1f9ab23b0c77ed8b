/*
 * Pins the results of Define's static functions: number masks, level caps, growth curves, attack
 * intervals, number text and display names. Expected values are written out as numbers and texts,
 * so a change in a formula or table shows here. Input outside a table or range is tested too and
 * gives an end value, an empty text or a neutral name. The GPU check alone needs a running
 * runtime, since the name comes from the headless backend.
 */
#include <gtest/gtest.h>

#include "core/Define.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/HeadlessTest.h"

namespace CommonLibrary {
namespace {

// XOR with 0 returns the mask itself, and a second XOR with the same mask restores the value, so
// one function both masks and unmasks. GetXor(1), for instance, is 1513920224.
TEST(DefineTest, MasksArePinnedAndTheirOwnInverse) {
    // Every existing save depends on these two numbers.
    EXPECT_EQ(Define::GetXor(0), 1513920225);
    EXPECT_EQ(Define::GetXorL(0), 4427502192700393207LL);
    for (const int v : {0, 1, -1, 9999999, INT32_MIN, INT32_MAX}) EXPECT_EQ(Define::GetXor(Define::GetXor(v)), v);
    for (const int64_t v : {int64_t{0}, int64_t{639106308000000000}, INT64_MIN}) {
        EXPECT_EQ(Define::GetXorL(Define::GetXorL(v)), v);
    }
}

TEST(DefineTest, LevelCapsPerLimitBreak) {
    EXPECT_EQ(Define::GetBattleCharaLimitBreakCountMaxLv(0), 100);
    EXPECT_EQ(Define::GetBattleCharaLimitBreakCountMaxLv(25), 150);
    EXPECT_EQ(Define::GetSupportCharaLimitBreakCountMaxLv(0), 50);
    EXPECT_EQ(Define::GetSupportCharaLimitBreakCountMaxLv(20), 150);
}

// With n = lv − 1, the curve is init + floor((pow(n, 1.8) × rate + n × 10) × 0.5) and the linear
// form is init + floor(n × rate). Both give init at level 1, where n is 0.
TEST(DefineTest, ParameterCurves) {
    struct Case {
        int init;
        float rate;
        int lv;
        int curve;
        int linear;
    };
    const Case cases[] = {
        {10, 1.0f, 2, 15, 11},     // the worked example: 10 + floor((1 + 10) × 0.5)
        {10, 123.0f, 1, 10, 10},   // level 1 is the initial value whatever the rate
        {0, 2.5f, 3, 14, 5},       // pow(2, 1.8) = 3.48…: floor((8.70 + 20) × 0.5) = 14; floor(2 × 2.5) = 5
        {7, 0.5f, 150, 2792, 81},  // pow(149, 1.8) = 8160.8…: 7 + floor((4080.4 + 1490) × 0.5); 7 + floor(74.5)
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Define::GetCurveAndLvBonusParameter(c.init, c.rate, c.lv), c.curve) << c.lv;
        EXPECT_EQ(Define::GetLinearParameter(c.init, c.rate, c.lv), c.linear) << c.lv;
    }
}

TEST(DefineTest, AttackIntervalsAndCoolTimeClampAtTheirEnds) {
    // The pinned points fit 5 − 0.1 × n for the fast interval, held between 5 and 1, and 5 − 0.05
    // × n for the late one, which reaches its floor of 1.5 at n = 70.
    EXPECT_FLOAT_EQ(Define::GetFastAttackDuration(-5), 5.0f);
    EXPECT_FLOAT_EQ(Define::GetFastAttackDuration(0), 5.0f);
    EXPECT_FLOAT_EQ(Define::GetFastAttackDuration(20), 3.0f);
    EXPECT_FLOAT_EQ(Define::GetFastAttackDuration(40), 1.0f);
    EXPECT_FLOAT_EQ(Define::GetFastAttackDuration(99), 1.0f);
    EXPECT_FLOAT_EQ(Define::GetLateAttackDuration(0), 5.0f);
    EXPECT_FLOAT_EQ(Define::GetLateAttackDuration(70), 1.5f);
    EXPECT_FLOAT_EQ(Define::GetLateAttackDuration(200), 1.5f);
    // A second argument of 100 takes a third off the base, 30 to 20 and 15 to 10, and 500 takes no
    // more. The third argument is subtracted in seconds: 15 − 2.5 = 12.5.
    EXPECT_FLOAT_EQ(Define::GetSkillCoolTime(30, 100, 0), 20.0f);
    EXPECT_FLOAT_EQ(Define::GetSkillCoolTime(15, 100, 0), 10.0f);
    EXPECT_FLOAT_EQ(Define::GetSkillCoolTime(15, 0, 2.5f), 12.5f);
    EXPECT_FLOAT_EQ(Define::GetSkillCoolTime(30, 500, 0), 20.0f);
}

// The unit is chosen before rounding, so 999999 stays in K and prints as 1000.00K, not 1.00M.
// Values below 1000, −5 included, get neither decimals nor a unit.
TEST(DefineTest, BigNumberText) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},           {999, "999"},       {1000, "1.00K"},       {1234, "1.23K"},       {999999, "1000.00K"},
        {1000000, "1.00M"}, {2500000, "2.50M"}, {1000000000, "1.00G"}, {2147483647, "2.15G"}, {-5, "-5"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(Define::GetBigNumberString(n), text) << n;
}

TEST(DefineTest, NameLookupsAndTheirEdges) {
    EXPECT_EQ(Define::GetSpeciesName(SpeciesType::Human), "人間");
    EXPECT_EQ(Define::GetSpeciesName(SpeciesType::God), "神");
    EXPECT_EQ(Define::GetSpeciesName(static_cast<SpeciesType>(0)), "");
    EXPECT_EQ(Define::GetAttackEffectName(AttackEffectType::None), "無");
    EXPECT_EQ(Define::GetAttackEffectName(AttackEffectType::MoonLight), "穢なき光");
    EXPECT_EQ(Define::GetAttackEffectName(AttackEffectType::Unknown), "謎");
    EXPECT_EQ(Define::GetAttackEffectName(static_cast<AttackEffectType>(-1)), "");
    EXPECT_EQ(Define::GetAttackEffectName(static_cast<AttackEffectType>(13)), "");
    EXPECT_EQ(Define::GetSupportEffectName(SupportEffectType::LightKiller), "光属性キラー");
    EXPECT_EQ(Define::GetSupportEffectName(SupportEffectType::ShadowKiller), "幻影キラー");
    EXPECT_EQ(Define::GetSupportEffectName(SupportEffectType::LightPowerUp), "光攻撃力アップ");
    EXPECT_EQ(Define::GetSupportEffectName(static_cast<SupportEffectType>(28)), "");
    EXPECT_EQ(Define::GetSupportEffectTargetName(SupportEffectTargetType::OnlyMonster), "妖怪のみ");
    EXPECT_EQ(Define::GetSupportEffectValueUnit(SupportEffectType::ReduceShotCooltime), "s");
    EXPECT_EQ(Define::GetSupportEffectValueUnit(SupportEffectType::ReduceSpellCardCooltime), "s");
    EXPECT_EQ(Define::GetSupportEffectValueUnit(SupportEffectType::GetCharaExpUp), "%");
    EXPECT_EQ(Define::GetSuppressionEnemyGimmickTypeName(SuppressionEnemyGimmickType::None), "なし");
    EXPECT_EQ(Define::GetSuppressionEnemyGimmickTypeName(SuppressionEnemyGimmickType::CantUseItem), "アイテム使用不可");
    EXPECT_EQ(Define::GetEnemySpeciesAndElement(EnemySpeciesType::Shadow, EnemyElementType::Dark), "幻影/闇");
    // An unknown species falls back to 無 here, not to an empty text, so the joined text keeps both
    // halves.
    EXPECT_EQ(Define::GetEnemySpeciesAndElement(static_cast<EnemySpeciesType>(9), EnemyElementType::None), "無/無");
}

TEST(DefineTest, ProtectionJewelTextUsesTheShortestNumber) {
    EXPECT_EQ(Define::GetProtectionJewelEffectTypeName(ProtectionJewelEffectType::AttackUp, 5.0f), "攻撃力5アップ");
    EXPECT_EQ(Define::GetProtectionJewelEffectTypeName(ProtectionJewelEffectType::ReduceShotCooltime, 0.5f),
              "ショットクールタイム0.5s減");
    EXPECT_EQ(Define::GetProtectionJewelEffectTypeName(ProtectionJewelEffectType::SpellCardDamageRateUp, 0.1f),
              "スペルカードダメージ率0.1アップ");
    EXPECT_EQ(Define::GetProtectionJewelEffectTypeName(ProtectionJewelEffectType::None, 5.0f), "");
    EXPECT_EQ(Define::GetProtectionJewelEffectTypeName(static_cast<ProtectionJewelEffectType>(12), 5.0f), "");
}

class GpuTest : public Velmora::Testing::HeadlessTest {};

TEST_F(GpuTest, HighSpecGpuByName) {
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"Adreno (TM) 650", true}, {"Apple M2", true}, {"adreno 650", false}, {"Mali-G78", false},
    };
    for (const auto& [name, high] : cases) {
        // The name is read on each call, so no restart is needed between cases.
        Rt().Headless()->SetGpuName(name);
        EXPECT_EQ(Define::IsHighSpecGpu(), high) << name;
    }
}

TEST(DefineTest, ParameterCurvesStayInsideTheIntRange) {
    // The growth alone fits an int, at about 79 million, but its sum with init would pass
    // INT32_MAX, so the sum is held at the limit.
    EXPECT_EQ(Define::GetCurveAndLvBonusParameter(INT32_MAX - 5, 10.0f, 9999), INT32_MAX);
    EXPECT_EQ(Define::GetLinearParameter(0, 1e30f, 9999), INT32_MAX);
    EXPECT_EQ(Define::GetLinearParameter(0, -1e30f, 9999), INT32_MIN);
    // The growth is held at INT32_MIN first and init is added after, which leaves INT32_MIN + 5.
    EXPECT_EQ(Define::GetLinearParameter(5, 2.0f, INT32_MIN), INT32_MIN + 5);
}

}  // namespace
}  // namespace CommonLibrary

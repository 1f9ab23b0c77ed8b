#include <gtest/gtest.h>

#include <memory>

#include "BattleFixture.h"
#include "battle/BattleCharaManager.h"
#include "battle/EnemyManager.h"

namespace Velmora::Testing {
namespace {

using namespace CommonLibrary;

class EnemyManagerTest : public BattleFixture {
protected:
    void TearDown() override {
        enemies_.reset();
        charas_.reset();
        BattleFixture::TearDown();
    }
    EnemyManager& Enemies() {
        if (!enemies_) enemies_ = std::make_unique<EnemyManager>();
        return *enemies_;
    }
    std::unique_ptr<EnemyManager> enemies_;
    std::unique_ptr<BattleCharaManager> charas_;
};

TEST_F(EnemyManagerTest, LadderWrapsWithALapWhileTheLevelClimbs) {
    // Three positions in the fixture's ladder.
    struct Case {
        int position, lap, level;
        int nextPosition, nextLap, nextLevel;
    };
    const Case cases[] = {{1, 0, 1, 2, 0, 2}, {2, 0, 2, 3, 0, 3}, {3, 0, 3, 1, 1, 4}, {3, 4, 15, 1, 5, 16}};
    for (const Case& c : cases) {
        Player().SetBattlingEnemyEncountId(c.position);
        Player().SetEnemyLapCount(c.lap);
        Player().SetEnemyLv(c.level);
        Player().GoOnToNextEnemy();
        EXPECT_EQ(Player().BattlingEnemyEncountId(), c.nextPosition);
        EXPECT_EQ(Player().EnemyLapCount(), c.nextLap);
        EXPECT_EQ(Player().EnemyLv(), c.nextLevel);
    }
}

TEST_F(EnemyManagerTest, SavedHitPointsDecideTheEnemyAtStart) {
    struct Case {
        int position, lap, level, savedHp;
        int expectPosition, expectHp, expectMhp;
    };
    const Case cases[] = {
        {1, 0, 1, 37, 1, 100, 100},    // the very first enemy of the game is always full
        {2, 0, 2, 37, 2, 37, 100},     // a saved fight goes on
        {2, 0, 2, 5000, 2, 100, 100},  // kept within the maximum
        {2, 0, 2, 0, 3, 300, 300},     // it had fallen: the next one (a boss) comes on full
        {3, 1, 49, 0, 1, 100, 100},    // wrapping, with the band of the level read before the step
        {2, 1, 50, 12, 2, 12, 10000},  // level 50 is the second band
        {2, 1, 49, 12, 2, 12, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " hp " << c.savedHp << " lv " << c.level);
        Restart();
        Player().SetBattlingEnemyEncountId(c.position);
        Player().SetEnemyLapCount(c.lap);
        Player().SetEnemyLv(c.level);
        Player().SetBattlingEnemyHp(c.savedHp);
        EnemyManager manager;
        manager.SetCurrentEnemyData(false);
        const CurrentEnemyData* enemy = Model().GetCurrentEnemyData();
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->Id(), c.expectPosition);
        EXPECT_EQ(enemy->Hp(), c.expectHp);
        EXPECT_EQ(enemy->Mhp(), c.expectMhp);
    }
}

TEST_F(EnemyManagerTest, RewardsWithExpBuffsExpUpTimeAndBossCrystals) {
    AddSupportChara(101, SupportEffectType::GetCharaExpUp, SupportEffectTargetType::Oneself, 15);
    AddSupportChara(102, SupportEffectType::GetCharaExpUp, SupportEffectTargetType::Oneself, 10);
    struct Case {
        int position;
        bool buffs;
        bool expUp;
        int exp, gold, crystal;
    };
    const Case cases[] = {
        {1, false, false, 1000, 500, 0},
        {1, true, false, 1250, 500, 0},  // 15 % + 10 % from the two characters' supports
        {1, true, true, 2500, 1000, 0},  // then doubled in the experience-up time
        {3, false, false, 3000, 1500, 20},
        {3, false, true, 6000, 3000, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " buffs " << c.buffs << " up " << c.expUp);
        Restart();
        // Each case saves; the next one starts from that file, so every input is set here.
        OwnSupport(101);
        OwnSupport(102);
        Own(1).SetAttendant1Id(c.buffs ? 101 : 0);
        Own(2).SetAttendant1Id(c.buffs ? 102 : 0);
        Model().SetCurrentBattleCharaData(1, 1);
        Model().SetCurrentBattleCharaData(2, 2);
        Model().ResetBothCharaBuffList();
        Player().SetExpUpEndTime(0);
        if (c.expUp) Player().SetExpUpTime(5);
        Player().SetBattlingEnemyEncountId(c.position);
        Player().SetEnemyLapCount(1);
        Player().SetEnemyLv(10);
        Player().SetBattlingEnemyHp(1);
        Player().SetGold(0);
        Player().SetExp(0);
        Player().SetCrystalCount(0);
        Enemies().SetCurrentEnemyData(false);
        Model().GetCurrentEnemyData()->GetDamaged(1);
        Enemies().Die();
        EXPECT_EQ(Player().Exp(), c.exp);
        EXPECT_EQ(Player().Gold(), c.gold);
        EXPECT_EQ(Player().CrystalCount(), c.crystal);
        enemies_.reset();
    }
}

TEST_F(EnemyManagerTest, RewardsStopAtTheCaps) {
    Player().SetGold(Define::MAX_GOLD - 10);
    Player().SetExp(Define::MAX_EXP - 10);
    Player().SetCrystalCount(Define::MAX_CRYSTAL - 1);
    Player().SetBattlingEnemyEncountId(3);
    Player().SetEnemyLapCount(1);
    Player().SetBattlingEnemyHp(1);
    Enemies().SetCurrentEnemyData(false);
    Enemies().Die();
    EXPECT_EQ(Player().Gold(), Define::MAX_GOLD);
    EXPECT_EQ(Player().Exp(), Define::MAX_EXP);
    EXPECT_EQ(Player().CrystalCount(), Define::MAX_CRYSTAL);
}

TEST_F(EnemyManagerTest, TheFightGoesOnFromEnemyToEnemyAndIsSaved) {
    // A new game: 100 hit points against 1000 attack — every hit fells an enemy.
    charas_ = std::make_unique<BattleCharaManager>();
    charas_->Initialize();
    Enemies().Initialize();
    Rt().RunSeconds(60);
    // Each enemy takes about 1 s to be ready, a few seconds of attack and 0.8 + 2.5 s of death.
    EXPECT_GE(Enemies().DefeatedCount(), 6);
    EXPECT_EQ(Player().EnemyLv(), 1 + Enemies().DefeatedCount());
    EXPECT_GE(Enemies().DefeatedBossCount(), 1);
    EXPECT_GT(Player().Exp(), 0);
    EXPECT_GE(Player().CrystalCount(), Define::BOSS_DEFEAT_CRYSTAL_COUNT);
    const int ladder = 3;
    EXPECT_EQ(Player().EnemyLapCount(), Enemies().DefeatedCount() / ladder);
    // The save holds the ladder as it was after the last step.
    // Saves come at most once per 2 s, so the file may be one defeat behind.
    const auto text = Game().Store().GetString(Define::PLAYERPREFS_KEY_PLAYERINFO);
    ASSERT_TRUE(text.has_value());
    auto saved = PlayerInfo::FromJson(*text);
    ASSERT_TRUE(saved.ok());
    EXPECT_GE(saved.value().EnemyLv(), Player().EnemyLv() - 1);
}

}  // namespace
}  // namespace Velmora::Testing

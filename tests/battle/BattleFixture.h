#pragma once
// A headless game on small master tables of its own, so that every number in a test can be read
// off the fixture.
#include <memory>
#include <vector>

#include "battle/BattleModel.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "support/HeadlessTest.h"

namespace Velmora::Testing {

class BattleFixture : public HeadlessTest {
protected:
    using BattleRow = Master::BattleCharaMaster::Param;

    BattleFixture();

    void SetUp() override {
        HeadlessTest::SetUp();
        UseTables();
    }
    // Installs the current `tables` for the battle (call again after changing them).
    void UseTables();
    void Restart() {
        StartRuntime();
        UseTables();
    }

    BattleRow& Chara(int id);
    Master::EnemyEncountMaster::Param& Ladder(int id);
    CommonLibrary::GameManager& Game() { return CommonLibrary::GameManager::Instance(); }
    CommonLibrary::PlayerInfo& Player() { return Game().PlayerInfo(); }
    BattleModel& Model() { return BattleModel::Instance(); }
    bool EnemyReady() {
        const CurrentEnemyData* enemy = Model().GetCurrentEnemyData();
        return enemy != nullptr && enemy->IsReady();
    }
    // -1 while no enemy is set.
    int EnemyHp() {
        const CurrentEnemyData* enemy = Model().GetCurrentEnemyData();
        return enemy != nullptr ? enemy->Hp() : -1;
    }
    // Owns a battle character (and an attached support character) for the current run.
    CommonLibrary::BattleCharaOwnData& Own(int charaId);
    CommonLibrary::SupportCharaOwnData& OwnSupport(int supportId, bool secondOpen = false);
    void AddSupportChara(int id, CommonLibrary::SupportEffectType effect, CommonLibrary::SupportEffectTargetType target,
                         int value,
                         CommonLibrary::SupportEffectType effect2 = CommonLibrary::SupportEffectType::PowerUp,
                         int value2 = 0);
    void AddProtection(int typeId, int lv, CommonLibrary::ProtectionJewelEffectType effect, float value);
    // An enemy kind and a one-row ladder of it at position 1.
    void SetSingleEnemy(int species, int element, bool flying);

    Master::MasterTables tables;
};

}  // namespace Velmora::Testing

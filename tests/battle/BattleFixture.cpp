/*
 * Builds the small master tables that the battle tests share, and helps tests to alter them or to
 * give the player characters. The constructor fills the tables and UseTables hands them to the
 * master data manager. Edits to the rows change the fixture's own tables and need another
 * UseTables to reach the battle, whereas the ownership helpers act directly on the game manager.
 */
#include "BattleFixture.h"

namespace Velmora::Testing {

using namespace CommonLibrary;

namespace {

// Before any effect, 1000 attack gives 1000 for a normal hit, 1500 for a shot at rate 1.5 and 3000
// for a spell card at rate 3. The spell card's percentages, 200 and 25, differ from the 150 and 50
// of the other two attacks, so a mix-up of the pairs shows in the damage.
Master::BattleCharaMaster::Param MakeChara(int id, int species, int effect1, int effect2, int effect3) {
    Master::BattleCharaMaster::Param r;
    r.SetId(id);
    r.SetName("キャラ" + std::to_string(id));
    r.SetResourceName("chara" + std::to_string(id));
    r.SetSpecies(species);
    r.SetInitAttack(1000);
    r.SetInitSpeed(30);
    r.SetInitDex(100);
    // Without luck no hit turns critical by chance, which keeps expected damages exact.
    r.SetInitLuck(0);
    r.SetAttack1Effect(effect1);
    r.SetAttack1EffectAdvRate(150);
    r.SetAttack1EffectDisAdvRate(50);
    r.SetAttack2Name("ショット" + std::to_string(id));
    r.SetAttack2InitRate(1.5f);
    r.SetAttack2Effect(effect2);
    r.SetAttack2EffectAdvRate(150);
    r.SetAttack2EffectDisAdvRate(50);
    r.SetAttack2BasicTime(30);
    r.SetAttack3Name("スペル" + std::to_string(id));
    r.SetAttack3InitRate(3.0f);
    r.SetAttack3Effect(effect3);
    r.SetAttack3EffectAdvRate(200);
    r.SetAttack3EffectDisAdvRate(25);
    r.SetAttack3BasicTime(60);
    r.SetBelongingsEffectUpRate(1.0f);
    // The protection type equals the character id, so that id is what AddProtection takes as
    // typeId.
    r.SetProtectionType(id);
    return r;
}

}  // namespace

BattleFixture::BattleFixture() {
    const int human = static_cast<int>(SpeciesType::Human);
    const int magician = static_cast<int>(SpeciesType::Magician);
    // Effects 0 (none) are neutral against every enemy.
    tables.battleCharaMaster.param = {MakeChara(1, human, 0, 0, 0), MakeChara(2, magician, 0, 0, 0),
                                      MakeChara(14, human, 0, 0, 0), MakeChara(15, human, 0, 0, 0)};
    // Index 2 is character 14, the one the copy tests put in slot 1.
    tables.battleCharaMaster.param[2].SetAttack2Name("想起「{0}」");

    Master::EnemyMaster::Param enemy;
    enemy.SetId(1);
    enemy.SetName("テスト敵");
    enemy.SetResourceName("enemy1");
    enemy.SetSpecies(static_cast<int>(EnemySpeciesType::Animal));
    enemy.SetElement(0);
    tables.enemyMaster.param = {enemy};

    // Three positions of the same enemy with a boss last, so three defeats cover both a boss and
    // the wrap to position 1.
    for (int id = 1; id <= 3; ++id) {
        Master::EnemyEncountMaster::Param row;
        row.SetId(id);
        row.SetEnemyId(1);
        row.SetScale(1.0f);
        row.SetIsBoss(id == 3);
        tables.enemyEncountMaster.param.push_back(row);
    }
    Master::EnemyLvMaster::Param band1;
    band1.SetMinLv(1);
    band1.SetHp(100);
    band1.SetExp(1000);
    band1.SetGold(500);
    band1.SetBossHp(300);
    band1.SetBossExp(3000);
    band1.SetBossGold(1500);
    // Starts as a copy, so gold and the boss values stay the same from level 50 on; only hit
    // points and normal experience change.
    Master::EnemyLvMaster::Param band2 = band1;
    band2.SetMinLv(50);
    band2.SetHp(10000);
    band2.SetExp(7000);
    tables.enemyLvMaster.param = {band1, band2};

    Master::CharaExpMaster::Param exp;
    exp.SetMaxLv(150);
    exp.SetBattleCharaAddExp(100);
    exp.SetBattleCharaRate(10);
    exp.SetSupportCharaAddExp(50);
    exp.SetSupportCharaRate(5);
    tables.charaExpMaster.param = {exp};
}

void BattleFixture::UseTables() { Master::MasterDataManager::ReplaceForTesting(tables); }

// Appends a default row when the id is absent. The reference points into the vector, so a later
// call that appends can invalidate it.
BattleFixture::BattleRow& BattleFixture::Chara(int id) {
    for (auto& row : tables.battleCharaMaster.param) {
        if (row.Id() == id) return row;
    }
    tables.battleCharaMaster.param.push_back(MakeChara(id, 1, 0, 0, 0));
    return tables.battleCharaMaster.param.back();
}

// Positions count from 1: id 3 is index 2. Id 0 would turn into a huge index, for which at()
// throws.
Master::EnemyEncountMaster::Param& BattleFixture::Ladder(int id) {
    return tables.enemyEncountMaster.param.at(static_cast<size_t>(id - 1));
}

// Adds the character only if it is not owned yet; a repeated call returns the same data with its
// attendants still set.
BattleCharaOwnData& BattleFixture::Own(int charaId) {
    if (Game().GetBattleCharaOwnDataById(charaId) == nullptr) Game().AddBattleCharaOwnData(charaId);
    return *Game().GetBattleCharaOwnDataById(charaId);
}

SupportCharaOwnData& BattleFixture::OwnSupport(int supportId, bool secondOpen) {
    if (Game().GetSupportCharaOwnDataById(supportId) == nullptr) Game().AddSupportCharaOwnData(supportId);
    auto& own = *Game().GetSupportCharaOwnDataById(supportId);
    // Passing false leaves the second effect as it is and does not close one opened earlier.
    if (secondOpen) own.ReleaseSecondEffect();
    return own;
}

// Both effects get the same target. Each call appends a row without looking for an existing id.
void BattleFixture::AddSupportChara(int id, SupportEffectType effect, SupportEffectTargetType target, int value,
                                    SupportEffectType effect2, int value2) {
    Master::SupportCharaMaster::Param row;
    row.SetId(id);
    row.SetEffect1(static_cast<int>(effect));
    row.SetEffect1Target(static_cast<int>(target));
    row.SetInitEffect1(value);
    row.SetEffect2(static_cast<int>(effect2));
    row.SetEffect2Target(static_cast<int>(target));
    row.SetInitEffect2(value2);
    tables.supportCharaMaster.param.push_back(row);
}

void BattleFixture::AddProtection(int typeId, int lv, ProtectionJewelEffectType effect, float value) {
    Master::ProtectionJewelMaster::Param row;
    row.SetTypeId(typeId);
    row.SetLv(lv);
    row.SetEffectId(static_cast<int>(effect));
    row.SetEffectValue(value);
    // Item and quantity follow from the level: level 3 gives item 53 and quantity 30.
    row.SetItemId1(50 + lv);
    row.SetItemQuantity1(lv * 10);
    tables.protectionJewelMaster.param.push_back(row);
}

// Edits the first enemy row in place. The constructor's three ladder rows refer to that enemy, so
// the change shows at every position.
void BattleFixture::SetSingleEnemy(int species, int element, bool flying) {
    auto& enemy = tables.enemyMaster.param.at(0);
    enemy.SetSpecies(species);
    enemy.SetElement(element);
    enemy.SetIsFlying(flying);
}

}  // namespace Velmora::Testing

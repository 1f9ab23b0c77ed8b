/*
 * Keeps one instance of the battle state per runtime: two character slots, a shot and a spell card
 * cool-down for each, and the current enemy. Slot number 1 picks the first slot and any other
 * number the second. Resets, count-downs and reductions all write through the observables'
 * SetValue, which is how a skill button hears of them. A slot's character must be set before its
 * cool-downs are reset, because the start times are read from that character.
 */
#include "battle/BattleModel.h"

#include <algorithm>

#include "platform/Runtime.h"

namespace Velmora {

using CommonLibrary::BattleAttackType;

BattleModel& BattleModel::Instance() { return Runtime::Current().Singleton<BattleModel>(); }

// The pointer leads into the slot's own storage, so it must not be kept across a set, clear or
// release of that slot.
BattleCharaData* BattleModel::GetCurrentBattleCharaData(int number) {
    auto& slot = number == 1 ? currentBattleCharaData1_ : currentBattleCharaData2_;
    return slot ? &*slot : nullptr;
}

void BattleModel::SetCurrentBattleCharaData(int number, int battleCharaId) {
    (number == 1 ? currentBattleCharaData1_ : currentBattleCharaData2_).emplace(battleCharaId);
}

void BattleModel::ClearCurrentBattleCharaData(int number) {
    (number == 1 ? currentBattleCharaData1_ : currentBattleCharaData2_).reset();
}

// Each slot has its own mark, used up by its first call, so setting up one slot leaves the other's
// kept cool-downs waiting.
void BattleModel::SetCharaInitialCooltime(int number, const CommonLibrary::PlayerInfo& playerInfo) {
    bool& firstSet = number == 1 ? isChara1FirstSet_ : isChara2FirstSet_;
    ObservableFloat& shot = *GetCurrentCoolTime(number, BattleAttackType::Skill);
    ObservableFloat& spell = *GetCurrentCoolTime(number, BattleAttackType::SpecialSkill);
    if (firstSet) {
        firstSet = false;
        shot.SetValue(
            static_cast<float>(number == 1 ? playerInfo.Chara1SkillCooltime() : playerInfo.Chara2SkillCooltime()));
        spell.SetValue(static_cast<float>(number == 1 ? playerInfo.Chara1SpecialSkillCooltime()
                                                      : playerInfo.Chara2SpecialSkillCooltime()));
        return;
    }
    ResetCoolTime(number, BattleAttackType::Skill);
    ResetCoolTime(number, BattleAttackType::SpecialSkill);
}

// The cool-down values stay as they are, since the next first set-up of each slot overwrites them.
// The enemy serial is not turned back either, so the next enemy still gets a new number.
void BattleModel::Release() {
    currentBattleCharaData1_.reset();
    currentBattleCharaData2_.reset();
    currentEnemyData_.reset();
    isChara1FirstSet_ = true;
    isChara2FirstSet_ = true;
    isBattleViewActive_ = true;
}

// Does nothing unless both slots hold valid characters. Both lists are emptied before either is
// refilled, so a repeated call does not pile up the same buffs.
void BattleModel::ResetBothCharaBuffList() {
    BattleCharaData* a = GetCurrentBattleCharaData(1);
    BattleCharaData* b = GetCurrentBattleCharaData(2);
    if (a == nullptr || b == nullptr || !a->IsDataValid() || !b->IsDataValid()) return;
    a->ClearBuff();
    b->ClearBuff();
    a->AddOwnBuff();
    b->AddOwnBuff();
    a->AddPartnersBuff(*b);
    b->AddPartnersBuff(*a);
}

ObservableFloat* BattleModel::GetCurrentCoolTime(int number, BattleAttackType attackType) {
    if (attackType == BattleAttackType::Skill) return number == 1 ? &chara1Attack2CoolTime_ : &chara2Attack2CoolTime_;
    if (attackType == BattleAttackType::SpecialSkill) {
        return number == 1 ? &chara1Attack3CoolTime_ : &chara2Attack3CoolTime_;
    }
    return nullptr;
}

float BattleModel::GetStartCoolTime(int number, BattleAttackType attackType) {
    const BattleCharaData* view = GetCurrentBattleCharaData(number);
    if (view != nullptr && attackType == BattleAttackType::Skill) return view->Skill2CoolTime();
    if (view != nullptr && attackType == BattleAttackType::SpecialSkill) return view->Skill3CoolTime();
    // Reached for an empty slot or a type that has no cool-down.
    return 99.0f;
}

void BattleModel::ResetCoolTime(int number, BattleAttackType attackType) {
    if (ObservableFloat* cool = GetCurrentCoolTime(number, attackType))
        cool->SetValue(GetStartCoolTime(number, attackType));
}

void BattleModel::CountDownSkillCoolTime(int number, BattleAttackType attackType) {
    ObservableFloat* cool = GetCurrentCoolTime(number, attackType);
    // With 0.01 left and a frame of 0.016 the value ends at -0.006, and this test then stops
    // further counting.
    if (cool == nullptr || cool->Value() <= 0) return;
    // Not clamped: the value may end slightly below zero.
    cool->SetValue(cool->Value() - static_cast<float>(Runtime::Current().Frames().DeltaTime()));
}

// The share still to wait: 3 left of 12 gives 0.25, and a full cool-down gives 1.
float BattleModel::GetCoolTimeRate(int number, BattleAttackType attackType) {
    const ObservableFloat* cool = GetCurrentCoolTime(number, attackType);
    if (cool == nullptr) return 0;
    const float start = GetStartCoolTime(number, attackType);
    return start > 0 ? cool->Value() / start : 0.0f;
}

void BattleModel::SetAllCooltimeZero() {
    for (ObservableFloat* cool :
         {&chara1Attack2CoolTime_, &chara1Attack3CoolTime_, &chara2Attack2CoolTime_, &chara2Attack3CoolTime_}) {
        cool->SetValue(0);
    }
}

void BattleModel::ReduceAllCooltime(float reduceCooltime) {
    for (ObservableFloat* cool :
         {&chara1Attack2CoolTime_, &chara1Attack3CoolTime_, &chara2Attack2CoolTime_, &chara2Attack3CoolTime_}) {
        // With 5 left, a reduction of 8 gives 0 and one of 2 gives 3. The upper bound is the old
        // value, so a negative reduction cannot lengthen the wait.
        const float value = cool->Value();
        // A value already below zero stays where it is rather than clamping the range upside down.
        cool->SetValue(value <= 0 ? value : std::clamp(value - reduceCooltime, 0.0f, value));
    }
}

void BattleModel::SetCurrentEnemyData(const CurrentEnemyData& enemy) {
    currentEnemyData_.emplace(enemy);
    ++currentEnemySerial_;
}

}  // namespace Velmora

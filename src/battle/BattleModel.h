#pragma once
// The battle state that outlives the battle screen: the two battle views with their buffs, the four
// skill cool-downs and the enemy being fought.
#include <optional>

#include "battle/BattleCharaData.h"
#include "battle/CurrentEnemyData.h"
#include "battle/ObservableFloat.h"
#include "core/Enumerations.h"
#include "core/PlayerInfo.h"

namespace Velmora {

class BattleModel {
public:
    static BattleModel& Instance();

    // nullptr while the slot has no character set.
    BattleCharaData* GetCurrentBattleCharaData(int number);
    BattleCharaData* GetTheOtherBattleCharaData(int number) { return GetCurrentBattleCharaData(number == 1 ? 2 : 1); }
    void SetCurrentBattleCharaData(int number, int battleCharaId);
    void ClearCurrentBattleCharaData(int number);
    // The first set-up of a slot since start takes the cool-downs kept over the last pause; later ones
    // start full.
    void SetCharaInitialCooltime(int number, const CommonLibrary::PlayerInfo& playerInfo);
    void ResetBothCharaBuffList();
    // Forgets the battle of a game whose save was replaced, as if the game had just started: both
    // views (they point into the records replaced), the enemy, and the first set-up marks, so that the
    // next battle takes the new save's cool-downs.
    void Release();

    // nullptr for types other than the shot and the spell card.
    ObservableFloat* GetCurrentCoolTime(int number, CommonLibrary::BattleAttackType attackType);
    float GetStartCoolTime(int number, CommonLibrary::BattleAttackType attackType);
    void ResetCoolTime(int number, CommonLibrary::BattleAttackType attackType);
    void CountDownSkillCoolTime(int number, CommonLibrary::BattleAttackType attackType);
    float GetCoolTimeRate(int number, CommonLibrary::BattleAttackType attackType);
    void SetAllCooltimeZero();
    void ReduceAllCooltime(float reduceCooltime);

    CurrentEnemyData* GetCurrentEnemyData() { return currentEnemyData_ ? &*currentEnemyData_ : nullptr; }
    void SetCurrentEnemyData(const CurrentEnemyData& enemy);
    // Counts up whenever a new enemy is set, so watchers see a change even between equal enemies.
    int CurrentEnemySerial() const { return currentEnemySerial_; }

    // The 3D battle view: switched off while a menu screen covers the battle.
    bool IsBattleViewActive() const { return isBattleViewActive_; }
    void SetBattleViewActive(bool active) { isBattleViewActive_ = active; }

    bool IsCharaFirstSet(int number) const { return number == 1 ? isChara1FirstSet_ : isChara2FirstSet_; }

private:
    std::optional<BattleCharaData> currentBattleCharaData1_;
    std::optional<BattleCharaData> currentBattleCharaData2_;
    ObservableFloat chara1Attack2CoolTime_{1.0f};
    ObservableFloat chara1Attack3CoolTime_{1.0f};
    ObservableFloat chara2Attack2CoolTime_{1.0f};
    ObservableFloat chara2Attack3CoolTime_{1.0f};
    std::optional<CurrentEnemyData> currentEnemyData_;
    int currentEnemySerial_ = 0;
    bool isBattleViewActive_ = true;
    bool isChara1FirstSet_ = true;
    bool isChara2FirstSet_ = true;
};

}  // namespace Velmora

#pragma once
// Resolves every hit of a battle character on the current enemy: attack, effect against the enemy's
// species and element, support buffs and the critical roll. Stateless apart from the effect filter a
// suppression battle installs.
#include <functional>

#include "battle/BattleCharaData.h"
#include "battle/BattleDamageData.h"
#include "core/Enumerations.h"

namespace Velmora {

class BattleLogicProcessor {
public:
    static BattleLogicProcessor& Instance();

    // Subtracts the damage from the current enemy and returns what the screen shows.
    BattleDamageData ProcessEnemyDamage(int attackerNumber, CommonLibrary::BattleAttackType attackType);

    float GetAttackEffectDamageSupplementRate(const BattleCharaData& attackerCharaData,
                                              const BattleCharaData& shotSpellCardCharaData,
                                              CommonLibrary::BattleAttackType attackType, int enemyId) const;
    float GetSupportCharaBuffDamageSupplementRate(const BattleCharaData& attackerCharaData,
                                                  const BattleCharaData& shotSpellCardCharaData,
                                                  CommonLibrary::BattleAttackType attackType, int enemyId) const;
    bool JudgeCritical(const BattleCharaData& charaData) const;
    // The critical chance in per mille: a draw of 0..999 below it is critical.
    int GetCriticalThreshold(const BattleCharaData& charaData) const;

    // A suppression enemy that accepts only some attack effects installs its test here; effects it
    // refuses deal 1 % of the normal damage.
    void SetValidEffectFilter(std::function<bool(CommonLibrary::AttackEffectType)> isValidElement) {
        isValidElement_ = std::move(isValidElement);
    }
    void ClearValidEffectFilter() { isValidElement_ = nullptr; }

private:
    std::function<bool(CommonLibrary::AttackEffectType)> isValidElement_;
};

}  // namespace Velmora

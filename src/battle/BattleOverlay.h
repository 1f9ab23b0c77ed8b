#pragma once
// What the battle logic asks of the battle screen's overlay. The battle screen implements it; the
// logic runs the same with or without one (the rules do not depend on what is shown).
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleCharaData.h"
#include "battle/BattleDamageData.h"
#include "battle/CurrentEnemyData.h"
#include "battle/SkillPlayQueueElement.h"

namespace Velmora {

class BattleOverlay {
public:
    virtual ~BattleOverlay() = default;

    // Skill buttons and character panels.
    virtual void SetUpCharaUI(const BattleCharaData& charaData, int number) = 0;
    virtual void UpdateCharaSkillUI(const BattleCharaData& charaData, int number,
                                    CommonLibrary::BattleAttackType attackType, bool isLevelUp) = 0;
    virtual void UpdateCharaSkillReservationText(const std::vector<SkillPlayQueueElement>& queueList) = 0;
    virtual void SetSkillButtonActive(int number, bool isActive) = 0;
    virtual void ShowOrHideMenuUI(bool isShow) = 0;

    // Skill presentation.
    virtual void ShowSkillName(const std::string& skillName) = 0;
    virtual void ShowCutin(int battleCharaId) = 0;
    virtual void ShowDamage(const BattleDamageData& damageData) = 0;

    // The enemy.
    virtual void CreateEnemyInfo(int enemyLv, const CurrentEnemyData& enemy) = 0;
    virtual void UpdateEnemyInfoGauge(float hpRate, bool isDead) = 0;
    virtual void ShowDrop(int exp, int gold, int crystal, bool isExpUp) = 0;
    // Calls onShown when the banner's "Show" animation has ended.
    virtual void ShowBossAppearance(std::function<void()> onShown) = 0;

    // The end of a suppression fight: the boss-died effect after its death, then the success or the
    // failure effect; each calls onEnd when it has played.
    virtual void ShowSuppressionEnemyDied(std::function<void()> onEnd) {
        if (onEnd) onEnd();
    }
    virtual void ShowSuppressionResult(bool isSuccess, std::function<void()> onEnd) {
        (void)isSuccess;
        if (onEnd) onEnd();
    }
};

}  // namespace Velmora

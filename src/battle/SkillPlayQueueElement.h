#pragma once
// One reserved skill: the slot and whether it is the shot or the spell card.
#include "core/Enumerations.h"

namespace Velmora {

struct SkillPlayQueueElement {
    int Number = 1;
    CommonLibrary::BattleAttackType AttackType = CommonLibrary::BattleAttackType::Skill;
    bool operator==(const SkillPlayQueueElement&) const = default;
};

}  // namespace Velmora

#pragma once
// The outcome of one hit, as the battle screen shows it.
#include "core/Enumerations.h"

namespace Velmora {

struct BattleDamageData {
    int Damage = 0;
    bool IsCritical = false;
    CommonLibrary::BattleDamageElementType DamageElementType = CommonLibrary::BattleDamageElementType::Normal;
};

}  // namespace Velmora

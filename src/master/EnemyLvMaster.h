#pragma once
// EnemyLvMaster: hit points and rewards from an enemy level on; stored by ascending minLv.
#include <string>

#include "master/MasterTable.h"

namespace Velmora::Master {

// clang-format off
#define VELMORA_ENEMY_LV_MASTER_FIELDS(X) \
    X(int, minLv, MinLv) \
    X(int, hp, Hp) \
    X(int, exp, Exp) \
    X(int, gold, Gold) \
    X(int, bossHp, BossHp) \
    X(int, bossExp, BossExp) \
    X(int, bossGold, BossGold)
// clang-format on

VELMORA_MASTER_TABLE(EnemyLvMaster, VELMORA_ENEMY_LV_MASTER_FIELDS);

}  // namespace Velmora::Master

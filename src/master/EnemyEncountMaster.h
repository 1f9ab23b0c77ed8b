#pragma once
// EnemyEncountMaster: one position of the endless enemy ladder; ids run 1..N.
#include <string>

#include "master/MasterTable.h"

namespace Velmora::Master {

// clang-format off
#define VELMORA_ENEMY_ENCOUNT_MASTER_FIELDS(X) \
    X(int, id, Id) \
    X(int, enemyId, EnemyId) \
    X(float, scale, Scale) \
    X(bool, isBoss, IsBoss)
// clang-format on

VELMORA_MASTER_TABLE(EnemyEncountMaster, VELMORA_ENEMY_ENCOUNT_MASTER_FIELDS);

}  // namespace Velmora::Master

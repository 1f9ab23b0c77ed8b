#pragma once
// SuppressionEnemyMaster: one suppression boss; key id.
#include <string>

#include "master/MasterTable.h"

namespace Velmora::Master {

// clang-format off
#define VELMORA_SUPPRESSION_ENEMY_MASTER_FIELDS(X) \
    X(int, id, Id) \
    X(int, enemyId, EnemyId) \
    X(float, scale, Scale) \
    X(std::string, description, Description) \
    X(std::string, resourceName, ResourceName) \
    X(int, recommendLv, RecommendLv) \
    X(int, hp, Hp) \
    X(int, timeLimit, TimeLimit) \
    X(int, coolTime, CoolTime) \
    X(int, gimmickId1, GimmickId1) \
    X(int, gimmickId2, GimmickId2) \
    X(IntList, validElements, ValidElements) \
    X(int, validSpecies, ValidSpecies) \
    X(bool, isEnabled, IsEnabled)
// clang-format on

VELMORA_MASTER_TABLE(SuppressionEnemyMaster, VELMORA_SUPPRESSION_ENEMY_MASTER_FIELDS);

}  // namespace Velmora::Master

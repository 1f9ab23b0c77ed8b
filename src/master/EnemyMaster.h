#pragma once
// EnemyMaster: one enemy kind; key id.
#include <string>

#include "master/MasterTable.h"

namespace Velmora::Master {

// clang-format off
#define VELMORA_ENEMY_MASTER_FIELDS(X) \
    X(int, id, Id) \
    X(std::string, name, Name) \
    X(std::string, resourceName, ResourceName) \
    X(int, species, Species) \
    X(int, element, Element) \
    X(bool, isFlying, IsFlying)
// clang-format on

VELMORA_MASTER_TABLE(EnemyMaster, VELMORA_ENEMY_MASTER_FIELDS);

}  // namespace Velmora::Master

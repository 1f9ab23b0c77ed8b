#pragma once
// GachaMaster: one entry of the summoning pool; the pool is the whole table.
#include <string>

#include "master/MasterTable.h"

namespace Velmora::Master {

// clang-format off
#define VELMORA_GACHA_MASTER_FIELDS(X) \
    X(int, id, Id) \
    X(int, charaType, CharaType) \
    X(int, charaId, CharaId) \
    X(int, appearanceType, AppearanceType) \
    X(int, weight, Weight)
// clang-format on

VELMORA_MASTER_TABLE(GachaMaster, VELMORA_GACHA_MASTER_FIELDS);

}  // namespace Velmora::Master

#pragma once
// SuppressionItemMaster: one possible reward of a suppression boss; id is the boss id, one row per reward.
#include <string>

#include "master/MasterTable.h"

namespace Velmora::Master {

// clang-format off
#define VELMORA_SUPPRESSION_ITEM_MASTER_FIELDS(X) \
    X(int, id, Id) \
    X(int, itemId, ItemId) \
    X(int, quantity, Quantity) \
    X(int, percent, Percent)
// clang-format on

VELMORA_MASTER_TABLE(SuppressionItemMaster, VELMORA_SUPPRESSION_ITEM_MASTER_FIELDS);

}  // namespace Velmora::Master

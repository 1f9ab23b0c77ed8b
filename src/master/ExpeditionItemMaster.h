#pragma once
// ExpeditionItemMaster: one item an expedition place can yield; a place's rows are those with its placeId.
#include <string>

#include "master/MasterTable.h"

namespace Velmora::Master {

// clang-format off
#define VELMORA_EXPEDITION_ITEM_MASTER_FIELDS(X) \
    X(int, placeId, PlaceId) \
    X(int, itemId, ItemId) \
    X(int, percent, Percent) \
    X(int, maxQuantity, MaxQuantity)
// clang-format on

VELMORA_MASTER_TABLE(ExpeditionItemMaster, VELMORA_EXPEDITION_ITEM_MASTER_FIELDS);

}  // namespace Velmora::Master

#pragma once
// ProtectionJewelMaster: one level of a protection-jewel track; key (typeId, lv).
#include <string>

#include "master/MasterTable.h"

namespace Velmora::Master {

// clang-format off
#define VELMORA_PROTECTION_JEWEL_MASTER_FIELDS(X) \
    X(int, typeId, TypeId) \
    X(int, lv, Lv) \
    X(int, effectId, EffectId) \
    X(float, effectValue, EffectValue) \
    X(int, itemId1, ItemId1) \
    X(int, itemQuantity1, ItemQuantity1) \
    X(int, itemId2, ItemId2) \
    X(int, itemQuantity2, ItemQuantity2) \
    X(int, itemId3, ItemId3) \
    X(int, itemQuantity3, ItemQuantity3) \
    X(int, itemId4, ItemId4) \
    X(int, itemQuantity4, ItemQuantity4) \
    X(int, itemId5, ItemId5) \
    X(int, itemQuantity5, ItemQuantity5) \
    X(int, itemId6, ItemId6) \
    X(int, itemQuantity6, ItemQuantity6)
// clang-format on

VELMORA_MASTER_TABLE(ProtectionJewelMaster, VELMORA_PROTECTION_JEWEL_MASTER_FIELDS);

}  // namespace Velmora::Master

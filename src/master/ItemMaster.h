#pragma once
// ItemMaster: one item kind; key id.
#include <string>

#include "master/MasterTable.h"

namespace Velmora::Master {

// clang-format off
#define VELMORA_ITEM_MASTER_FIELDS(X) \
    X(int, id, Id) \
    X(std::string, name, Name) \
    X(std::string, resourceName, ResourceName) \
    X(std::string, description, Description) \
    X(int, rarity, Rarity) \
    X(bool, isCommon, IsCommon) \
    X(bool, isBattleItem, IsBattleItem) \
    X(bool, isEnabled, IsEnabled)
// clang-format on

VELMORA_MASTER_TABLE(ItemMaster, VELMORA_ITEM_MASTER_FIELDS);

}  // namespace Velmora::Master

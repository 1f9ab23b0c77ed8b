/*
 * Pairs an obtained item with its quantity and resolves its master row once, at construction.
 */
#include "battle/GottenItemData.h"

#include "master/MasterDataManager.h"

namespace CommonLibrary {

GottenItemData::GottenItemData(int itemId, int quantity)
    : itemId_(itemId),
      master_(Velmora::Master::MasterDataManager::Instance().GetItemMasterById(itemId)),
      quantity_(quantity) {}

}  // namespace CommonLibrary

/*
 * Binds a cost to the player's own stack by pointer, so HasRequiredQuantity reads the quantity
 * held at each call.
 */
#include "battle/RequiredItemData.h"

#include "core/GameManager.h"
#include "master/MasterDataManager.h"

namespace CommonLibrary {

RequiredItemData::RequiredItemData(int itemId, int requiredQuantity)
    : ownData_(&GameManager::Instance().GetItemOwnDataById(itemId)),
      master_(Velmora::Master::MasterDataManager::Instance().GetItemMasterById(itemId)),
      requiredQuantity_(requiredQuantity) {}

}  // namespace CommonLibrary

/*
 * Pairs an item's table row with the player's stack; an unknown id leaves both pointers null
 * without asking for a stack.
 */
#include "roster/ItemData.h"

#include "core/GameManager.h"
#include "master/MasterDataManager.h"

namespace Velmora {

ItemData ItemData::Of(int itemId) {
    ItemData data;
    data.Master = Master::MasterDataManager::Instance().GetItemMasterById(itemId);
    if (data.Master != nullptr) data.OwnData = &CommonLibrary::GameManager::Instance().GetItemOwnDataById(itemId);
    return data;
}

}  // namespace Velmora

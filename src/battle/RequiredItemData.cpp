#include "battle/RequiredItemData.h"

#include "battle/BattleMasterData.h"
#include "core/GameManager.h"

namespace CommonLibrary {

RequiredItemData::RequiredItemData(int itemId, int requiredQuantity)
    : ownData_(&GameManager::Instance().GetItemOwnDataById(itemId)),
      master_(Velmora::BattleMasterData::Get().GetItemMasterById(itemId)),
      requiredQuantity_(requiredQuantity) {}

}  // namespace CommonLibrary

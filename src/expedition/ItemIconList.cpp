/*
 * Fills an item grid with icons, with or without quantities, and gives each one a tap handler that
 * leads to ShowItemInfo. Master data and the player's holdings are looked up at the tap, so the
 * count shown is the current one and not that of when the grid was built.
 */
#include "expedition/ItemIconList.h"

#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "presentation/PopupManager.h"

namespace Velmora {

void ItemIconList::AddGotten(ItemGrid& grid, const std::vector<CommonLibrary::GottenItemData>& items) {
    for (const auto& item : items) {
        // The handler captures this copy of the id, not the item, so it stays valid after the
        // caller's list is gone.
        const int id = item.ItemId();
        grid.Add(id).SetUpAsOwnedItem(id, item.Quantity(), [id] { ShowItemInfo(id); });
    }
}

void ItemIconList::AddPictures(ItemGrid& grid, const std::vector<int>& itemIds) {
    for (int id : itemIds) grid.Add(id).SetUpAsNoQuantity(id, [id] { ShowItemInfo(id); });
}

void ItemIconList::ShowItemInfo(int itemId) {
    const auto* master = Master::MasterDataManager::Instance().GetItemMasterById(itemId);
    // An id without master data opens no popup.
    if (master == nullptr) return;
    auto& game = CommonLibrary::GameManager::Instance();
    // Gold, pooled experience and crystals are the player's counters, not item stacks.
    const int owned = itemId == 1   ? game.PlayerInfo().Gold()
                      : itemId == 2 ? game.PlayerInfo().Exp()
                      : itemId == 3 ? game.PlayerInfo().CrystalCount()
                                    : game.GetItemOwnDataById(itemId).Quantity();
    PopupManager::Instance().ItemInfoPopupController().SetUp(master->Name(), itemId, owned, master->Description());
}

}  // namespace Velmora

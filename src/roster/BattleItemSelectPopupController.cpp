/*
 * Fills a scrolling grid with the battle items of the item table, including those the player has
 * none of. A tap leads to the use pop-up, whose callback passes the id on to onItemUsed_ and then
 * hides this pop-up.
 */
#include "roster/BattleItemSelectPopupController.h"

#include "master/MasterDataManager.h"
#include "platform/ui/ScrollList.h"
#include "presentation/PopupManager.h"
#include "roster/BattleUseItemConfirmPopupController.h"

namespace Velmora {

BattleItemSelectPopupController::BattleItemSelectPopupController(std::string name)
    : PopupControllerBase(std::move(name), {640, 620}) {
    auto& list = Content().Add<UI::ScrollList>("BattleItemList", 10);
    list.Stretch();
    grid_ = std::make_unique<ItemGrid>(list, 640 - 72);
}

BattleItemSelectPopupController::~BattleItemSelectPopupController() = default;

void BattleItemSelectPopupController::SetUp(std::function<void(int itemId)> onItemUsed) {
    SetTitle("アイテム");
    onItemUsed_ = std::move(onItemUsed);
    // The pop-up is reused, so the old cells go first; otherwise each SetUp would add the items
    // again.
    grid_->Clear();
    for (const auto& row : Master::MasterDataManager::Instance().ItemMaster().param) {
        if (!row.IsBattleItem()) continue;
        const int id = row.Id();
        const ItemData data = ItemData::Of(id);
        grid_->Add(id).SetUpAsOwnedItem(id, data.Quantity(), [this, id] {
            // The item is looked up again at the tap, not taken from the data read when the grid
            // was filled.
            PopupManager::Instance().BattleUseItemConfirmPopupController().SetUp(ItemData::Of(id), [this](int usedId) {
                if (onItemUsed_) onItemUsed_(usedId);
                Hide();
            });
        });
    }
}

}  // namespace Velmora

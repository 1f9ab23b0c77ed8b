/*
 * Builds a scrolling item grid inside a pop-up, then fills it for one expedition place. The
 * constructor creates the list first because the grid is built on it.
 */
#include "expedition/GettableItemListPopupController.h"

#include "expedition/ItemIconList.h"
#include "master/MasterDataManager.h"
#include "presentation/UiTheme.h"

namespace Velmora {

GettableItemListPopupController::GettableItemListPopupController(std::string name)
    : PopupControllerBase(std::move(name), {680, 900}) {
    SetTitle("入手できるアイテム");
    list_ = &Content().Add<UI::ScrollList>("ItemList", 14.0f);
    list_->Stretch();
    // The grid gets 608 units, the pop-up's 680 less 72.
    grid_ = std::make_unique<ItemGrid>(*list_, 680 - 72);
}

void GettableItemListPopupController::SetUp(int expeditionPlaceId) {
    std::vector<int> itemIds;
    // Table order is kept; a place with no rows yields no icons.
    for (const auto& row : Master::MasterDataManager::Instance().ExpeditionItemMaster().param) {
        if (row.PlaceId() == expeditionPlaceId) itemIds.push_back(row.ItemId());
    }
    ItemIconList::AddPictures(*grid_, itemIds);
}

}  // namespace Velmora

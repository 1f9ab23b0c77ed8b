#include "expedition/GettableItemListPopupController.h"

#include "expedition/GottenItemIcon.h"
#include "master/MasterDataManager.h"
#include "presentation/UiTheme.h"

namespace Velmora {

GettableItemListPopupController::GettableItemListPopupController(std::string name)
    : PopupControllerBase(std::move(name), {680, 900}) {
    SetTitle("入手できるアイテム");
    list_ = &Content().Add<UI::ScrollList>("ItemList", 14.0f);
    list_->Stretch();
}

void GettableItemListPopupController::SetUp(int expeditionPlaceId) {
    std::vector<std::pair<int, std::optional<int>>> items;
    for (const auto& row : Master::MasterDataManager::Instance().ExpeditionItemMaster().param) {
        if (row.PlaceId() == expeditionPlaceId) items.emplace_back(row.ItemId(), std::nullopt);
    }
    GottenItemIcon::AddGrid(list_->Content(), items, 4);
}

}  // namespace Velmora

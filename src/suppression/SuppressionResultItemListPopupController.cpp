/*
 * Lists the rewards in a grid inside a scrolling list, shows a plain message instead when there
 * are none, and runs the caller's callback after the close button has hidden the popup.
 */
#include "suppression/SuppressionResultItemListPopupController.h"

#include "expedition/ItemIconList.h"
#include "presentation/UiTheme.h"

namespace Velmora {

SuppressionResultItemListPopupController::SuppressionResultItemListPopupController(std::string name)
    : PopupControllerBase(std::move(name), {680, 820}) {
    SetTitle("討伐報酬");
    list_ = &Content().Add<UI::ScrollList>("ItemList", 14.0f);
    list_->Stretch();
    grid_ = std::make_unique<ItemGrid>(*list_, 680 - 72);
    noItemText_ = &UiTheme::Label(Content(), "NoItemText", "獲得できた報酬はありません", 28, UiTheme::kInkSoft);
    noItemText_->Stretch();
    noItemText_->SetVisible(false);
    CloseButton().SetLabel("戻る");
    CloseButton().SetOnClick([this] {
        Hide();
        // The callback is moved to a local first, so it stays whole while it runs even if it sets
        // this popup up again. An empty one is skipped.
        if (auto onClose = std::move(onClose_)) onClose();
    });
}

void SuppressionResultItemListPopupController::SetUp(const std::vector<CommonLibrary::GottenItemData>& gottenItemList,
                                                     std::function<void()> onCloseButtonClicked) {
    ItemIconList::AddGotten(*grid_, gottenItemList);
    noItemText_->SetVisible(gottenItemList.empty());
    onClose_ = std::move(onCloseButtonClicked);
}

}  // namespace Velmora

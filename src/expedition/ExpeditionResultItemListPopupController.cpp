#include "expedition/ExpeditionResultItemListPopupController.h"

#include "expedition/GottenItemIcon.h"
#include "presentation/UiTheme.h"

namespace Velmora {

using CommonLibrary::ExpeditionResultType;

ExpeditionResultItemListPopupController::ExpeditionResultItemListPopupController(std::string name)
    : PopupControllerBase(std::move(name), {680, 900}) {
    SetTitle("探索結果");
    resultTypeText_ = &UiTheme::Label(Content(), "ResultTypeText", "", 44, UiTheme::kGoldDeep, UI::HAlign::Center, true);
    resultTypeText_->Place({0.5f, 0}, {0, 0}, {600, 64});
    resultTypeText_->SetVisible(false);
    list_ = &Content().Add<UI::ScrollList>("ItemList", 14.0f);
    list_->Stretch(0, 80, 0, 0);
    noItemText_ = &UiTheme::Label(Content(), "NoItemText", "持ち帰ったアイテムはありませんでした", 28, UiTheme::kMuted);
    noItemText_->Stretch(0, 80, 0, 0);
    noItemText_->SetVisible(false);
    CloseButton().SetLabel("OK");
}

void ExpeditionResultItemListPopupController::SetUp(const std::vector<CommonLibrary::GottenItemData>& gottenItemList) {
    std::vector<std::pair<int, std::optional<int>>> items;
    items.reserve(gottenItemList.size());
    for (const auto& item : gottenItemList) items.emplace_back(item.ItemId(), item.Quantity());
    GottenItemIcon::AddGrid(list_->Content(), items, 4);
    noItemText_->SetVisible(items.empty());
}

void ExpeditionResultItemListPopupController::SetResultType(ExpeditionResultType resultType) {
    resultTypeText_->SetText(ResultTypeText(resultType));
    resultTypeText_->SetVisible(true);
}

std::string ExpeditionResultItemListPopupController::ResultTypeText(ExpeditionResultType resultType) {
    switch (resultType) {
        case ExpeditionResultType::GreatSuccess:
            return "大成功！";
        case ExpeditionResultType::Success:
            return "成功";
        case ExpeditionResultType::Normal:
            break;
    }
    return "ふつう";
}

}  // namespace Velmora

/*
 * Shows what an expedition or similar outing brought back: a grid of item icons, or a message when
 * there are none. SetUp fills the grid, while SetResultType separately reveals the outcome
 * heading, and neither depends on the other having run.
 */
#include "expedition/ExpeditionResultItemListPopupController.h"

#include "expedition/ItemIconList.h"
#include "presentation/UiTheme.h"

namespace Velmora {

using CommonLibrary::ExpeditionResultType;

ExpeditionResultItemListPopupController::ExpeditionResultItemListPopupController(std::string name)
    : PopupControllerBase(std::move(name), {680, 900}) {
    SetTitle("探索結果");
    resultTypeText_ = &UiTheme::Label(Content(), "ResultTypeText", "", 44, UiTheme::kGoldInk, UI::HAlign::Center, true);
    resultTypeText_->Place({0.5f, 0}, {0, 0}, {600, 64});
    // Stays hidden until SetResultType is called, so a caller with no outcome to report can skip
    // it. The list keeps its 80 inset either way.
    resultTypeText_->SetVisible(false);
    list_ = &Content().Add<UI::ScrollList>("ItemList", 14.0f);
    list_->Stretch(0, 80, 0, 0);
    // 680 is the popup width passed to the base class above, which leaves 608 for the grid. Change
    // the two together.
    grid_ = std::make_unique<ItemGrid>(*list_, 680 - 72);
    noItemText_ = &UiTheme::Label(Content(), "NoItemText", "持ち帰ったアイテムはありませんでした", 28, UiTheme::kInkSoft);
    noItemText_->Stretch(0, 80, 0, 0);
    noItemText_->SetVisible(false);
    CloseButton().SetLabel("OK");
}

void ExpeditionResultItemListPopupController::SetUp(const std::vector<CommonLibrary::GottenItemData>& gottenItemList) {
    // Nothing here empties the grid first, so call SetUp once per popup.
    ItemIconList::AddGotten(*grid_, gottenItemList);
    noItemText_->SetVisible(gottenItemList.empty());
}

void ExpeditionResultItemListPopupController::SetResultType(ExpeditionResultType resultType) {
    resultTypeText_->SetText(ResultTypeText(resultType));
    resultTypeText_->SetVisible(true);
}

std::string ExpeditionResultItemListPopupController::ResultTypeText(ExpeditionResultType resultType) {
    // There is no default case, so compilers that check enum switches can point out a newly added
    // result type. Until it gets a case, it reads as the ordinary result.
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

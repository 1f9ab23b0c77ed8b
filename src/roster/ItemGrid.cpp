/*
 * Lays item icons out in centred rows, starting a new row node whenever the previous one is full.
 */
#include "roster/ItemGrid.h"

#include <algorithm>
#include <vector>

namespace Velmora {
namespace {
constexpr float kGap = 8;
}

ItemGrid::ItemGrid(UI::ScrollList& list, float width)
    : list_(&list),
      columns_(std::max(1, static_cast<int>((width + kGap) / (ItemIconButtonController::kWidth + kGap)))) {}

void ItemGrid::Clear() {
    // The children are gathered first so that destroying them cannot disturb the loop over the
    // list.
    std::vector<UI::Node*> rows;
    for (const auto& child : list_->Content().Children()) rows.push_back(child.get());
    for (UI::Node* row : rows) row->Destroy();
    row_ = nullptr;
    count_ = 0;
}

ItemIconButtonController& ItemGrid::Add(int itemId) {
    const int column = count_ % columns_;
    if (column == 0) {
        row_ = &list_->Content().Add<UI::Node>("Row" + std::to_string(count_ / columns_ + 1));
        row_->SetAnchors({0, 0}, {1, 0});
        row_->SetPivot({0.5f, 0});
        row_->SetSize({0, ItemIconButtonController::kHeight});
    }
    ++count_;
    auto& icon = row_->Add<ItemIconButtonController>("Item" + std::to_string(itemId));
    const float rowWidth = static_cast<float>(columns_) * (ItemIconButtonController::kWidth + kGap) - kGap;
    icon.SetAnchor({0.5f, 0});
    icon.SetPivot({0, 0});
    // With 5 columns the row is 612 wide, so left edges run from -306 to 190.
    icon.SetPosition({-rowWidth / 2 + static_cast<float>(column) * (ItemIconButtonController::kWidth + kGap), 0});
    return icon;
}

}  // namespace Velmora

/*
 * Derives each cell's row and column from a running count, so cells must be added in display
 * order.
 */
#include "presentation/IconGrid.h"

#include <algorithm>

namespace Velmora {

// The gap is added to the width because the last column needs none: width 600, cells of 140 and
// gap 8 give 608 / 148, so 4 columns. A too narrow width still gives one.
IconGrid::IconGrid(UI::Node& content, float width, Vec2 cellSize, float gap)
    : content_(&content),
      cell_(cellSize),
      gap_(gap),
      columns_(std::max(1, static_cast<int>((width + gap) / (cellSize.x + gap)))) {}

void IconGrid::Clear() {
    std::vector<UI::Node*> rows;
    // Pointers are collected first, as destroying a row may change the child list being walked.
    for (const auto& child : content_->Children()) rows.push_back(child.get());
    for (UI::Node* row : rows) row->Destroy();
    row_ = nullptr;
    count_ = 0;
}

UI::Node& IconGrid::NextRow() {
    if (row_ == nullptr || count_ % columns_ == 0) {
        row_ = &content_->Add<UI::Node>("Row" + std::to_string(count_ / columns_ + 1));
        row_->SetAnchors({0, 0}, {1, 0});
        row_->SetPivot({0.5f, 0});
        row_->SetPosition({0, static_cast<float>(count_ / columns_) * (cell_.y + gap_)});
        row_->SetSize({0, cell_.y});
    }
    return *row_;
}

void IconGrid::Place(UI::Node& cell) {
    const int column = count_ % columns_;
    ++count_;
    const float rowWidth = static_cast<float>(columns_) * (cell_.x + gap_) - gap_;
    cell.SetAnchor({0.5f, 0});
    cell.SetPivot({0, 0});
    cell.SetSize(cell_);
    cell.SetPosition({-rowWidth / 2 + static_cast<float>(column) * (cell_.x + gap_), 0});
}

}  // namespace Velmora

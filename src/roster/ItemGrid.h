#pragma once
// Item icons in rows of a scroll list: the item screen and the battle-item pop-up lay their icons
// out the same way. Icons are named "Item{id}" and appended in the order they are added.
#include "platform/ui/ScrollList.h"
#include "presentation/IconGrid.h"
#include "roster/ItemIconButtonController.h"

namespace Velmora {

class ItemGrid {
public:
    // With `named` each cell has room for the item's name under its icon.
    ItemGrid(UI::ScrollList& list, float width, bool named = false)
        : grid_(list.Content(), width,
                {ItemIconButtonController::kWidth,
                 ItemIconButtonController::kHeight + (named ? ItemIconButtonController::kNameHeight : 0.0f)}) {}

    void Clear() { grid_.Clear(); }
    ItemIconButtonController& Add(int itemId) {
        return grid_.Add<ItemIconButtonController>("Item" + std::to_string(itemId));
    }
    int Count() const { return grid_.Count(); }

private:
    IconGrid grid_;
};

}  // namespace Velmora

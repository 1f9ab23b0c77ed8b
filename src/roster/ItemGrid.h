#pragma once
// Item icons in rows of a scroll list: the item screen and the battle-item pop-up lay their icons
// out the same way. Icons are named "Item{id}" and appended in the order they are added.
#include <string>

#include "platform/ui/ScrollList.h"
#include "roster/ItemIconButtonController.h"

namespace Velmora {

class ItemGrid {
public:
    ItemGrid(UI::ScrollList& list, float width);

    void Clear();
    ItemIconButtonController& Add(int itemId);
    int Count() const { return count_; }

private:
    UI::ScrollList* list_;
    UI::Node* row_ = nullptr;
    int columns_;
    int count_ = 0;
};

}  // namespace Velmora

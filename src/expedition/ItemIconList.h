#pragma once
// The item icons of the expedition and suppression pop-ups, in the shared item grid: one icon per
// find with its quantity (the same item found twice shows twice), or the pictures alone for what a
// place can yield. A tap shows the item's information.
#include <vector>

#include "battle/GottenItemData.h"
#include "roster/ItemGrid.h"

namespace Velmora {

class ItemIconList {
public:
    static void AddGotten(ItemGrid& grid, const std::vector<CommonLibrary::GottenItemData>& items);
    static void AddPictures(ItemGrid& grid, const std::vector<int>& itemIds);
    static void ShowItemInfo(int itemId);
};

}  // namespace Velmora

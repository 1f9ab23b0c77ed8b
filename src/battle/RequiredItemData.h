#pragma once
// One cost line: an item the player must hold, with the quantity required.
#include "core/ItemOwnData.h"
#include "master/ItemMaster.h"

namespace CommonLibrary {

class RequiredItemData {
public:
    // The owned stack is created empty when the player has none yet.
    RequiredItemData(int itemId, int requiredQuantity);

    ItemOwnData& OwnData() const { return *ownData_; }
    const Velmora::Master::ItemMaster::Param* Master() const { return master_; }
    int ItemId() const { return ownData_->Id(); }
    int RequiredQuantity() const { return requiredQuantity_; }
    bool HasRequiredQuantity() const { return ownData_->Quantity() >= requiredQuantity_; }

private:
    ItemOwnData* ownData_;
    const Velmora::Master::ItemMaster::Param* master_;
    int requiredQuantity_;
};

}  // namespace CommonLibrary

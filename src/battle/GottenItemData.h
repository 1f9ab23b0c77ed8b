#pragma once
// One gain line: an item with the quantity obtained (expedition finds, suppression rewards).
#include "master/ItemMaster.h"

namespace CommonLibrary {

class GottenItemData {
public:
    // The master row is looked up by id; it is null for an id the tables do not know.
    GottenItemData(int itemId, int quantity);

    int ItemId() const { return itemId_; }
    const Velmora::Master::ItemMaster::Param* Master() const { return master_; }
    int Quantity() const { return quantity_; }

    bool operator==(const GottenItemData& other) const {
        return itemId_ == other.itemId_ && quantity_ == other.quantity_;
    }

private:
    int itemId_;
    const Velmora::Master::ItemMaster::Param* master_;
    int quantity_;
};

}  // namespace CommonLibrary

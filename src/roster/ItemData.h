#pragma once
// One item as the screens see it: its stack and its table row, looked up afresh from the id.
#include "core/ItemOwnData.h"
#include "master/ItemMaster.h"

namespace Velmora {

struct ItemData {
    CommonLibrary::ItemOwnData* OwnData = nullptr;  // created empty when the player has none yet
    const Master::ItemMaster::Param* Master = nullptr;

    // Nothing for an id the table does not know.
    static ItemData Of(int itemId);
    int Id() const { return Master != nullptr ? Master->Id() : 0; }
    int Quantity() const { return OwnData != nullptr ? OwnData->Quantity() : 0; }
};

}  // namespace Velmora

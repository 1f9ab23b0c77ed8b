/*
 * Holds an item id and its amount. One field list generates the accessors, members and JSON code,
 * and both quantity methods read, compute and store through those accessors.
 */
#pragma once
// One item stack.
#include "core/RecordFields.h"

namespace CommonLibrary {

#define VELMORA_ITEMOWNDATA_FIELDS(F) \
    F(Int, Masked, id, Id)            \
    F(Int, Masked, quantity, Quantity)

class ItemOwnData {
public:
    ItemOwnData() = default;
    ItemOwnData(int itemId, int itemQuantity) {
        SetId(itemId);
        SetQuantity(itemQuantity);
    }

    VELMORA_ITEMOWNDATA_FIELDS(VELMORA_RECORD_ACCESSORS)
    VELMORA_RECORD_JSON_DECL(ItemOwnData)

    // Capped at MAX_OWN_ITEM_COUNT.
    void IncreaseQuantity(int amount) {
        SetQuantity(Fields::AddCapped(Quantity(), amount, Define::MAX_OWN_ITEM_COUNT));
    }
    // Floored at 0.
    void DecreateQuantity(int amount) {
        // The subtraction can go below zero: 3 minus 5 gives -2, and 0 is stored.
        const int left = Fields::SubtractUnfloored(Quantity(), amount);
        SetQuantity(left < 0 ? 0 : left);
    }

private:
    VELMORA_ITEMOWNDATA_FIELDS(VELMORA_RECORD_MEMBER)
};

}  // namespace CommonLibrary

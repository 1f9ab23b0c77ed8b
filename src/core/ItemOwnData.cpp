#include "core/ItemOwnData.h"

#include <nlohmann/json.hpp>

namespace CommonLibrary {

Fields::Ranges ReadableRanges(const ItemOwnData*) {
    static constexpr Fields::Range kRanges[] = {
        {"id", 0, Fields::kMaxId},
        // No range for the quantity: its sums are capped and computed wide, and additions take negative
        // amounts too (as the balances of the player record).
    };
    return kRanges;
}

VELMORA_RECORD_JSON_IMPL(ItemOwnData, VELMORA_ITEMOWNDATA_FIELDS)

}  // namespace CommonLibrary

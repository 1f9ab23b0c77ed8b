#include "core/ItemOwnData.h"

#include <nlohmann/json.hpp>

namespace CommonLibrary {

Fields::Ranges ReadableRanges(const ItemOwnData*) {
    static constexpr Fields::Range kRanges[] = {
    {"id", 0, Fields::kMaxId},
    // Stacks are capped at MAX_OWN_ITEM_COUNT; an older cap may have been higher.
    {"quantity", 0, Fields::kMaxCount},
    };
    return kRanges;
}

VELMORA_RECORD_JSON_IMPL(ItemOwnData, VELMORA_ITEMOWNDATA_FIELDS)

}  // namespace CommonLibrary

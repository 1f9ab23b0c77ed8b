/*
 * Sets the value bounds of an unlocked record: a type from 0 to 99 and an id from 0.
 */
#include "core/UnlockedData.h"

#include <nlohmann/json.hpp>

namespace CommonLibrary {

Fields::Ranges ReadableRanges(const UnlockedData*) {
    static constexpr Fields::Range kRanges[] = {
        {"unlockDataType", 0, 99},
        {"id", 0, Fields::kMaxId},
    };
    return kRanges;
}

VELMORA_RECORD_JSON_IMPL(UnlockedData, VELMORA_UNLOCKEDDATA_FIELDS)

}  // namespace CommonLibrary

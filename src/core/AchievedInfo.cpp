/*
 * Gives the id's readable range, which starts at zero, and generates the JSON conversion from the
 * field list.
 */
#include "core/AchievedInfo.h"

#include <nlohmann/json.hpp>

namespace CommonLibrary {

Fields::Ranges ReadableRanges(const AchievedInfo*) {
    static constexpr Fields::Range kRanges[] = {
        {"id", 0, Fields::kMaxId},
    };
    return kRanges;
}

VELMORA_RECORD_JSON_IMPL(AchievedInfo, VELMORA_ACHIEVEDINFO_FIELDS)

}  // namespace CommonLibrary

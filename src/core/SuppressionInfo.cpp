/*
 * Gives the value bounds of a suppression record and compares its cool-down end with the runtime
 * clock.
 */
#include "core/SuppressionInfo.h"

#include <nlohmann/json.hpp>

#include "platform/Runtime.h"

namespace CommonLibrary {

Fields::Ranges ReadableRanges(const SuppressionInfo*) {
    static constexpr Fields::Range kRanges[] = {
        {"id", 0, Fields::kMaxId},
        {"beatCount", 0, Fields::kMaxCount},
    };
    return kRanges;
}

VELMORA_RECORD_JSON_IMPL(SuppressionInfo, VELMORA_SUPPRESSIONINFO_FIELDS)

bool SuppressionInfo::IsWithInCooltime() const { return Velmora::Runtime::Current().Now() <= CooltimeEndDateTime(); }

// End minus now: 30 seconds before the end gives 30 seconds. At the exact end this is zero, and
// IsWithInCooltime still returns true.
Velmora::TimeSpan SuppressionInfo::RestTime() const {
    return CooltimeEndDateTime() - Velmora::Runtime::Current().Now();
}

}  // namespace CommonLibrary

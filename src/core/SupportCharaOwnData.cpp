/*
 * Holds the value bounds and the growth rules of an owned support character: levels stop at a
 * maximum that depends on the limit break count.
 */
#include "core/SupportCharaOwnData.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"

namespace CommonLibrary {

Fields::Ranges ReadableRanges(const SupportCharaOwnData*) {
    static constexpr Fields::Range kRanges[] = {
        {"id", 1, Fields::kMaxId},
        {"lv", 1, Fields::kMaxLv},
        {"limitBreakCount", 0, Fields::kMaxLv},
    };
    return kRanges;
}

VELMORA_RECORD_JSON_IMPL(SupportCharaOwnData, VELMORA_SUPPORTCHARAOWNDATA_FIELDS)

SupportCharaOwnData::SupportCharaOwnData(int charaId) {
    SetId(charaId);
    SetLv(1);
}

// Does nothing at MaxLv(), so a further level needs a higher limit break count first.
void SupportCharaOwnData::LvUp() {
    if (Lv() < MaxLv()) SetLv(Lv() + 1);
}

void SupportCharaOwnData::IncreateLimitBreakCount() {
    if (LimitBreakCount() < Define::MAX_SUPPORTCHARA_LIMITBREAK_COUNT) {
        SetLimitBreakCount(LimitBreakCount() + 1);
    } else {
        // The record itself stays unchanged here.
        GameManager::Instance().AddItemOwnData(Define::MAX_LIMITBREAK_BONUS_ITEM_ID, 1);
    }
}

}  // namespace CommonLibrary

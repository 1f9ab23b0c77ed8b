#pragma once
// One owned support character; evolved ones stay in the list with isEvolved set.
#include "core/RecordFields.h"

namespace CommonLibrary {

#define VELMORA_SUPPORTCHARAOWNDATA_FIELDS(F)              \
    F(Int, Masked, id, Id)                                 \
    F(Int, Masked, lv, Lv)                                 \
    F(Int, Masked, limitBreakCount, LimitBreakCount)       \
    F(Bool, Plain, isSecondEffectOpen, IsSecondEffectOpen) \
    F(Bool, Plain, isEvolved, IsEvolved)

class SupportCharaOwnData {
public:
    SupportCharaOwnData() = default;
    explicit SupportCharaOwnData(int charaId);

    VELMORA_SUPPORTCHARAOWNDATA_FIELDS(VELMORA_RECORD_ACCESSORS)
    VELMORA_RECORD_JSON_DECL(SupportCharaOwnData)

    int MaxLv() const { return Define::GetSupportCharaLimitBreakCountMaxLv(LimitBreakCount()); }
    void LvUp();
    // At the cap the player gets one MAX_LIMITBREAK_BONUS_ITEM_ID instead.
    void IncreateLimitBreakCount();
    void ReleaseSecondEffect() { isSecondEffectOpen = true; }
    void SetEvolved() { isEvolved = true; }

private:
    VELMORA_SUPPORTCHARAOWNDATA_FIELDS(VELMORA_RECORD_MEMBER)
};

}  // namespace CommonLibrary

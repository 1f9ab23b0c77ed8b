#pragma once
// One support-character buff applying to a battle character. The value is held masked like the
// persisted counters, so it never sits in memory in plain form.
#include "core/Define.h"
#include "core/Enumerations.h"

namespace CommonLibrary {

class BuffData {
public:
    BuffData(SupportEffectType effectType, SupportEffectTargetType targetType, int effectValue)
        : effectType_(effectType), targetType_(targetType), effectValue_(Define::GetXor(effectValue)) {}

    SupportEffectType EffectType() const { return effectType_; }
    SupportEffectTargetType TargetType() const { return targetType_; }
    int EffectValue() const { return Define::GetXor(effectValue_); }

private:
    SupportEffectType effectType_;
    SupportEffectTargetType targetType_;
    int effectValue_;
};

}  // namespace CommonLibrary

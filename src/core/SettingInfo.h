#pragma once
// The player's settings: volumes, shadows, sky, field and title variant.
#include "core/RecordFields.h"

namespace CommonLibrary {

#define VELMORA_SETTINGINFO_FIELDS(F)                  \
    F(Float, Plain, bgmVolume, BgmVolume)              \
    F(Float, Plain, seVolume, SeVolume)                \
    F(Float, Plain, voiceVolume, VoiceVolume)          \
    F(Bool, Plain, isShadowInvalid, IsShadowInvalid)   \
    F(Int, PlainOwnRead, skyboxTypeInt, SkyboxTypeInt) \
    F(Int, PlainOwnRead, fieldId, FieldId)             \
    F(Int, PlainOwnRead, titleId, TitleId)

class SettingInfo {
public:
    VELMORA_SETTINGINFO_FIELDS(VELMORA_RECORD_ACCESSORS)
    VELMORA_RECORD_JSON_DECL(SettingInfo)

    // The settings of a first start: the detailed sky only on a high-spec GPU.
    static SettingInfo Defaults(bool highSpecGpu);

    // A stored 0 reads as the first entry.
    ::CommonLibrary::SkyboxType SkyboxType() const;
    void SetSkyboxType(::CommonLibrary::SkyboxType type) { skyboxTypeInt = static_cast<int>(type); }
    int FieldId() const { return fieldId == 0 ? 1 : fieldId; }
    int TitleId() const { return titleId == 0 ? 1 : titleId; }

private:
    VELMORA_SETTINGINFO_FIELDS(VELMORA_RECORD_MEMBER)
};

}  // namespace CommonLibrary

/*
 * Supplies the first-start settings and turns the stored sky number into its enum value.
 */
#include "core/SettingInfo.h"

#include <nlohmann/json.hpp>

namespace CommonLibrary {

VELMORA_RECORD_JSON_IMPL(SettingInfo, VELMORA_SETTINGINFO_FIELDS)

SettingInfo SettingInfo::Defaults(bool highSpecGpu) {
    SettingInfo settings;
    settings.bgmVolume = 0.5f;
    settings.seVolume = 0.5f;
    settings.voiceVolume = 0.5f;
    settings.isShadowInvalid = false;
    // The enum needs its full name because the member function SkyboxType hides it inside this
    // class. The title is not set here.
    settings.SetSkyboxType(highSpecGpu ? ::CommonLibrary::SkyboxType::Noon : ::CommonLibrary::SkyboxType::Legacy);
    settings.fieldId = 1;
    return settings;
}

SkyboxType SettingInfo::SkyboxType() const {
    return skyboxTypeInt == 0 ? ::CommonLibrary::SkyboxType::Noon
                              : static_cast<::CommonLibrary::SkyboxType>(skyboxTypeInt);
}

}  // namespace CommonLibrary

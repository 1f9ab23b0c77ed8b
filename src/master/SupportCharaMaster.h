#pragma once
// SupportCharaMaster: one support character; key id.
#include <string>

#include "master/MasterTable.h"

namespace Velmora::Master {

// clang-format off
#define VELMORA_SUPPORT_CHARA_MASTER_FIELDS(X) \
    X(int, id, Id) \
    X(std::string, name, Name) \
    X(std::string, shortName, ShortName) \
    X(std::string, resourceName, ResourceName) \
    X(int, species, Species) \
    X(int, effect1, Effect1) \
    X(int, effect1Target, Effect1Target) \
    X(int, initEffect1, InitEffect1) \
    X(float, effect1UpRate, Effect1UpRate) \
    X(int, effect2, Effect2) \
    X(int, effect2Target, Effect2Target) \
    X(int, initEffect2, InitEffect2) \
    X(float, effect2UpRate, Effect2UpRate) \
    X(int, awakeningItemId, AwakeningItemId) \
    X(int, awakeningItemQuantity, AwakeningItemQuantity) \
    X(int, evolveToCharaId, EvolveToCharaId) \
    X(std::string, illust, Illust)
// clang-format on

VELMORA_MASTER_TABLE(SupportCharaMaster, VELMORA_SUPPORT_CHARA_MASTER_FIELDS);

}  // namespace Velmora::Master

#pragma once
// ExpeditionPlaceMaster: one expedition destination; key id.
#include <string>

#include "master/MasterTable.h"

namespace Velmora::Master {

// clang-format off
#define VELMORA_EXPEDITION_PLACE_MASTER_FIELDS(X) \
    X(int, id, Id) \
    X(std::string, name, Name) \
    X(std::string, resourceName, ResourceName) \
    X(int, expeditionTime, ExpeditionTime) \
    X(bool, isEnabled, IsEnabled)
// clang-format on

VELMORA_MASTER_TABLE(ExpeditionPlaceMaster, VELMORA_EXPEDITION_PLACE_MASTER_FIELDS);

}  // namespace Velmora::Master

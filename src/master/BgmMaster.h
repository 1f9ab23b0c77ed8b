#pragma once
// BgmMaster: one music track; key id.
#include <string>

#include "master/MasterTable.h"

namespace Velmora::Master {

// clang-format off
#define VELMORA_BGM_MASTER_FIELDS(X) \
    X(int, id, Id) \
    X(std::string, name, Name) \
    X(std::string, resourceName, ResourceName) \
    X(std::string, description, Description) \
    X(std::string, arrange, Arrange) \
    X(int, bgmType, BgmType) \
    X(bool, isArrange, IsArrange) \
    X(bool, locked, Locked) \
    X(int, orderNo, OrderNo)
// clang-format on

VELMORA_MASTER_TABLE(BgmMaster, VELMORA_BGM_MASTER_FIELDS);

}  // namespace Velmora::Master

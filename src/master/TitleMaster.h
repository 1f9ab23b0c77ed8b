#pragma once
// TitleMaster: one title-screen variant; key id.
#include <string>

#include "master/MasterTable.h"

namespace Velmora::Master {

// clang-format off
#define VELMORA_TITLE_MASTER_FIELDS(X) \
    X(int, id, Id) \
    X(std::string, name, Name) \
    X(int, bgmId, BgmId) \
    X(std::string, bgmName, BgmName) \
    X(std::string, resourceName, ResourceName) \
    X(int, orderNo, OrderNo)
// clang-format on

VELMORA_MASTER_TABLE(TitleMaster, VELMORA_TITLE_MASTER_FIELDS);

}  // namespace Velmora::Master

#pragma once
// FieldMaster: one battle field (stage backdrop); key id.
#include <string>

#include "master/MasterTable.h"

namespace Velmora::Master {

// clang-format off
#define VELMORA_FIELD_MASTER_FIELDS(X) \
    X(int, id, Id) \
    X(std::string, name, Name) \
    X(std::string, resourceName, ResourceName)
// clang-format on

VELMORA_MASTER_TABLE(FieldMaster, VELMORA_FIELD_MASTER_FIELDS);

}  // namespace Velmora::Master

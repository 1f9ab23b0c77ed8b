#include "core/UnlockedData.h"

#include <nlohmann/json.hpp>

namespace CommonLibrary {

VELMORA_RECORD_JSON_IMPL(UnlockedData, VELMORA_UNLOCKEDDATA_FIELDS)

}  // namespace CommonLibrary

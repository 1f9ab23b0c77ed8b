#include "core/AchievedInfo.h"

#include <nlohmann/json.hpp>

namespace CommonLibrary {

VELMORA_RECORD_JSON_IMPL(AchievedInfo, VELMORA_ACHIEVEDINFO_FIELDS)

}  // namespace CommonLibrary

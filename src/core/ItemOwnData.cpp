#include "core/ItemOwnData.h"

#include <nlohmann/json.hpp>

namespace CommonLibrary {

VELMORA_RECORD_JSON_IMPL(ItemOwnData, VELMORA_ITEMOWNDATA_FIELDS)

}  // namespace CommonLibrary

#pragma once
// ExchangeMaster: one exchange offer (items for a product); key id.
#include <string>

#include "master/MasterTable.h"

namespace Velmora::Master {

// clang-format off
#define VELMORA_EXCHANGE_MASTER_FIELDS(X) \
    X(int, id, Id) \
    X(int, requiredItemId, RequiredItemId) \
    X(int, requiredQuantity, RequiredQuantity) \
    X(int, productType, ProductType) \
    X(int, productId, ProductId) \
    X(int, quantity, Quantity)
// clang-format on

VELMORA_MASTER_TABLE(ExchangeMaster, VELMORA_EXCHANGE_MASTER_FIELDS);

}  // namespace Velmora::Master

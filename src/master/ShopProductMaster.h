#pragma once
// ShopProductMaster: one product of the gold shop; key id.
#include <string>

#include "master/MasterTable.h"

namespace Velmora::Master {

// clang-format off
#define VELMORA_SHOP_PRODUCT_MASTER_FIELDS(X) \
    X(int, id, Id) \
    X(int, shopType, ShopType) \
    X(int, productType, ProductType) \
    X(int, productId, ProductId) \
    X(int, quantity, Quantity) \
    X(int, price, Price)
// clang-format on

VELMORA_MASTER_TABLE(ShopProductMaster, VELMORA_SHOP_PRODUCT_MASTER_FIELDS);

}  // namespace Velmora::Master

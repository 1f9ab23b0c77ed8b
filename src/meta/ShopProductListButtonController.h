#pragma once
// A product of the gold shop: bought at most once per selection, for its price in gold.
#include "master/ShopProductMaster.h"
#include "meta/ProductButton.h"

namespace Velmora {

class ShopProductListButtonController : public ProductButton {
public:
    using ProductButton::ProductButton;

    void SetUp(const Master::ShopProductMaster::Param& shopProduct, std::string productName,
               std::function<void()> onButtonClicked);
    // The buy button works while the product is not bought in this selection and the gold suffices;
    // a bought one shows its mark.
    void CheckPurchassable();

    int ShopProductId() const { return shopProductId_; }
    int Price() const { return price_; }

private:
    int shopProductId_ = 0;
    int price_ = 0;
};

}  // namespace Velmora

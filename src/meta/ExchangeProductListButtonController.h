#pragma once
// A trade of the exchange: the product for so many of one item, as often as the player holds them.
#include "master/ExchangeMaster.h"
#include "meta/ProductButton.h"

namespace Velmora {

class ExchangeProductListButtonController : public ProductButton {
public:
    using ProductButton::ProductButton;

    void SetUp(const Master::ExchangeMaster::Param& exchangeProduct, std::string productName,
               std::function<void()> onButtonClicked);
    // The trade button works while the player holds enough of the required item.
    void CheckExchangable();

    int ExchangeId() const { return exchangeId_; }

private:
    int exchangeId_ = 0;
    int requiredItemId_ = 0;
    int requiredQuantity_ = 0;
};

}  // namespace Velmora

#pragma once
// One row of the shop or the exchange: the product's picture, name and quantity, an information
// button, and the button that buys or trades it with its price. The row itself is a panel, so the
// information stays at hand when the product cannot be bought.
#include <functional>
#include <string>

#include "meta/Product.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Velmora {

class ProductButton : public UI::Image {
public:
    static constexpr float kHeight = 150;

    explicit ProductButton(std::string name);

    // The price: a currency or item's icon with its text. The pictures come from the content catalogue.
    void SetUp(const Product& product, std::string productName, int priceItemId, std::string priceText,
               std::function<void()> onButtonClicked);

    UI::Button& BuyButton() { return *buyButton_; }
    UI::Button& InfoButton() { return *infoButton_; }
    UI::Node& PurchasedMark() { return *purchasedMark_; }
    const Product& Item() const { return product_; }

private:
    Product product_;
    UI::Image* icon_;
    UI::Text* nameText_;
    UI::Text* quantityText_;
    UI::Button* infoButton_;
    UI::Button* buyButton_;
    UI::Image* priceIcon_;
    UI::Text* priceText_;
    UI::Image* purchasedMark_;
};

}  // namespace Velmora

/*
 * Turns a row of the exchange table into a product button whose price is an amount of one item.
 * SetUp keeps the required item and quantity, so CheckExchangable can be called again after each
 * trade without the row.
 */
#include "meta/ExchangeProductListButtonController.h"

#include "core/GameManager.h"
#include "presentation/art/ItemIconArt.h"
#include "roster/ItemIconButtonController.h"

namespace Velmora {

void ExchangeProductListButtonController::SetUp(const Master::ExchangeMaster::Param& exchangeProduct,
                                                Render::TextureId productIconSprite, std::string productName,
                                                std::function<void()> onButtonClicked) {
    // Stored first, because the icon, the price text and the final check below read these fields.
    exchangeId_ = exchangeProduct.Id();
    requiredItemId_ = exchangeProduct.RequiredItemId();
    requiredQuantity_ = exchangeProduct.RequiredQuantity();
    ProductButton::SetUp({static_cast<CommonLibrary::ProductType>(exchangeProduct.ProductType()),
                          exchangeProduct.ProductId(), exchangeProduct.Quantity()},
                         productIconSprite, std::move(productName), Art::ItemIconArt::Texture(requiredItemId_),
                         ItemIconButtonController::OwnedQuantityText(requiredQuantity_), std::move(onButtonClicked));
    CheckExchangable();
}

void ExchangeProductListButtonController::CheckExchangable() {
    const int owned = CommonLibrary::GameManager::Instance().GetItemOwnDataById(requiredItemId_).Quantity();
    // Holding exactly the price is enough: for a price of 10, 9 disables the button and 10 enables
    // it.
    BuyButton().SetInteractable(owned >= requiredQuantity_);
}

}  // namespace Velmora

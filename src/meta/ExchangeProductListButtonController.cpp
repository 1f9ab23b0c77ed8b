/*
 * Fills one exchange row from a trade and ties its trade button to the player's holdings. SetUp
 * keeps the trade's numbers, lets ProductButton fill the row, then calls CheckExchangable, which
 * works from those kept numbers.
 */
#include "meta/ExchangeProductListButtonController.h"

#include "core/GameManager.h"
#include "roster/ItemIconButtonController.h"

namespace Velmora {

void ExchangeProductListButtonController::SetUp(const Master::ExchangeMaster::Param& exchangeProduct,
                                                std::string productName, std::function<void()> onButtonClicked) {
    exchangeId_ = exchangeProduct.Id();
    requiredItemId_ = exchangeProduct.RequiredItemId();
    requiredQuantity_ = exchangeProduct.RequiredQuantity();
    ProductButton::SetUp({static_cast<CommonLibrary::ProductType>(exchangeProduct.ProductType()),
                          exchangeProduct.ProductId(), exchangeProduct.Quantity()},
                         std::move(productName), requiredItemId_,
                         ItemIconButtonController::OwnedQuantityText(requiredQuantity_), std::move(onButtonClicked));
    CheckExchangable();
}

void ExchangeProductListButtonController::CheckExchangable() {
    // The count is read afresh on each call, so call this again after the holdings change. With 5
    // required, owning 5 enables the button and owning 4 disables it.
    const int owned = CommonLibrary::GameManager::Instance().GetItemOwnDataById(requiredItemId_).Quantity();
    BuyButton().SetInteractable(owned >= requiredQuantity_);
}

}  // namespace Velmora

/*
 * Fills a product button from a shop table row and keeps its buy button in step with the player's
 * gold and purchases.
 */
#include "meta/ShopProductListButtonController.h"

#include <fmt/format.h>

#include "core/GameManager.h"

namespace Velmora {

namespace {
constexpr int kGoldItemId = 1;
}

void ShopProductListButtonController::SetUp(const Master::ShopProductMaster::Param& shopProduct,
                                            std::string productName, std::function<void()> onButtonClicked) {
    shopProductId_ = shopProduct.Id();
    price_ = shopProduct.Price();
    ProductButton::SetUp({static_cast<CommonLibrary::ProductType>(shopProduct.ProductType()), shopProduct.ProductId(),
                          shopProduct.Quantity()},
                         std::move(productName), kGoldItemId, fmt::format("{0}", price_), std::move(onButtonClicked));
    // Comes last because it reads the id and price stored above.
    CheckPurchassable();
}

void ShopProductListButtonController::CheckPurchassable() {
    const auto& player = CommonLibrary::GameManager::Instance().PlayerInfo();
    const bool purchased = player.IsPurchased(shopProductId_);
    // Gold equal to the price is enough: at a price of 300, 300 gold enables the button and 299
    // leaves it visible but disabled.
    BuyButton().SetInteractable(!purchased && player.Gold() >= price_);
    BuyButton().SetVisible(!purchased);
    PurchasedMark().SetVisible(purchased);
}

}  // namespace Velmora

/*
 * Lays out a product row once in the constructor and fills it in SetUp, which may run again to
 * show another product because it replaces texts, pictures and click handlers. SetUp leaves the
 * buy button's enabled state and the purchased mark alone; whoever owns the row sets those through
 * the accessors.
 */
#include "meta/ProductButton.h"

#include "presentation/ContentPictures.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"
#include "roster/ItemIconButtonController.h"

namespace Velmora {

ProductButton::ProductButton(std::string name) : UI::Image(std::move(name)) {
    SetSize({0, kHeight});
    SetGradient(Color::Rgb(0x343b66), Color::Rgb(0x262b4d));
    SetCornerRadius(22);
    icon_ = &Add<UI::Image>("ProductIcon");
    icon_->Place({0, 0.5f}, {16, 0}, {120, 120});
    // Clear of the buy button: a long name wraps onto a second line instead.
    nameText_ = &UiTheme::Label(*this, "ProductNameText", "", 27, UiTheme::kPaper, UI::HAlign::Left, true);
    // The name ends at 150 + 284 = 434 from the left, and the buy button takes 220 + 16 = 236 from
    // the right, so the row needs a width of at least 670 to keep them apart.
    nameText_->Place({0, 0}, {150, 14}, {284, 60});
    quantityText_ = &UiTheme::Label(*this, "QuantityText", "", 28, UiTheme::kMuted, UI::HAlign::Left, true);
    quantityText_->Place({0, 0}, {150, 78}, {140, 44});
    infoButton_ = &UiTheme::SubButton(*this, "InfoButton", "詳細", {96, 52});
    infoButton_->Place({0, 0}, {330, 76}, {96, 52});
    infoButton_->Label().SetFontSize(24);
    buyButton_ = &UiTheme::MainButton(*this, "BuyButton", "", {220, 104});
    buyButton_->Place({1, 0.5f}, {-16, 0}, {220, 104});
    priceIcon_ = &buyButton_->Add<UI::Image>("PriceIcon");
    priceIcon_->Place({0, 0.5f}, {14, 0}, {56, 56});
    priceText_ = &UiTheme::Label(*buyButton_, "PriceText", "", 30, UiTheme::kInk, UI::HAlign::Left, true);
    priceText_->Place({0, 0.5f}, {78, 0}, {136, 50});
    purchasedMark_ = &Add<UI::Image>("PurchasedMark", Color{0.05f, 0.05f, 0.1f, 0.7f});
    // Same anchor, offset and size as the buy button, so that the mark covers it exactly; move or
    // resize both together.
    purchasedMark_->Place({1, 0.5f}, {-16, 0}, {220, 104});
    purchasedMark_->SetCornerRadius(20);
    UiTheme::Label(*purchasedMark_, "Text", "購入済み", 32, UiTheme::kGold, UI::HAlign::Center, true).Stretch();
    purchasedMark_->SetVisible(false);
}

void ProductButton::SetUp(const Product& product, std::string productName, int priceItemId, std::string priceText,
                          std::function<void()> onButtonClicked) {
    // Keeps a copy because the argument may be a temporary, as it is when an exchange row passes a
    // braced product. The information handler below needs the product long after this call.
    product_ = product;
    product.ShowIcon(*icon_);
    nameText_->SetText(std::move(productName));
    quantityText_->SetText(ItemIconButtonController::OwnedQuantityText(product.Quantity));
    ContentPictures::ItemIcon(*priceIcon_, priceItemId);
    priceText_->SetText(std::move(priceText));
    buyButton_->SetOnClick(std::move(onButtonClicked));
    // Reads product_ at the time of the click through this, so it shows the product of the latest
    // SetUp.
    infoButton_->SetOnClick([this] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        product_.ShowInfo();
    });
}

}  // namespace Velmora

/*
 * Lays out an item's picture, count and description under the pop-up's title; SetUp then fills all
 * four from the caller's values without looking up the item itself.
 */
#include "roster/ItemInfoPopupController.h"

#include "presentation/ContentPictures.h"
#include "presentation/UiTheme.h"
#include "roster/ItemIconButtonController.h"

namespace Velmora {

ItemInfoPopupController::ItemInfoPopupController(std::string name) : PopupControllerBase(std::move(name), {620, 640}) {
    icon_ = &Content().Add<UI::Image>("Icon");
    icon_->Place({0.5f, 0}, {-120, 8}, {140, 140});
    quantityText_ = &UiTheme::Label(Content(), "QuantityText", "", 34, UiTheme::kInk, UI::HAlign::Left, true);
    quantityText_->Place({0.5f, 0}, {110, 58}, {200, 44});
    descriptionText_ = &DescriptionLabel(Content());
}

UI::Text& ItemInfoPopupController::DescriptionLabel(UI::Node& content) {
    auto& text = UiTheme::Label(content, "DescriptionText", "", 28, UiTheme::kInk, UI::HAlign::Left);
    // The label stretches with its parent: it starts 170 below the top and is 170 shorter than the
    // parent, so it ends at the bottom edge. Both values must change together. The picture above
    // ends at 8 + 140 = 148.
    text.SetAnchors({0, 0}, {1, 1});
    text.SetPivot({0.5f, 0});
    text.SetPosition({0, 170});
    text.SetSize({-16, -170});
    UI::TextStyle style = text.Style();
    style.vAlign = UI::VAlign::Top;
    style.lineSpacing = 1.2f;
    text.SetStyle(style);
    return text;
}

void ItemInfoPopupController::SetUp(std::string name, int itemId, int quantity, std::string description) {
    SetTitle(std::move(name));
    ContentPictures::ItemIcon(*icon_, itemId);
    // The count uses the same "x{0}" form as an owned item's icon.
    quantityText_->SetText(ItemIconButtonController::OwnedQuantityText(quantity));
    descriptionText_->SetText(std::move(description));
}

}  // namespace Velmora

/*
 * Draws an item as a see-through button holding a picture, a count on a tag and, on request, a
 * name. The public set-ups differ just in the count text they form; they all end in SetUp, which
 * fills the picture and text and wires the tap. ShowName is independent of them and can be called
 * before or after.
 */
#include "roster/ItemIconButtonController.h"

#include <fmt/format.h>

#include "presentation/ContentPictures.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"

namespace Velmora {

ItemIconButtonController::ItemIconButtonController(std::string name) : UI::Button(std::move(name), Color{1, 1, 1, 0}) {
    SetSize({kWidth, kHeight});
    icon_ = &Add<UI::Image>("Icon");
    icon_->Place({0.5f, 0}, {0, 4}, {104, 104});
    // The count sits on a dark tag of its own, so it reads on the cream pop-ups and the dark lists alike
    // (and the short count's red with it).
    quantityTag_ = &Add<UI::Image>("QuantityTag", UiTheme::kNightDeep);
    // The picture ends at 4 + 104 = 108 and the tag runs from 146 - 36 = 110 to 144, so the two do
    // not overlap. The text below uses the same top and height to stay centred on the tag.
    quantityTag_->Place({0.5f, 0}, {0, kHeight - 36}, {kWidth - 8, 34});
    quantityTag_->SetCornerRadius(17);
    UI::TextStyle style;
    style.size = 26;
    style.bold = true;
    style.wrap = false;
    style.color = UiTheme::kPaper;
    quantityText_ = &Add<UI::Text>("QuantityText", "", style);
    quantityText_->Place({0.5f, 0}, {0, kHeight - 36}, {kWidth, 34});
}

std::string ItemIconButtonController::OwnedQuantityText(int quantity) { return fmt::format("x{0}", quantity); }

std::string ItemIconButtonController::RequiredQuantityText(int requiredQuantity, int ownedQuantity) {
    // Holding exactly the required number is not short: 300 of 300 gives "300/300", while 120 of
    // 300 gives "<color=red>120</color>/300".
    const std::string owned = ownedQuantity < requiredQuantity ? fmt::format("<color=red>{0}</color>", ownedQuantity)
                                                               : fmt::format("{0}", ownedQuantity);
    return fmt::format("{0}/{1}", owned, requiredQuantity);
}

void ItemIconButtonController::SetUp(int itemId, std::string quantityText, std::function<void()> onCompleted) {
    ContentPictures::ItemIcon(*icon_, itemId);
    quantityText_->SetText(std::move(quantityText));
    // An empty count hides both tag and text, so no bare tag is left under the picture. The text
    // is read back from the label because quantityText has been moved from by now.
    quantityTag_->SetVisible(!quantityText_->RichText().empty());
    quantityText_->SetVisible(quantityTag_->Visible());
    // The sound plays on a tap even when the caller gave no callback.
    SetOnClick([onCompleted = std::move(onCompleted)] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        if (onCompleted) onCompleted();
    });
}

void ItemIconButtonController::ShowName(const std::string& name) {
    // The label is made on the first call and reused afterwards, so icons that never show a name
    // carry no extra node.
    if (nameText_ == nullptr) {
        // As wide as the icon and half the gaps beside it: seven characters a line.
        nameText_ = &UiTheme::Label(*this, "NameText", "", 17, UiTheme::kPaper, UI::HAlign::Center, true);
        // The name starts at kHeight, below the button's own area, so the layout must leave
        // kNameHeight free: a named ItemGrid cell is 146 + 52 = 198 high.
        nameText_->Place({0.5f, 0}, {0, kHeight}, {kWidth + 8, kNameHeight});
        UI::TextStyle style = nameText_->Style();
        style.vAlign = UI::VAlign::Top;
        style.lineSpacing = 0.95f;
        nameText_->SetStyle(style);
    }
    nameText_->SetText(name);
}

void ItemIconButtonController::SetUpAsOwnedItem(int itemId, int quantity, std::function<void()> onCompleted) {
    SetUp(itemId, OwnedQuantityText(quantity), std::move(onCompleted));
}

void ItemIconButtonController::SetUpAsRequiredItem(int itemId, int requiredQuantity, int ownedQuantity,
                                                   std::function<void()> onCompleted) {
    SetUp(itemId, RequiredQuantityText(requiredQuantity, ownedQuantity), std::move(onCompleted));
}

// The empty text is what makes SetUp hide the count.
void ItemIconButtonController::SetUpAsNoQuantity(int itemId, std::function<void()> onCompleted) {
    SetUp(itemId, "", std::move(onCompleted));
}

}  // namespace Velmora

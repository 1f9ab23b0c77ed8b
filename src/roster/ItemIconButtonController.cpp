/*
 * Builds an icon button with a picture and a count line, and funnels the three public set-ups into
 * one private SetUp. They differ only in the text they pass: an owned count, a cost, or nothing.
 * SetUp replaces the texture, the text and the click handler together, so a button can be set up
 * again for another item.
 */
#include "roster/ItemIconButtonController.h"

#include <fmt/format.h>

#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"

namespace Velmora {

// The button's own colour has zero alpha, which leaves the picture and the count as what is seen.
ItemIconButtonController::ItemIconButtonController(std::string name) : UI::Button(std::move(name), Color{1, 1, 1, 0}) {
    SetSize({kWidth, kHeight});
    icon_ = &Add<UI::Image>("Icon");
    icon_->Place({0.5f, 0}, {0, 4}, {104, 104});
    UI::TextStyle style;
    style.size = 26;
    style.bold = true;
    style.wrap = false;
    style.color = UiTheme::kPaper;
    quantityText_ = &Add<UI::Text>("QuantityText", "", style);
    quantityText_->Place({0.5f, 1}, {0, -2}, {kWidth, 34});
}

std::string ItemIconButtonController::OwnedQuantityText(int quantity) { return fmt::format("x{0}", quantity); }

// With 3 owned of 5 required the result is "<color=red>3</color>/5"; with 5 or more owned there is
// no tag, as in "7/5".
std::string ItemIconButtonController::RequiredQuantityText(int requiredQuantity, int ownedQuantity) {
    const std::string owned = ownedQuantity < requiredQuantity ? fmt::format("<color=red>{0}</color>", ownedQuantity)
                                                               : fmt::format("{0}", ownedQuantity);
    return fmt::format("{0}/{1}", owned, requiredQuantity);
}

void ItemIconButtonController::SetUp(Render::TextureId iconSprite, std::string quantityText,
                                     std::function<void()> onCompleted) {
    icon_->SetTexture(iconSprite);
    quantityText_->SetText(std::move(quantityText));
    // An empty text hides the count line, which is how SetUpAsNoQuantity shows the picture alone.
    quantityText_->SetVisible(!quantityText_->RichText().empty());
    // The sound plays on each click that reaches this handler, even when no callback was given.
    SetOnClick([onCompleted = std::move(onCompleted)] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        if (onCompleted) onCompleted();
    });
}

void ItemIconButtonController::SetUpAsOwnedItem(Render::TextureId iconSprite, int quantity,
                                                std::function<void()> onCompleted) {
    SetUp(iconSprite, OwnedQuantityText(quantity), std::move(onCompleted));
}

void ItemIconButtonController::SetUpAsRequiredItem(Render::TextureId iconSprite, int requiredQuantity,
                                                   int ownedQuantity, std::function<void()> onCompleted) {
    SetUp(iconSprite, RequiredQuantityText(requiredQuantity, ownedQuantity), std::move(onCompleted));
}

void ItemIconButtonController::SetUpAsNoQuantity(Render::TextureId iconSprite, std::function<void()> onCompleted) {
    SetUp(iconSprite, "", std::move(onCompleted));
}

}  // namespace Velmora

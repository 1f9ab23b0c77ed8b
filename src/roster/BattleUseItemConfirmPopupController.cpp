/*
 * Shows one battle item and reports the player's decision to use it. SetUp stores the id and the
 * callback and fills the controls; the use button hands that id to the callback. Nothing is spent
 * here: taking the item away is left to the callback's side.
 */
#include "roster/BattleUseItemConfirmPopupController.h"

#include "presentation/ContentPictures.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"
#include "roster/ItemIconButtonController.h"
#include "roster/ItemInfoPopupController.h"

namespace Velmora {

BattleUseItemConfirmPopupController::BattleUseItemConfirmPopupController(std::string name)
    : PopupControllerBase(std::move(name), {620, 700}) {
    icon_ = &Content().Add<UI::Image>("Icon");
    icon_->Place({0.5f, 0}, {-120, 8}, {140, 140});
    auto& badge = Content().Add<UI::Image>("QuantityBadge", UiTheme::kNight);
    badge.Place({0.5f, 0}, {110, 54}, {190, 56});
    badge.SetCornerRadius(28);
    quantityText_ = &UiTheme::Label(badge, "QuantityText", "", 32, UiTheme::kPaper, UI::HAlign::Center, true);
    quantityText_->Stretch();
    descriptionText_ = &ItemInfoPopupController::DescriptionLabel(Content());

    CloseButton().Place({0.5f, 1}, {-140, -32}, {240, 84});
    useButton_ = &UiTheme::MainButton(Window(), "UseButton", "使う", {240, 84});
    useButton_->Place({0.5f, 1}, {140, -32}, {240, 84});
    // Set once for the life of the pop-up, since it reads onUse_ and itemId_ at the tap and so
    // follows the latest SetUp. The callback runs before this pop-up hides.
    useButton_->SetOnClick([this] {
        if (onUse_) onUse_(itemId_);
        SoundEffectManager::Instance().PlayOkButtonSound();
        Hide();
    });
}

void BattleUseItemConfirmPopupController::SetUp(const ItemData& itemData,
                                                std::function<void(int itemId)> onUseButtonClicked) {
    itemId_ = itemData.Id();
    onUse_ = std::move(onUseButtonClicked);
    SetTitle(itemData.Master != nullptr ? itemData.Master->Name() : "");
    ContentPictures::ItemIcon(*icon_, itemData.Id());
    const int quantity = itemData.Quantity();
    quantityText_->SetText(ItemIconButtonController::OwnedQuantityText(quantity));
    // Both colours are set explicitly because the label is reused: after an item with none left,
    // the next one must turn white again.
    quantityText_->SetColor(quantity == 0 ? UiTheme::kDanger : Color::Rgb(0xffffff));
    descriptionText_->SetText(itemData.Master != nullptr ? itemData.Master->Description() : "");
    useButton_->SetInteractable(quantity > 0);
}

}  // namespace Velmora

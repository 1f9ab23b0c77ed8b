/*
 * Builds the widgets the growth confirmations share and holds the one click handler behind Yes. A
 * derived pop-up stores its action with SetUpYes, then fills the window through ShowStep, or
 * through ShowRequiredItems when it lays out its own content. Both routes end in DisableYes when a
 * cost or condition is not met.
 */
#include "roster/GrowthConfirmPopupController.h"

#include <fmt/format.h>

#include "expedition/ItemIconList.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"
#include "roster/ItemIconButtonController.h"

namespace Velmora {

GrowthConfirmPopupController::GrowthConfirmPopupController(std::string name, Vec2 windowSize)
    : PopupControllerBase(std::move(name), windowSize) {
    infoText_ = &UiTheme::Label(Content(), "InfoText", "", 32, UiTheme::kInk, UI::HAlign::Center, true);
    infoText_->Place({0.5f, 0}, {0, 0}, {560, 46});
    detailText_ = &UiTheme::Label(Content(), "DetailText", "", 26, UiTheme::kInk);
    detailText_->Place({0.5f, 0}, {0, 50}, {560, 70});
    requiredItems_ = &Content().Add<UI::Image>("RequiredItems", UiTheme::kNight);
    requiredItems_->SetCornerRadius(18);
    requiredItems_->Place({0.5f, 1}, {0, -6}, {560, 170});

    CloseButton().SetLabel("キャンセル");
    CloseButton().Place({0.5f, 1}, {-140, -32}, {240, 84});
    yesButton_ = &UiTheme::MainButton(Window(), "YesButton", "はい", {240, 84});
    yesButton_->Place({0.5f, 1}, {140, -32}, {240, 84});
    // The handler is installed once and reads the stored action and flags at click time, so
    // SetUpYes can change them later. The action runs before the pop-up hides.
    yesButton_->SetOnClick([this] {
        if (onYes_) onYes_();
        if (hideOnYes_) Hide();
        if (withOkSound_) SoundEffectManager::Instance().PlayOkButtonSound();
    });
}

void GrowthConfirmPopupController::SetUpYes(std::function<void()> onYes, bool withOkSound, bool hideOnYes) {
    onYes_ = std::move(onYes);
    withOkSound_ = withOkSound;
    hideOnYes_ = hideOnYes;
}

bool GrowthConfirmPopupController::ShowRequiredItems(const std::vector<CommonLibrary::RequiredItemData>& items) {
    // Icons of an earlier set-up go first, so a second call does not stack a new row on the old
    // one.
    for (const auto& child : requiredItems_->Children()) child->Destroy();
    bool held = true;
    // Six icons of a protection level are drawn a little smaller to fit the strip.
    const float scale = items.size() > 4 ? 0.78f : 1.0f;
    const float width = ItemIconButtonController::kWidth * scale;
    const float gap = items.size() > 4 ? 4.0f : 16.0f;
    // The row is centred on the strip. Two items give 2 * 116 + 16 = 248, so their centres lie at
    // -124 + 58 = -66 and at +66.
    const float total = static_cast<float>(items.size()) * width + static_cast<float>(items.size() - 1) * gap;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        const int id = item.ItemId();
        auto& icon = requiredItems_->Add<ItemIconButtonController>(fmt::format("RequiredItem{}", i + 1));
        // Place takes the full size because SetScale does the shrinking; the step between icons
        // already uses the scaled width.
        icon.Place({0.5f, 0.5f}, {-total / 2 + width / 2 + static_cast<float>(i) * (width + gap), 0},
                   {ItemIconButtonController::kWidth, ItemIconButtonController::kHeight});
        icon.SetScale(scale);
        icon.SetUpAsRequiredItem(id, item.RequiredQuantity(), item.OwnData().Quantity(),
                                 [id] { ItemIconList::ShowItemInfo(id); });
        // One short item makes the result false for good, yet the loop goes on so that the
        // remaining icons are still drawn.
        held = held && item.HasRequiredQuantity();
    }
    // An empty list hides the strip and returns true, so a caller for whom no items means no step
    // must test for that itself.
    requiredItems_->SetVisible(!items.empty());
    return held;
}

void GrowthConfirmPopupController::ShowStep(std::string info, std::string detail,
                                            const std::vector<CommonLibrary::RequiredItemData>& items, bool allowed) {
    infoText_->SetText(std::move(info));
    detailText_->SetText(std::move(detail));
    // ShowRequiredItems stands first in the condition so that the costs are drawn even when the
    // step is not allowed.
    if (!ShowRequiredItems(items) || !allowed) DisableYes();
}

}  // namespace Velmora

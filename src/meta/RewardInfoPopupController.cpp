/*
 * Shows one reward's icon, name, quantity and description. The constructor lays out empty widgets
 * and SetUp fills them through RewardIcon, overwriting every one so that nothing from an earlier
 * reward remains.
 */
#include "meta/RewardInfoPopupController.h"

#include <fmt/format.h>

#include "core/Enumerations.h"
#include "meta/RewardIcon.h"
#include "presentation/UiTheme.h"

namespace Velmora {

RewardInfoPopupController::RewardInfoPopupController(std::string name)
    : PopupControllerBase(std::move(name), {600, 700}) {
    iconFrame_ = &Content().Add<UI::Image>("IconFrame", Color::Rgb(0x2a2238, 0.07f));
    iconFrame_->Place({0.5f, 0}, {0, 0}, {180, 180});
    iconFrame_->SetCornerRadius(28);
    quantityText_ = &UiTheme::Label(Content(), "QuantityText", "", 30, UiTheme::kGoldDeep, UI::HAlign::Center, true);
    quantityText_->Place({0.5f, 0}, {0, 190}, {300, 48});
    descriptionText_ = &UiTheme::Label(Content(), "DescriptionText", "", 26, UiTheme::kInk, UI::HAlign::Left);
    descriptionText_->Place({0.5f, 0}, {0, 250}, {500, 160});
    // The name has no label of its own: it is the pop-up's title, so SetTitle changes what
    // NameText() returns.
    nameText_ = &Title();
}

void RewardInfoPopupController::SetUp(int rewardType, int rewardId, int quantity) {
    // The old icon goes before the new one is added; otherwise icons would pile up in the frame,
    // and the loop would destroy the new one too.
    for (const auto& child : iconFrame_->Children()) child->Destroy();
    RewardIcon::Add(*iconFrame_, "Icon", rewardType, rewardId);
    const auto described = RewardIcon::Describe(rewardType, rewardId);
    SetTitle(described.name);
    const bool isItem = rewardType == static_cast<int>(CommonLibrary::RewardType::Item);
    // Set on each call, as a character shown earlier may have left the line hidden.
    quantityText_->SetVisible(isItem);
    quantityText_->SetText(fmt::format("×{0}", quantity));
    descriptionText_->SetText(described.text);
}

}  // namespace Velmora

/*
 * Shows one received reward. The constructor lays out the frame and the texts once, leaving them
 * empty; SetUp then fills them for a reward and plays the sparkle, and does not itself give the
 * player anything.
 */
#include "meta/GetRewardPopupController.h"

#include <fmt/format.h>

#include "meta/RewardIcon.h"
#include "meta/RewardSparkle.h"
#include "presentation/UiTheme.h"

namespace Velmora {

GetRewardPopupController::GetRewardPopupController(std::string name)
    : PopupControllerBase(std::move(name), {560, 660}) {
    SetTitle("報酬獲得");
    iconFrame_ = &Content().Add<UI::Image>("IconFrame", Color::Rgb(0x2a2238, 0.07f));
    iconFrame_->Place({0.5f, 0}, {0, 10}, {200, 200});
    // Half of the 200 side, which makes the frame a circle; change the two together.
    iconFrame_->SetCornerRadius(100);
    nameText_ = &UiTheme::Label(Content(), "NameText", "", 32, UiTheme::kInk, UI::HAlign::Center, true);
    nameText_->Place({0.5f, 0}, {0, 236}, {480, 56});
    auto& times = UiTheme::Label(Content(), "Times", "×", 28, UiTheme::kInkSoft, UI::HAlign::Right, true);
    times.Place({0.5f, 0}, {-40, 300}, {60, 56});
    quantityText_ = &UiTheme::Label(Content(), "QuantityText", "", 36, UiTheme::kGoldInk, UI::HAlign::Left, true);
    quantityText_->Place({0.5f, 0}, {70, 300}, {160, 56});
}

void GetRewardPopupController::SetUp(int rewardType, int rewardId, int quantity) {
    // Takes away what an earlier SetUp put in the frame, so that a second reward's icon does not
    // land on top of the first.
    for (const auto& child : iconFrame_->Children()) child->Destroy();
    RewardIcon::Add(*iconFrame_, "Icon", rewardType, rewardId);
    nameText_->SetText(RewardIcon::Describe(rewardType, rewardId).name);
    quantityText_->SetText(fmt::format("{0}", quantity));
    RewardSparkle::Play(*iconFrame_);
}

}  // namespace Velmora

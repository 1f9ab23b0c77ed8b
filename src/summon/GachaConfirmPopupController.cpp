/*
 * Asks before a summon is made: the constructor builds the fixed parts, and SetUp fills in the
 * texts, the counts and the action for one question. Yes runs the action stored by the latest
 * SetUp, then hides the pop-up. The derived ten-fold class changes just the two texts, through
 * virtual functions.
 */
#include "summon/GachaConfirmPopupController.h"

#include "presentation/ContentPictures.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"
#include "roster/ItemIconButtonController.h"

namespace Velmora {

namespace {
constexpr int kCrystalItemId = 3;
}

GachaConfirmPopupController::GachaConfirmPopupController(std::string name)
    : PopupControllerBase(std::move(name), {620, 520}) {
    message_ = &UiTheme::Label(Content(), "Message", "", 30, UiTheme::kInk);
    message_->Place({0.5f, 0}, {0, 20}, {540, 60});
    auto& icon = Content().Add<UI::Image>("CrystalIcon");
    icon.Place({0.5f, 0}, {-90, 104}, {96, 96});
    ContentPictures::ItemIcon(icon, kCrystalItemId);
    // The count on a dark tag, as on the item icons: the short count's red reads there.
    auto& tag = Content().Add<UI::Image>("CrystalTag", UiTheme::kNightDeep);
    tag.Place({0.5f, 0}, {80, 124}, {200, 56});
    tag.SetCornerRadius(28);
    crystalText_ = &UiTheme::Label(Content(), "CrystalText", "", 36, UiTheme::kPaper, UI::HAlign::Center, true);
    crystalText_->Place({0.5f, 0}, {80, 124}, {200, 56});
    CloseButton().SetLabel("やめる");
    CloseButton().Place({0.5f, 1}, {-140, -32}, {240, 84});
    yesButton_ = &UiTheme::MainButton(Window(), "YesButton", "召喚する", {240, 84});
    yesButton_->Place({0.5f, 1}, {140, -32}, {240, 84});
    yesButton_->SetOnClick([this] {
        if (onYes_) onYes_();
        Hide();
        SoundEffectManager::Instance().PlayOkButtonSound();
    });
}

void GachaConfirmPopupController::SetUp(int ownedCrystalQuantity, int requiredCrystalQuantity,
                                        std::function<void()> onYesButtonClicked) {
    // The texts are set here and not in the constructor, where a virtual call would still reach
    // this class's own version and the ten-fold pop-up would show the single summon's words.
    SetTitle(TitleText());
    message_->SetText(MessageText());
    // RequiredQuantityText takes the required count first, the reverse of SetUp's order; both are
    // int, so a swap would compile.
    crystalText_->SetText(
        ItemIconButtonController::RequiredQuantityText(requiredCrystalQuantity, ownedCrystalQuantity));
    yesButton_->SetInteractable(ownedCrystalQuantity >= requiredCrystalQuantity);
    onYes_ = std::move(onYesButtonClicked);
}

}  // namespace Velmora

/*
 * Creates two empty centred labels in the constructor and leaves all text, the title included, to
 * SetUp, which has to run before the popup has anything to show and can run again for another
 * track.
 */
#include "meta/BgmInfoPopupController.h"

#include "presentation/UiTheme.h"

namespace Velmora {

BgmInfoPopupController::BgmInfoPopupController(std::string name) : PopupControllerBase(std::move(name), {620, 520}) {
    nameText_ = &UiTheme::Label(Content(), "NameText", "", 34, UiTheme::kInk, UI::HAlign::Center, true);
    nameText_->Place({0.5f, 0}, {0, 40}, {540, 50});
    descriptionText_ = &UiTheme::Label(Content(), "DescriptionText", "", 26, UiTheme::kInk, UI::HAlign::Center);
    descriptionText_->Place({0.5f, 0}, {0, 150}, {540, 150});
}

void BgmInfoPopupController::SetUp(const CommonLibrary::BgmData& bgmData) {
    SetTitle("BGM");
    nameText_->SetText("♪ " + bgmData.Master().Name());
    descriptionText_->SetText(bgmData.Master().Description());
}

}  // namespace Velmora

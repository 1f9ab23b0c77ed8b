/*
 * The constructor builds the list, its text and the web button; SetUp then writes the title and
 * the whole credits text into them.
 */
#include "presentation/CreditsPopupController.h"

#include "presentation/Credits.h"
#include "presentation/ScrollingText.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"
#include "services/WebPages.h"

namespace Velmora {

CreditsPopupController::CreditsPopupController(std::string name) : PopupControllerBase(std::move(name), {660, 1000}) {
    list_ = &Content().Add<UI::ScrollList>("CreditsList");
    // The 100 units kept free below the list hold the web button, which is 72 high and raised 8.
    list_->Stretch(0, 0, 0, 100);
    body_ = &ScrollingText::Add(*list_, "CreditsText", 25);
    webButton_ = &UiTheme::SubButton(Content(), "CreditsWebButton", "Webページ", {300, 72});
    webButton_->Place({0.5f, 1}, {0, -8}, {300, 72});
    webButton_->SetOnClick([] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        WebPages::OpenCredits();
    });
}

void CreditsPopupController::SetUp() {
    SetTitle("クレジット");
    ScrollingText::Show(*body_, Credits::Text(), 660 - 72);  // the window less the content insets
}

}  // namespace Velmora

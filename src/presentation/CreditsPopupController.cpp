/*
 * Shows the credits text in a scroll list above a button that opens a web page. The constructor
 * builds the nodes with an empty text; SetUp fills it in and sizes it by a layout pass, so it must
 * run before the pop-up has anything to show.
 */
#include "presentation/CreditsPopupController.h"

#include "platform/Runtime.h"
#include "presentation/Credits.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"
#include "services/ConfigFile.h"
#include "services/WebPages.h"

namespace Velmora {

CreditsPopupController::CreditsPopupController(std::string name) : PopupControllerBase(std::move(name), {660, 1000}) {
    list_ = &Content().Add<UI::ScrollList>("CreditsList");
    list_->Stretch(0, 0, 0, 100);
    UI::TextStyle style;
    style.size = 25;
    style.color = UiTheme::kInk;
    style.hAlign = UI::HAlign::Left;
    style.vAlign = UI::VAlign::Top;
    style.lineSpacing = 1.15f;
    body_ = &list_->Content().Add<UI::Text>("CreditsText", "", style);
    webButton_ = &UiTheme::SubButton(Content(), "CreditsWebButton", "Webページ", {300, 72});
    webButton_->Place({0.5f, 1}, {0, -8}, {300, 72});
    webButton_->SetOnClick([] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        // The address is loaded from the configuration on each tap, not kept from construction.
        Runtime::Current().Platform().OpenUrl(WebPages::Load(ConfigFile::DefaultPath()).creditsUrl);
    });
}

void CreditsPopupController::SetUp() {
    SetTitle("クレジット");
    body_->SetText(Credits::Text());
    // The text's height decides how far the list scrolls.
    const float width = 660 - 72;  // the window less the content insets
    // A provisional height that matches the layout bounds below; the measured one replaces it.
    body_->SetSize({0, 4000});
    const auto& layout = UI::TextLayout::Layout(body_->RichText(), body_->Style(), {width, 4000},
                                                Runtime::Current().Platform().Renderer().Fonts());
    // The measured height plus 8 units of room at the end.
    body_->SetSize({0, layout.height + 8});
}

}  // namespace Velmora

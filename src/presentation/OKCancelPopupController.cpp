/*
 * Puts an OK button beside the inherited close button, which serves as cancel. SetUp stores the
 * caller's action, and the button's handler runs it on a click.
 */
#include "presentation/OKCancelPopupController.h"

#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"

namespace Velmora {

OKCancelPopupController::OKCancelPopupController(std::string name) : PopupControllerBase(std::move(name), {620, 470}) {
    message_ = &UiTheme::Label(Content(), "Message", "", 30, UiTheme::kInk);
    message_->Stretch();
    CloseButton().SetLabel("キャンセル");
    // Two buttons 240 wide, centred at -140 and 140, leave a gap of 40 in the middle.
    CloseButton().Place({0.5f, 1}, {-140, -32}, {240, 84});
    okButton_ = &UiTheme::MainButton(Window(), "OKButton", "OK", {240, 84});
    okButton_->Place({0.5f, 1}, {140, -32}, {240, 84});
    okButton_->SetOnClick([this] {
        // The action runs before Hide(), so this pop-up is still open during it. An empty action
        // is skipped.
        if (onOK_) onOK_();
        // With hideAutomatically false the pop-up stays open after OK, and the caller has to hide
        // it.
        if (hideAutomatically_) Hide();
        SoundEffectManager::Instance().PlayOkButtonSound();
    });
}

void OKCancelPopupController::SetUp(std::string title, std::string message, std::function<void()> onOKButtonClicked,
                                    bool hideAutomatically) {
    SetTitle(std::move(title));
    message_->SetText(std::move(message));
    onOK_ = std::move(onOKButtonClicked);
    hideAutomatically_ = hideAutomatically;
}

void OKCancelPopupController::SetUp(std::string title, std::string message, std::string okString,
                                    std::string cancelString, std::function<void()> onOKButtonClicked,
                                    bool hideAutomatically) {
    okButton_->SetLabel(std::move(okString));
    CloseButton().SetLabel(std::move(cancelString));
    SetUp(std::move(title), std::move(message), std::move(onOKButtonClicked), hideAutomatically);
}

}  // namespace Velmora

/*
 * Reuses the base's close button as its single button, relabelled OK, so a click runs the
 * inherited Hide(). SetUp only fills in the texts.
 */
#include "presentation/OKPopupController.h"

#include "presentation/UiTheme.h"

namespace Velmora {

OKPopupController::OKPopupController(std::string name) : PopupControllerBase(std::move(name), {620, 470}) {
    message_ = &UiTheme::Label(Content(), "Message", "", 30, UiTheme::kInk);
    message_->Stretch();
    CloseButton().SetLabel("OK");
}

void OKPopupController::SetUp(std::string title, std::string message) {
    SetTitle(std::move(title));
    message_->SetText(std::move(message));
}

}  // namespace Velmora

#pragma once
// The restore pop-up of the title screen: the user code and password of a backup, and the button
// that replaces this device's data by it.
#include <functional>
#include <string>

#include "platform/ui/InputField.h"
#include "presentation/PopupControllerBase.h"
#include "services/CloudErrorType.h"

namespace Velmora {

class RestorePopupController : public PopupControllerBase {
public:
    explicit RestorePopupController(std::string name);
    void SetUp(std::function<void()> onRestoreCompleted);

    UI::InputField& UserCodeInputField() { return *userCodeInput_; }
    UI::InputField& PasswordInputField() { return *passwordInput_; }
    UI::Button& RestoreButton() { return *restoreButton_; }
    UI::Button& AboutRestoreButton() { return *aboutButton_; }

private:
    void OnRestoreButtonClicked();
    void OnError(CloudErrorType error);

    UI::InputField* userCodeInput_;
    UI::InputField* passwordInput_;
    UI::Button* restoreButton_;
    UI::Button* aboutButton_;
    std::function<void()> onRestoreCompleted_;
};

}  // namespace Velmora

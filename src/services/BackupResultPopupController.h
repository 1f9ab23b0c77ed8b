#pragma once
// Shown after a successful backup: the user code and password to take to the other device, and (on
// the desktop) a button that copies both to the clipboard.
#include <string>

#include "presentation/PopupControllerBase.h"

namespace Velmora {

class BackupResultPopupController : public PopupControllerBase {
public:
    explicit BackupResultPopupController(std::string name);
    void SetUp();

    UI::Text& UserCodeText() { return *userCodeText_; }
    UI::Text& PasswordText() { return *passwordText_; }
    UI::Button& CopyButton() { return *copyButton_; }

private:
    UI::Text* userCodeText_;
    UI::Text* passwordText_;
    UI::Text* copiedText_;
    UI::Button* copyButton_;
};

}  // namespace Velmora

#pragma once
// The backup pop-up of the settings: the device's user code and password once a backup has been made,
// the time left until the next backup may be made, and the backup button.
#include <string>

#include "platform/FrameRuntime.h"
#include "presentation/PopupControllerBase.h"
#include "services/CloudErrorType.h"

namespace Velmora {

class BackupPopupController : public PopupControllerBase {
public:
    explicit BackupPopupController(std::string name);
    void SetUp();

    UI::Text& UserCodeText() { return *userCodeText_; }
    UI::Text& PasswordText() { return *passwordText_; }
    UI::Text& CoolTimeText() { return *coolTimeText_; }
    UI::Button& BackupButton() { return *backupButton_; }
    UI::Button& AboutBackupButton() { return *aboutButton_; }

private:
    void ShowCodeAndPassword();
    void UpdateCoolTimeText();
    void OnBackupButtonClicked();
    void OnError(CloudErrorType error);

    UI::Text* userCodeText_;
    UI::Text* passwordText_;
    UI::Text* coolTimeText_;
    UI::Button* backupButton_;
    UI::Button* aboutButton_;
    FrameThrottle coolTimeThrottle_{5};
};

}  // namespace Velmora

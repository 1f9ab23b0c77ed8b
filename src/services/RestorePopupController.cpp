/*
 * Collects a user code and a password and hands them to CloudRestoreProcedure while the loading
 * overlay is up. The constructor builds the controls, and SetUp connects the buttons and stores
 * the completion callback, so the buttons do nothing until SetUp has run. A run ends either in
 * that callback or in OnError, and both take the loading overlay down.
 */
#include "services/RestorePopupController.h"

#include "core/Define.h"
#include "presentation/LoadingUIManager.h"
#include "presentation/PopupManager.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"
#include "services/CloudBackupManager.h"
#include "services/CloudProcedures.h"
#include "services/WebPages.h"

namespace Velmora {
namespace {

// Adds one captioned input row to the parent and returns its field, which the node tree keeps. The
// caption takes the top 40 units and the field runs from 46 to 118, inside the row's height of
// 120.
UI::InputField& InputRow(UI::Node& parent, const char* name, const char* fieldName, const char* caption,
                         const char* placeholder, int maxLength, float top) {
    auto& row = parent.Add<UI::Node>(name);
    row.Place({0.5f, 0}, {0, top}, {540, 120});
    UiTheme::Label(row, "Caption", caption, 26, UiTheme::kInk, UI::HAlign::Left, true).Place({0, 0}, {0, 0}, {540, 40});
    auto& field = row.Add<UI::InputField>(fieldName, placeholder);
    field.Place({0, 0}, {0, 46}, {540, 72});
    field.SetCornerRadius(14);
    field.SetMaxLength(maxLength);
    field.SetDigitsOnly();  // codes and passwords are made of digits alone
    return field;
}

}  // namespace

RestorePopupController::RestorePopupController(std::string name) : PopupControllerBase(std::move(name), {660, 880}) {
    UiTheme::Label(Content(), "Message",
                   "バックアップしたデータを読み込みます。\nこの端末のいまのデータは置き換わります。", 25,
                   UiTheme::kInk)
        .Place({0.5f, 0}, {0, 0}, {580, 110});
    using CommonLibrary::Define;
    // The rows are 120 high and start at 120 and 250, so 10 units lie between them; a taller row
    // needs the tops below moved too.
    userCodeInput_ = &InputRow(Content(), "UserCodeRow", "UserCodeInputField", "ユーザーコード", "10桁の数字",
                               Define::BACKUP_USERCODE_LENGTH, 120);
    passwordInput_ = &InputRow(Content(), "PasswordRow", "PasswordInputField", "パスワード", "4桁の数字",
                               Define::BACKUP_PASSWORD_LENGTH, 250);
    restoreButton_ = &UiTheme::MainButton(Content(), "RestoreButton", "リストアする", {400, 88});
    restoreButton_->Place({0.5f, 0}, {0, 400}, {400, 88});
    aboutButton_ = &UiTheme::SubButton(Content(), "AboutRestoreButton", "リストアについて", {400, 72});
    aboutButton_->Place({0.5f, 0}, {0, 508}, {400, 72});
    CloseButton().SetLabel("閉じる");
}

// May be called again: each call replaces the callback and both click handlers. The callback may
// be empty, since it is tested before it is called.
void RestorePopupController::SetUp(std::function<void()> onRestoreCompleted) {
    SetTitle("リストア");
    onRestoreCompleted_ = std::move(onRestoreCompleted);
    restoreButton_->SetOnClick([this] { OnRestoreButtonClicked(); });
    aboutButton_->SetOnClick(
        [] { WebPages::Open(CloudBackupManager::Instance().Settings().aboutUrl, WebPages::kBackupHelpNotOpened); });
}

void RestorePopupController::OnRestoreButtonClicked() {
    // The texts exactly as typed: a code with a space in it is not the code.
    std::string userCode = userCodeInput_->Value();
    std::string password = passwordInput_->Value();
    SoundEffectManager::Instance().PlayOkButtonSound();
    // Only missing input is stopped here. A code shorter than its full length still goes on to the
    // restore procedure.
    if (userCode.empty() || password.empty()) {
        PopupManager::Instance().OKPopupController().SetUp(std::string(CloudMessages::kErrorTitle),
                                                           std::string(CloudMessages::kRequired));
        return;
    }
    // The lambda owns its copies of the two texts because the locals may be gone when it runs. It
    // also holds this, so the pop-up has to outlive the restore.
    LoadingUIManager::Instance().Show([this, userCode = std::move(userCode), password = std::move(password)] {
        CloudRestoreProcedure::Run(
            *this, userCode, password,
            [this] {
                // The overlay goes first, so whatever the callback shows is not left underneath
                // it.
                LoadingUIManager::Instance().Hide();
                if (onRestoreCompleted_) onRestoreCompleted_();
            },
            [this](CloudErrorType error) { OnError(error); });
    });
}

// Neither this pop-up nor its fields are touched, so the player can correct the input and press
// the button again.
void RestorePopupController::OnError(CloudErrorType error) {
    PopupManager::Instance().OKPopupController().SetUp(std::string(CloudMessages::kErrorTitle),
                                                       std::string(CloudMessages::Restore(error)));
    LoadingUIManager::Instance().Hide();
    CloudBackupManager::Instance().Disconnect();
}

}  // namespace Velmora

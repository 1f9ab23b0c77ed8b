/*
 * Builds the fixed layout of the pop-up in the constructor and fills in the values in SetUp, which
 * reads the backup code and password from the player info. They must therefore be stored there
 * before SetUp is called.
 */
#include "services/BackupResultPopupController.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "platform/Runtime.h"
#include "presentation/UiTheme.h"
#include "services/CloudCodeRow.h"

namespace Velmora {

BackupResultPopupController::BackupResultPopupController(std::string name)
    : PopupControllerBase(std::move(name), {660, 720}) {
    UiTheme::Label(Content(), "Message",
                   "バックアップしました。\nデータを引き継ぐときに使うので、\nユーザーコードとパスワードを控えてください。", 25,
                   UiTheme::kInk)
        .Place({0.5f, 0}, {0, 0}, {580, 130});
    // The tops are measured from the upper edge: a row is 76 high, so the first ends at 226 and
    // leaves 14 before the second at 240.
    userCodeText_ = &CloudCodeRow(Content(), "UserCodeRow", "UserCodeText", "ユーザーコード", 150);
    passwordText_ = &CloudCodeRow(Content(), "PasswordRow", "PasswordText", "パスワード", 240);
    copyButton_ = &UiTheme::SubButton(Content(), "CopyButton", "コピーする", {320, 72});
    copyButton_->Place({0.5f, 0}, {0, 340}, {320, 72});
    // Said once the code and password are on the clipboard, so the player knows the tap did something.
    copiedText_ = &UiTheme::Label(Content(), "CopiedText", "", 24, UiTheme::kInk, UI::HAlign::Center, true);
    copiedText_->Place({0.5f, 0}, {0, 420}, {560, 40});
    CloseButton().SetLabel("OK");
}

void BackupResultPopupController::SetUp() {
    SetTitle("バックアップ完了");
    const auto& player = CommonLibrary::GameManager::Instance().PlayerInfo();
    userCodeText_->SetText(player.BackUpUserCode());
    passwordText_->SetText(player.BackUpPassword());
    // Clears the note left by an earlier copy when the pop-up is set up again.
    copiedText_->SetText("");
    // Copies from the labels, so the clipboard holds exactly the code and password on display.
    copyButton_->SetOnClick([this] {
        Runtime::Current().Platform().SetClipboardText(
            fmt::format("ユーザーコード: {}\nパスワード: {}", userCodeText_->PlainText(), passwordText_->PlainText()));
        copiedText_->SetText("ユーザーコードとパスワードをコピーしました");
    });
}

}  // namespace Velmora

/*
 * Shows the player's transfer code and password and starts a backup to the server. The constructor
 * builds the widgets; SetUp fills them and connects them to the player's data and the buttons.
 * While the cool time runs, a watch keeps the backup button disabled and a per-frame callback
 * refreshes the countdown. A click goes through the loading screen to CloudBackupProcedure, which
 * ends in either the result popup or an error popup.
 */
#include "services/BackupPopupController.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "platform/Runtime.h"
#include "presentation/LoadingUIManager.h"
#include "presentation/PopupManager.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"
#include "services/CloudCodeRow.h"
#include "services/CloudBackupManager.h"
#include "services/CloudProcedures.h"
#include "services/WebPages.h"

namespace Velmora {

BackupPopupController::BackupPopupController(std::string name) : PopupControllerBase(std::move(name), {660, 860}) {
    // Restoring is offered only on the title of a game whose tutorial is not over (a new install).
    UiTheme::Label(Content(), "Message",
                   "いまのデータをサーバーに預けます。\n引き継ぐ端末では、チュートリアルを終える前に\n"
                   "タイトル画面の「データ引き継ぎ」で\nユーザーコードとパスワードを入れます。",
                   25, UiTheme::kInk)
        .Place({0.5f, 0}, {0, 0}, {580, 140});
    // The fields keep plain pointers to widgets built in Content(), so they are valid only as long
    // as that content is.
    userCodeText_ = &CloudCodeRow(Content(), "UserCodeRow", "UserCodeText", "ユーザーコード", 150);
    passwordText_ = &CloudCodeRow(Content(), "PasswordRow", "PasswordText", "パスワード", 240);
    coolTimeText_ = &UiTheme::Label(Content(), "CoolTimeText", "", 28, UiTheme::kDanger, UI::HAlign::Center, true);
    coolTimeText_->Place({0.5f, 0}, {0, 336}, {520, 44});
    coolTimeText_->SetVisible(false);
    backupButton_ = &UiTheme::MainButton(Content(), "BackupButton", "バックアップする", {400, 88});
    backupButton_->Place({0.5f, 0}, {0, 392}, {400, 88});
    aboutButton_ = &UiTheme::SubButton(Content(), "AboutBackupButton", "バックアップについて", {400, 72});
    aboutButton_->Place({0.5f, 0}, {0, 500}, {400, 72});
    CloseButton().SetLabel("閉じる");
}

void BackupPopupController::SetUp() {
    SetTitle("バックアップ");
    auto& frames = Runtime::Current().Frames();
    // Button and countdown follow the same condition, so the button cannot be pressed while the
    // label is visible. The text is set here too, because the throttled update below may come some
    // frames later and would leave the label empty or out of date until then.
    frames.Watch<bool>(
        *this, [] { return CommonLibrary::GameManager::Instance().PlayerInfo().IsWithInNextBackUpTime(); },
        [this](const bool& coolingDown) {
            backupButton_->SetInteractable(!coolingDown);
            coolTimeText_->SetVisible(coolingDown);
            if (coolingDown) UpdateCoolTimeText();
        });
    frames.EveryFrame(*this, [this] {
        if (!CommonLibrary::GameManager::Instance().PlayerInfo().IsWithInNextBackUpTime()) return;
        // The throttle goes by the frame count, so the label is not formatted again on every frame
        // of the cool time.
        if (coolTimeThrottle_.Pass(Runtime::Current().Frames().FrameCount())) UpdateCoolTimeText();
    });
    ShowCodeAndPassword();
    aboutButton_->SetOnClick(
        [] { WebPages::Open(CloudBackupManager::Instance().Settings().aboutUrl, WebPages::kBackupHelpNotOpened); });
    backupButton_->SetOnClick([this] { OnBackupButtonClicked(); });
}

void BackupPopupController::ShowCodeAndPassword() {
    const auto& player = CommonLibrary::GameManager::Instance().PlayerInfo();
    // Before a code has been fixed, both rows show the same "not issued" text. The rows are filled
    // once per SetUp and do not follow later changes.
    if (player.IsBackUpUserCodeAndPasswordFixed()) {
        userCodeText_->SetText(player.BackUpUserCode());
        passwordText_->SetText(player.BackUpPassword());
    } else {
        userCodeText_->SetText("未発行");
        passwordText_->SetText("未発行");
    }
}

void BackupPopupController::UpdateCoolTimeText() {
    const auto& player = CommonLibrary::GameManager::Instance().PlayerInfo();
    // Clamped at zero, as the deadline may pass between the cool time check and this line, and a
    // negative rest would print minus signs.
    const int64_t left = std::max<int64_t>(0, (player.NextBackUpValidDateTime() - Runtime::Current().Now()).Ticks());
    // Whole seconds, rounded down: 3,725.9 seconds left become 3,725 and are shown as 01:02:05.
    const int64_t seconds = left / TimeSpan::kTicksPerSecond;
    // The hours of the time left within its day, as the clock of a day shows them.
    coolTimeText_->SetText(fmt::format("あと{0:02}:{1:02}:{2:02}", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60));
}

void BackupPopupController::OnBackupButtonClicked() {
    SoundEffectManager::Instance().PlayOkButtonSound();
    // The backup starts from the loading screen's callback, and both outcomes have to hide that
    // screen again, or it would stay over the game.
    LoadingUIManager::Instance().Show([this] {
        CloudBackupProcedure::Run(
            *this,
            [this] {
                LoadingUIManager::Instance().Hide();
                // This popup hides itself only on success. After an error it stays open beneath
                // the message, so the player can try again.
                PopupManager::Instance().BackupResultPopupController().SetUp();
                Hide();
            },
            [this](CloudErrorType error) { OnError(error); });
    });
}

void BackupPopupController::OnError(CloudErrorType error) {
    PopupManager::Instance().OKPopupController().SetUp(std::string(CloudMessages::kErrorTitle),
                                                       std::string(CloudMessages::Backup(error)));
    LoadingUIManager::Instance().Hide();
    // A failed run also ends the connection to the backup service; the success path above makes no
    // such call here.
    CloudBackupManager::Instance().Disconnect();
}

}  // namespace Velmora

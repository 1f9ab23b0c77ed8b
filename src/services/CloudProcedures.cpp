/*
 * Runs a whole backup or restore as a chain of CloudBackupManager calls, each step started from
 * the callback of the one before. A backup connects, then replaces the device's record or creates
 * a new one, and stores the result in the player info. A restore connects, fetches the record,
 * applies it to the game and only then stamps it as restored. Both hold a weak token of the owner
 * and report to it only while it exists. The CloudMessages functions give the text for the errors
 * that come out.
 */
#include "services/CloudProcedures.h"

#include "core/GameManager.h"
#include "core/SaveData.h"
#include "meta/AchievementManager.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "services/CloudBackupManager.h"

namespace Velmora {

// Errors without a case of their own, such as SelectDataFailed or RestoreInvalid, get the general
// text.
std::string_view CloudMessages::Backup(CloudErrorType error) {
    switch (error) {
        case CloudErrorType::Cancelled:
            return "キャンセルしました";
        case CloudErrorType::CannotConnect:
            return "サーバーに接続できませんでした";
        case CloudErrorType::InsertDataFailed:
            return "バックアップに失敗しました";
        case CloudErrorType::UserCodeGenerationLimitOver:
            return "バックアップに失敗しました。\n時間をおいて再度お試しください";
        case CloudErrorType::TooManyAttempts:
            return kTooManyAttempts;
        default:
            return "エラーが発生しました";
    }
}

// InsertDataFailed is the general failure of a restore as well, hence its own wording here. A
// malformed code (DataNotFound) and a refused one (PasswordIncorrect) share one text, so the
// player is not told which of the two entries was wrong.
std::string_view CloudMessages::Restore(CloudErrorType error) {
    switch (error) {
        case CloudErrorType::Cancelled:
            return "キャンセルしました";
        case CloudErrorType::CannotConnect:
            return "サーバーに接続できませんでした";
        case CloudErrorType::InsertDataFailed:
            return "リストアに失敗しました";
        case CloudErrorType::DataNotFound:
        case CloudErrorType::PasswordIncorrect:
            return "ユーザーコードもしくはパスワードが違います";
        case CloudErrorType::RestoreInvalid:
            return "同じデータで24時間以内にリストアできません";
        case CloudErrorType::TooManyAttempts:
            return kTooManyAttempts;
        default:
            return "エラーが発生しました";
    }
}

namespace {

// The state of one backup attempt, shared by its steps.
struct BackupAttempt {
    // Expires with the owner given to Run. The callbacks may refer to that owner, so they are
    // called only after Gone has been tested.
    std::weak_ptr<const void> alive;
    std::function<void()> onSucceeded;
    CloudBackupProcedure::OnFailed onFailed;

    bool Gone() const { return alive.expired(); }
    // Disconnects even when the owner is gone, because the connection belongs to the shared
    // manager and not to the owner.
    void Fail(CloudErrorType error) {
        CloudBackupManager::Instance().Disconnect();
        if (!Gone()) onFailed(error);
    }
};

// The server already holds the backup at this point, so the player info is updated and saved even
// when the owner is gone; only the report to it is skipped.
void Succeed(const std::shared_ptr<BackupAttempt>& attempt) {
    auto& game = CommonLibrary::GameManager::Instance();
    auto& player = game.PlayerInfo();
    // Comes before SaveData, so that the updated backup info is part of that save.
    player.UpdateBackUpInfo();
    CloudBackupManager::Instance().Disconnect();
    // The code and password the player is about to be shown must survive a crash before the next
    // regular save.
    game.SaveData();
    CommonLibrary::AchievementManager::Instance().CheckBackUp(player.BackUpCount());
    if (!attempt->Gone()) attempt->onSucceeded();
}

void CreateBackUp(const std::shared_ptr<BackupAttempt>& attempt) {
    CloudBackupManager::Instance().CreateSaveData(
        CommonLibrary::GameManager::Instance().CreateBackupSaveData(),
        [attempt](std::string userCode, std::string password) {
            auto& player = CommonLibrary::GameManager::Instance().PlayerInfo();
            // Both values must be in the player info before Succeed runs, since its SaveData call
            // is what keeps them on the device.
            player.SetBackUpUserCode(std::move(userCode));
            player.SetBackUpPassword(std::move(password));
            Succeed(attempt);
        },
        [attempt](CloudErrorType error) { attempt->Fail(error); });
}

void ReplaceBackUp(const std::shared_ptr<BackupAttempt>& attempt) {
    CloudBackupManager::Instance().InsertOrUpdateSaveData(
        CommonLibrary::GameManager::Instance().CreateBackupSaveData(), [attempt] { Succeed(attempt); },
        [attempt](CloudErrorType error) {
            if (attempt->Gone()) return;
            // The record of this device's code is no longer there (or no longer its password): the
            // save becomes a new backup, under the code the result pop-up then shows.
            if (error == CloudErrorType::PasswordIncorrect) {
                Log::Get("services").warn("the backup of this device is gone from the server; making a new one");
                // The connection is still up because Fail has not run. Disconnecting first would
                // make CreateSaveData end in InsertDataFailed.
                CreateBackUp(attempt);
                return;
            }
            attempt->Fail(error);
        });
}

}  // namespace

void CloudBackupProcedure::Run(const Owner& owner, std::function<void()> onSucceeded, OnFailed onFailed) {
    // Shared by the callbacks of the steps, so the attempt lives on after Run returns, until the
    // last callback holding it is released.
    auto attempt = std::make_shared<BackupAttempt>();
    attempt->alive = owner.Token();
    attempt->onSucceeded = std::move(onSucceeded);
    attempt->onFailed = std::move(onFailed);
    CloudBackupManager::Instance().Connect(
        [attempt] {
            // The owner may have gone during the ping. No save data has been sent yet, so the
            // attempt can simply end.
            if (attempt->Gone()) {
                CloudBackupManager::Instance().Disconnect();
                return;
            }
            // A device that already has its code and password overwrites its own record; otherwise
            // the server has to issue a new pair.
            if (CommonLibrary::GameManager::Instance().PlayerInfo().IsBackUpUserCodeAndPasswordFixed()) {
                ReplaceBackUp(attempt);
            } else {
                CreateBackUp(attempt);
            }
        },
        [attempt](CloudErrorType error) { attempt->Fail(error); });
}

void CloudRestoreProcedure::Run(const Owner& owner, std::string userCode, std::string password,
                                std::function<void()> onSucceeded, OnFailed onFailed) {
    std::weak_ptr<const void> alive = owner.Token();
    // The token is tested only here and in succeed. A restore under way therefore runs to its end
    // after the owner has gone, and just the report is dropped. Both lambdas are copied into the
    // nested callbacks, which outlive Run.
    auto fail = [alive, onFailed](CloudErrorType error) {
        CloudBackupManager::Instance().Disconnect();
        if (!alive.expired()) onFailed(error);
    };
    auto succeed = [alive, onSucceeded] {
        CloudBackupManager::Instance().Disconnect();
        if (!alive.expired()) onSucceeded();
    };
    CloudBackupManager::Instance().Connect(
        [userCode = std::move(userCode), password = std::move(password), succeed, fail] {
            CloudBackupManager::Instance().SelectSaveDataByUserCode(
                userCode, password,
                [userCode, password, succeed, fail](SaveData saveData) {
                    // If the game rejects the save, no stamp is sent, so this attempt does not
                    // start the record's 24-hour wait. The player sees the restore failure text of
                    // InsertDataFailed.
                    const auto applied = CommonLibrary::GameManager::Instance().ApplyRestoreSaveData(saveData);
                    if (!applied) {
                        Log::Get("services").warn("backup {} not restored: {}", saveData.UserCode(), applied.error());
                        fail(CloudErrorType::InsertDataFailed);
                        return;
                    }
                    // The device has the save: now it counts as restored. A stamp that does not reach
                    // the server leaves the save restored all the same.
                    CloudBackupManager::Instance().StampRestore(userCode, password, succeed,
                                                                [userCode, succeed](CloudErrorType error) {
                                                                    Log::Get("services").warn(
                                                                        "restore of {} not stamped (error {})",
                                                                        userCode, static_cast<int>(error));
                                                                    succeed();
                                                                });
                },
                fail);
        },
        fail);
}

}  // namespace Velmora

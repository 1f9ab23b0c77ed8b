#include "services/CloudProcedures.h"

#include "core/GameManager.h"
#include "core/SaveData.h"
#include "meta/AchievementManager.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "services/CloudBackupManager.h"

namespace Velmora {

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
        default:
            return "エラーが発生しました";
    }
}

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
        default:
            return "エラーが発生しました";
    }
}

namespace {

// The state of one backup attempt, shared by its steps.
struct BackupAttempt {
    std::weak_ptr<const void> alive;
    int* retryCounter;
    std::function<void()> onSucceeded;
    CloudBackupProcedure::OnFailed onFailed;
    Owner waits;

    bool Gone() const { return alive.expired(); }
    void Fail(CloudErrorType error) {
        CloudBackupManager::Instance().Disconnect();
        if (!Gone()) onFailed(error);
    }
};

void DoBackUp(const std::shared_ptr<BackupAttempt>& attempt) {
    auto& game = CommonLibrary::GameManager::Instance();
    CloudBackupManager::Instance().InsertOrUpdateSaveData(
        game.CreateBackupSaveData(),
        [attempt] {
            auto& player = CommonLibrary::GameManager::Instance().PlayerInfo();
            player.UpdateBackUpInfo();
            CloudBackupManager::Instance().Disconnect();
            // The code and password the player was just shown must survive a crash before the next
            // regular save.
            CommonLibrary::GameManager::Instance().SaveData();
            CommonLibrary::AchievementManager::Instance().CheckBackUp(player.BackUpCount());
            if (!attempt->Gone()) attempt->onSucceeded();
        },
        [attempt](CloudErrorType error) { attempt->Fail(error); });
}

void GenerateUserCodeAndPassword(const std::shared_ptr<BackupAttempt>& attempt) {
    if (attempt->Gone()) return;
    if (*attempt->retryCounter >= CloudBackupProcedure::MaxUserCodeRetry) {
        attempt->Fail(CloudErrorType::UserCodeGenerationLimitOver);
        if (!attempt->Gone()) *attempt->retryCounter = 0;
        return;
    }
    auto& player = CommonLibrary::GameManager::Instance().PlayerInfo();
    player.GenerateBackUpUserCodeAndPassword();
    CloudBackupManager::Instance().IsUserCodeAlreadyExists(
        player.BackUpUserCode(),
        [attempt](bool exists) {
            if (attempt->Gone()) return;
            if (!exists) {
                DoBackUp(attempt);
                return;
            }
            ++*attempt->retryCounter;
            auto frames = std::make_shared<int>(CloudBackupProcedure::kRetryWaitFrames);
            Runtime::Current().Frames().EveryFrameWhile(attempt->waits, [attempt, frames] {
                if (--*frames > 0) return true;
                GenerateUserCodeAndPassword(attempt);
                return false;
            });
        },
        [attempt](CloudErrorType error) { attempt->Fail(error); });
}

}  // namespace

void CloudBackupProcedure::Run(const Owner& owner, int* retryCounter, std::function<void()> onSucceeded,
                               OnFailed onFailed) {
    auto attempt = std::make_shared<BackupAttempt>();
    attempt->alive = owner.Token();
    attempt->retryCounter = retryCounter;
    attempt->onSucceeded = std::move(onSucceeded);
    attempt->onFailed = std::move(onFailed);
    CloudBackupManager::Instance().Connect(
        [attempt] {
            if (attempt->Gone()) {
                CloudBackupManager::Instance().Disconnect();
                return;
            }
            if (CommonLibrary::GameManager::Instance().PlayerInfo().IsBackUpUserCodeAndPasswordFixed()) {
                DoBackUp(attempt);
            } else {
                GenerateUserCodeAndPassword(attempt);
            }
        },
        [attempt](CloudErrorType error) { attempt->Fail(error); });
}

void CloudRestoreProcedure::Run(const Owner& owner, std::string userCode, std::string password,
                                std::function<void()> onSucceeded, OnFailed onFailed) {
    std::weak_ptr<const void> alive = owner.Token();
    auto fail = [alive, onFailed](CloudErrorType error) {
        CloudBackupManager::Instance().Disconnect();
        if (!alive.expired()) onFailed(error);
    };
    CloudBackupManager::Instance().Connect(
        [alive, userCode = std::move(userCode), password = std::move(password), onSucceeded, fail] {
            CloudBackupManager::Instance().SelectSaveDataByUserCode(
                userCode, password,
                [alive, onSucceeded, fail](SaveData saveData) {
                    const auto applied = CommonLibrary::GameManager::Instance().ApplyRestoreSaveData(saveData);
                    if (!applied) {
                        Log::Get("services").warn("backup {} not restored: {}", saveData.UserCode(), applied.error());
                        fail(CloudErrorType::InsertDataFailed);
                        return;
                    }
                    CloudBackupManager::Instance().Disconnect();
                    if (!alive.expired()) onSucceeded();
                },
                fail);
        },
        fail);
}

}  // namespace Velmora

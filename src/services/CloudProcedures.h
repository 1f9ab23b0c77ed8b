#pragma once
// One backup and one restore as the player asks for them, from the settings' backup pop-up, the
// title's restore pop-up or velmora-save: connect, do the work, disconnect, and report exactly one
// outcome on the main thread. The pop-ups add the loading overlay and the messages around them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Owner.h"
#include "services/CloudErrorType.h"

namespace Velmora {

class CloudMessages {
public:
    CloudMessages() = delete;
    static constexpr std::string_view kErrorTitle = "エラー";
    static constexpr std::string_view kRequired = "ユーザーコードとパスワードは必須です";
    static std::string_view Backup(CloudErrorType error);
    static std::string_view Restore(CloudErrorType error);
};

class CloudBackupProcedure {
public:
    static constexpr int MaxUserCodeRetry = 20;
    // Frames between two tries of a new user code.
    static constexpr int kRetryWaitFrames = 15;
    using OnFailed = std::function<void(CloudErrorType)>;

    // Backs the device's save up under its fixed user code, or under a new one found free (at most
    // MaxUserCodeRetry tries, counted in *retryCounter, which goes back to 0 after the limit). On
    // success the player's next backup waits 24 hours, the count rises and the achievements hear of
    // it. Nothing runs any more once `owner` is gone.
    static void Run(const Owner& owner, int* retryCounter, std::function<void()> onSucceeded, OnFailed onFailed);
};

class CloudRestoreProcedure {
public:
    using OnFailed = std::function<void(CloudErrorType)>;

    // Replaces the device's records by the backup of userCode; a backup that does not read changes
    // nothing and fails with InsertDataFailed. Empty texts are the caller's to refuse first.
    static void Run(const Owner& owner, std::string userCode, std::string password, std::function<void()> onSucceeded,
                    OnFailed onFailed);
};

}  // namespace Velmora

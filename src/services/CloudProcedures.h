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
    static constexpr std::string_view kTooManyAttempts = "入力の誤りが続いています。\n時間をおいて再度お試しください";
    static std::string_view Backup(CloudErrorType error);
    static std::string_view Restore(CloudErrorType error);
};

class CloudBackupProcedure {
public:
    using OnFailed = std::function<void(CloudErrorType)>;

    // Backs the device's save up under its fixed user code, or as a new backup whose free code and
    // password the server chooses (also when the fixed code's record is gone from the server). On
    // success the player's next backup waits 24 hours, the count rises and the achievements hear of
    // it. Nothing runs any more once `owner` is gone.
    static void Run(const Owner& owner, std::function<void()> onSucceeded, OnFailed onFailed);
};

class CloudRestoreProcedure {
public:
    using OnFailed = std::function<void(CloudErrorType)>;

    // Replaces the device's records by the backup of userCode and writes them; only once they are on
    // the disk is the backup marked restored on the server. A backup that does not read, or a save
    // that cannot be written, changes nothing and fails with InsertDataFailed. Empty texts are the
    // caller's to refuse first.
    static void Run(const Owner& owner, std::string userCode, std::string password, std::function<void()> onSucceeded,
                    OnFailed onFailed);
};

}  // namespace Velmora

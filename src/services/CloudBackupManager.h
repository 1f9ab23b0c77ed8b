#pragma once
// The cloud client: asks the backup server's own operations (cloud/backups.js) to create, replace and
// restore the backup records under "SaveData"; the server checks the code and password, so the game
// needs no account and never reads a record it has no password for. Every operation ends in exactly
// one of its callbacks, always on the main thread and never inside the call that started it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/SaveData.h"
#include "platform/Owner.h"
#include "services/CloudErrorType.h"
#include "services/CloudSettings.h"

namespace Velmora {

class CloudHttpClient;

class CloudBackupManager {
public:
    using OnCompleted = std::function<void()>;
    using OnError = std::function<void(CloudErrorType)>;

    static constexpr std::string_view SaveDataObjectName = "SaveData";
    static constexpr std::string_view DataVersionColumnName = "DataVersion";
    static constexpr std::string_view PasswordColumnName = "Password";
    static constexpr std::string_view SettingDataColumnName = "SettingData";
    static constexpr std::string_view PlayerDataColumnName = "PlayerData";
    static constexpr std::string_view BattleCharaOwnListColumnName = "BattleCharaOwnList";
    static constexpr std::string_view SupportCharaOwnListColumnName = "SupportCharaOwnList";
    static constexpr std::string_view ItemOwnListColumnName = "ItemOwnList";
    static constexpr std::string_view AchievedDataListColumnName = "AchievedDataList";
    static constexpr std::string_view UnlockedDataListColumnName = "UnlockedDataList";
    static constexpr std::string_view SuppressionDataListColumnName = "SuppressionDataList";
    static constexpr std::string_view BackUpDateTimeColumnName = "BackUpDateTime";
    static constexpr std::string_view RestoreDateTimeColumnName = "RestoreDateTime";

    static CloudBackupManager& Instance();
    CloudBackupManager();
    ~CloudBackupManager();

    // The settings of config.toml, read on first use; tests and tools may put others in place.
    const CloudSettings& Settings() const { return settings_; }
    void SetSettings(CloudSettings settings);

    // The start-up check: the HTTP stack is usable and a database address is set.
    void Initialize(OnCompleted onInitialized);
    void SendBootEvent();
    bool IsInitialized() const { return isInitialized; }

    // Checks that the server answers (its ping).
    void Connect(OnCompleted onCompleted, OnError onError);
    // Ends the connection; requests already sent still end in their callbacks.
    void Disconnect();
    bool IsConnected() const { return connected_; }

    // A first backup: the server writes saveData's record under a free user code and a password it
    // chooses itself, and hands both back (saveData's own code and password are not sent).
    void CreateSaveData(const SaveData& saveData, std::function<void(std::string userCode, std::string password)> onCreated,
                        OnError onError);
    // The guarded read of a restore: the record of userCode, when the password matches and it was not
    // restored in the last 24 hours. A wrong code and a wrong password are the one PasswordIncorrect.
    // The record counts as restored only once StampRestore is sent, after the device has kept it.
    void SelectSaveDataByUserCode(const std::string& userCode, const std::string& password,
                                  std::function<void(SaveData)> onLoadCompleted, OnError onError);
    // Marks the record restored now: the next restore of it waits 24 hours.
    void StampRestore(const std::string& userCode, const std::string& password, OnCompleted onCompleted,
                      OnError onError);
    // Replaces the whole record of saveData's user code, opened with its password.
    void InsertOrUpdateSaveData(const SaveData& saveData, OnCompleted onCompleted, OnError onError);

    // Requests sent and not answered yet (tests wait on this).
    size_t PendingRequests() const;

private:
    CloudHttpClient& Http();
    std::string BaseUrl() const;
    // The address of one of the server's backup operations.
    std::string OperationUrl(std::string_view operation) const;
    // Calls fn on the next frame: errors found before any request still arrive asynchronously.
    void Later(std::function<void()> fn);

    CloudSettings settings_;
    std::unique_ptr<CloudHttpClient> http_;
    bool connected_ = false;
    // Counts connections, so that the answer to an abandoned connect is ignored.
    uint64_t connection_ = 0;
    bool isInitialized = false;
    Owner owner_;
};

}  // namespace Velmora

#pragma once
// The cloud client: signs in to the backup database with the shared account and reads and writes the
// backup records under "SaveData". Every operation ends in exactly one of its callbacks, always on the
// main thread and never inside the call that started it.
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

    // Signs in anew with the shared account.
    void Connect(OnCompleted onCompleted, OnError onError);
    // Forgets the sign-in; requests already sent still end in their callbacks.
    void Disconnect();
    bool IsConnected() const { return !accessToken_.empty(); }

    void IsUserCodeAlreadyExists(const std::string& userCode, std::function<void(bool)> onLoadCompleted,
                                 OnError onError);
    // The guarded read of a restore: the record of userCode, when the password matches and it was not
    // restored in the last 24 hours; its restore time is stamped before it is handed over.
    void SelectSaveDataByUserCode(const std::string& userCode, const std::string& password,
                                  std::function<void(SaveData)> onLoadCompleted, OnError onError);
    // Replaces the whole record of saveData's user code.
    void InsertOrUpdateSaveData(const SaveData& saveData, OnCompleted onCompleted, OnError onError);

    // Requests sent and not answered yet (tests wait on this).
    size_t PendingRequests() const;

private:
    CloudHttpClient& Http();
    std::string DataUrl(std::string_view path) const;
    // Calls fn on the next frame: errors found before any request still arrive asynchronously.
    void Later(std::function<void()> fn);

    CloudSettings settings_;
    std::unique_ptr<CloudHttpClient> http_;
    // The sign-in of the current connection; empty when disconnected.
    std::string accessToken_;
    // Counts connections, so that the answer to an abandoned sign-in is ignored.
    uint64_t connection_ = 0;
    bool isInitialized = false;
    Owner owner_;
};

}  // namespace Velmora

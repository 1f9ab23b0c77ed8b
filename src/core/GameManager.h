#pragma once
// The owner of the player's whole state: the eight records, loaded from the save store at start, kept
// in memory for the run and written back by SaveData (at most once per SAVE_VALID_DURATION seconds).
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/AchievedInfo.h"
#include "core/BattleCharaOwnData.h"
#include "core/ItemOwnData.h"
#include "core/PlayerInfo.h"
#include "core/PlayerPrefs.h"
#include "core/SettingInfo.h"
#include "core/SupportCharaOwnData.h"
#include "core/SuppressionInfo.h"
#include "core/UnlockedData.h"
#include "platform/DateTime.h"
#include "platform/FrameRuntime.h"
#include "platform/Owner.h"
#include "platform/Result.h"

namespace Velmora {
class SaveData;
}

namespace CommonLibrary {

class GameManager {
public:
    using InitializedCallback = std::function<void()>;
    using InitializedHandle = uint64_t;

    GameManager();
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Created on first use; runs Initialize.
    static GameManager& Instance();
    void OnSingletonCreated() { Initialize(); }

    // Screens register their start routine here; all registered ones run on the next frame, in
    // registration order, once the data are loaded.
    InitializedHandle AddInitializedEvent(InitializedCallback callback);
    void RemoveInitializedEvent(InitializedHandle handle);

    void LoadData();
    void SaveData();
    // Writes at once, inside the window too: going to the background must reach the file, because
    // the game may never come back to write it later.
    void SaveDataImmediately();
    bool IsDataLoaded() const { return isDataLoaded; }
    // The eight stored entries (key, JSON text) in save order.
    std::vector<std::pair<std::string, std::string>> SaveEntries() const;
    // The keys every whole save holds. A file without one of them is not read as a save in full (and
    // is kept aside); keys added to the save later must be optional, or older saves would not read.
    static const std::vector<std::string_view>& RequiredSaveKeys();
    // Why the last save could not be written (the records stay in memory and the next save tries
    // again); empty when it was written.
    const std::string& SaveError() const { return saveError; }
    // How many saves failed in this run, and why the latest of them did (kept after later successes).
    int FailedSaveCount() const { return failedSaveCount; }
    const std::string& LastSaveFailure() const { return lastSaveFailure; }

    // The platform's pause notice: true when the game goes to the background, false when it returns.
    void OnApplicationPause(bool pauseStatus);

    bool IsResumed() const { return isResumed; }
    void SetIsResumed(bool value) { isResumed = value; }
    bool IsLoginBonusProcessRequired() const { return isLoginBonusProcessRequired; }
    void SetIsLoginBonusProcessRequired(bool value) { isLoginBonusProcessRequired = value; }
    int ResumeBonusMinutes() const { return resumeBonusMinutes; }
    void SetResumeBonusMinutes(int minutes) { resumeBonusMinutes = minutes; }
    bool IsMemoryClearRequired() const { return isMemoryClearRequired; }
    void SetIsMemoryClearRequired(bool value) { isMemoryClearRequired = value; }

    ::CommonLibrary::SettingInfo& SettingInfo() { return settingInfo; }
    ::CommonLibrary::PlayerInfo& PlayerInfo() { return playerInfo; }
    // New lists of the live records, ordered by id.
    std::vector<BattleCharaOwnData*> BattleCharaOwnList();
    // Evolved ones left out.
    std::vector<SupportCharaOwnData*> SupportCharaOwnList();
    std::vector<int> AchievedAchievementIdList() const;
    std::vector<int> UnLockedBgmIdList() const;
    // The stored lists in their own order (obtained / first touched).
    const std::deque<BattleCharaOwnData>& StoredBattleCharaOwnList() const { return battleCharaOwnList; }
    const std::deque<SupportCharaOwnData>& StoredSupportCharaOwnList() const { return supportCharaOwnList; }
    const std::deque<ItemOwnData>& ItemOwnList() const { return itemOwnList; }
    const std::deque<AchievedInfo>& AchievedInfoList() const { return achievedInfoList; }
    // Changes whenever the reached achievements are replaced as a whole (a load, a restore), and is
    // never the same for two managers: between two changes the list only grows at its end and its
    // entries only become obtained.
    uint64_t AchievedListGeneration() const { return achievedListGeneration; }
    const std::deque<UnlockedData>& UnlockedDataList() const { return unlockedDataList; }
    const std::deque<SuppressionInfo>& SuppressionInfoList() const { return suppressionInfoList; }

    BattleCharaOwnData* GetBattleCharaOwnDataById(int id);
    BattleCharaOwnData* GetBattleCharaOwnDataByExpeditionPlaceId(int placeId);
    SupportCharaOwnData* GetSupportCharaOwnDataById(int id);
    bool HasSupportChara(int id) const;
    bool HasChara(CharaType charaType, int charaId) const;
    // Whether a summoning-pool entry is barred: an evolved support character is never drawn again.
    bool IsInvalidForGacha(CharaType charaType, int charaId) const;

    // Appends an empty stack when there is none yet.
    ItemOwnData& GetItemOwnDataById(int id);
    // Ids 1, 2 and 3 are gold, pooled experience and crystals.
    void AddItemOwnData(int id, int quantity);
    void DecreaseItemQuantity(int id, int amount);

    // An owned character gets a limit break instead of a second record.
    void AddBattleCharaOwnData(int id);
    void AddSupportCharaOwnData(int id);
    int GetAttendingBattleCharaIdBySupportCharaId(int supportCharaId) const;
    void DetachSpecificAttendingSupportChara(int supportCharaId);

    AchievedInfo* GetAchievedInfoById(int id);
    void SetAchieved(int achievementId);
    void SetAchievementObtained(int achievementId);
    void SetUnlocked(int id, UnlockDataType unlockDataType);

    // Appends a record that is not cooling down when there is none yet.
    SuppressionInfo& GetSuppressionInfoById(int id);
    void UpdateSuppressionCoolTime(int id, int seconds);
    void IncrementSuppressionBeatCount(int id);

    // The cloud backup of the eight records: their JSON texts as the save file holds them.
    ::Velmora::SaveData CreateBackupSaveData() const;
    // Replaces the eight records by those of a backup (the suppression states only when the backup
    // has them), takes the backup's code and password for the device's own, starts the backup
    // cool-down and writes the save file. Every text is read before anything is replaced, and a save
    // that cannot be written is undone: a backup that does not read or does not reach the disk
    // leaves the device as it was.
    ::Velmora::Result<void> ApplyRestoreSaveData(const ::Velmora::SaveData& saveData);

    // Puts another whole save (a save code's, checked by the caller) in the place of the save file and
    // reads the records from it as a start of the game does. The game's own save, as it stands in
    // memory, is first written beside it as `asideName`. When either write fails nothing else has
    // changed: the records are those of before and the file holds them.
    ::Velmora::Result<void> ReplaceSaveFile(std::string_view saveText, std::string_view asideName);

    // Player summary for the analytics service, in a fixed order.
    std::vector<std::pair<std::string, int>> GetAnalyticsDict() const;

    // The store behind the save file (tools and tests look at it).
    PlayerPrefs& Store() { return store; }

private:
    void Initialize();
    void RunInitializedEvent();
    // The records' entries, and the gift-due mark while a login day's gift waits to be shown.
    void WriteEntriesToStore();
    void UpdateMemoryClear();
    // The record stored under `key`, or nothing when the key is absent or its text cannot be read
    // (which marks the file to be kept aside).
    template <class T>
    std::optional<T> ReadRecord(std::string_view key);
    template <class T>
    std::optional<std::deque<T>> ReadList(std::string_view key);

    ::CommonLibrary::SettingInfo settingInfo;
    ::CommonLibrary::PlayerInfo playerInfo;
    std::deque<BattleCharaOwnData> battleCharaOwnList;
    std::deque<SupportCharaOwnData> supportCharaOwnList;
    std::deque<ItemOwnData> itemOwnList;
    std::deque<AchievedInfo> achievedInfoList;
    uint64_t achievedListGeneration;
    std::deque<UnlockedData> unlockedDataList;
    std::deque<SuppressionInfo> suppressionInfoList;

    bool isDataLoaded = false;
    Velmora::DateTime saveValidDateTime = Velmora::DateTime::MinValue();
    bool isResumed = false;
    bool isMemoryClearRequired = false;
    bool isLoginBonusProcessRequired = false;
    int resumeBonusMinutes = 0;
    std::string saveError;
    std::string lastSaveFailure;
    int failedSaveCount = 0;

    std::vector<std::pair<InitializedHandle, InitializedCallback>> initializedEvent;
    InitializedHandle nextInitializedHandle = 1;

    bool isMemoryClearRunning = false;
    Velmora::FrameThrottle memoryClearThrottle{60};

    PlayerPrefs store;
    Velmora::Owner owner;
};

}  // namespace CommonLibrary

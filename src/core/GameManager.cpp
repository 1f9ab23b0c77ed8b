/*
 * Keeps the settings, the player's progress and the owned lists in memory and moves them to and
 * from the key/value store behind the save file. LoadData reads the entries and fills gaps with
 * starting values; SaveEntries turns the records back into text, which WriteEntriesToStore puts in
 * the store and SaveDataImmediately flushes. A restore or a replaced save file swaps the records
 * wholesale, so a pointer from a getter must not be kept across one. The lookups and changes
 * further down work on memory alone and reach the disk with the next save.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <atomic>
#include <nlohmann/json.hpp>

#include "core/AppLifecycle.h"
#include "core/BattleCharaCheck.h"
#include "core/GameStateMessages.h"
#include "core/RecordList.h"
#include "core/SaveData.h"
#include "core/StatisticsRecorder.h"
#include "master/MasterDataManager.h"
#include "platform/Log.h"
#include "platform/MessageBus.h"
#include "platform/Runtime.h"

namespace CommonLibrary {
namespace {

// Gives a pointer to the record inside the list, or null when the id is absent; with duplicate ids
// the first one stored wins. Appending to the end of a deque leaves such pointers valid, while
// assigning a new list does not.
template <class T>
T* FindById(std::deque<T>& list, int id) {
    for (auto& record : list) {
        if (record.Id() == id) return &record;
    }
    return nullptr;
}

// The list itself keeps its stored order; only the pointers are sorted, and writing through them
// changes the live records. Records with equal ids stay in stored order because the sort is
// stable.
template <class T>
std::vector<T*> SortedById(std::deque<T>& list, bool (*keep)(const T&)) {
    std::vector<T*> sorted;
    sorted.reserve(list.size());
    for (auto& record : list) {
        if (keep(record)) sorted.push_back(&record);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const T* a, const T* b) { return a->Id() < b->Id(); });
    return sorted;
}

}  // namespace

namespace {
// One counter serves the whole process, so a number is not reused by a later GameManager either.
// The first number given is 1. Comparing numbers tells a reader that the achieved list was
// replaced as a whole, which its size alone could not show.
uint64_t NextAchievedListGeneration() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}
}  // namespace

GameManager::GameManager()
    : achievedListGeneration(NextAchievedListGeneration()), store(Velmora::Runtime::Current().Data()) {}

GameManager::~GameManager() = default;

GameManager& GameManager::Instance() { return Velmora::Runtime::Current().Singleton<GameManager>(); }

void GameManager::Initialize() {
    // The frame rate target of 30 per second is the frame runtime's own (FrameRuntime::kFrameRate).
    // The sound and voice managers and the letterbox layout are set up here by their subsystems.
    LoadData();
    // A start counts as a return: the flag makes the login and resume check run in a coming frame,
    // and the check ends by clearing it with SetIsResumed(false).
    isResumed = true;
    auto& frames = Velmora::Runtime::Current().Frames();
    frames.EveryFrame(owner, [this] {
        if (isResumed && isDataLoaded) AppLifecycle::Instance().RunLoginAndResumeCheck();
    });
    AppLifecycle::Instance().WatchPlatform();
    frames.EveryFrame(owner, [this] { UpdateMemoryClear(); });
    // Play time counts the frames the game runs in front, on whatever screen; a frame in the background
    // never runs.
    auto& statistics = StatisticsRecorder::Instance();
    frames.EveryFrame(owner, [&statistics, &frames] {
        statistics.Played(frames.UnscaledDeltaTime(), Velmora::Runtime::Current().Now());
    });
    // The header and the achievements follow the state from here.
    Velmora::MessageBus::Instance().Publish(GameStateStartedMessage{});
    // Initialized callbacks run from a frame, not from inside Initialize, so one registered after
    // start-up is still served.
    frames.EveryFrame(owner, [this] { RunInitializedEvent(); });
}

void GameManager::OnApplicationPause(bool pauseStatus) { AppLifecycle::Instance().OnApplicationPause(pauseStatus); }

// The callback runs once and is then dropped. The handle comes from a counter, so an old handle
// does not match a newer registration.
GameManager::InitializedHandle GameManager::AddInitializedEvent(InitializedCallback callback) {
    const InitializedHandle handle = nextInitializedHandle++;
    initializedEvent.emplace_back(handle, std::move(callback));
    return handle;
}

// Works until the frame's run begins. After that the callback has left the list, the handle
// matches nothing and the call has no effect.
void GameManager::RemoveInitializedEvent(InitializedHandle handle) {
    std::erase_if(initializedEvent, [handle](const auto& entry) { return entry.first == handle; });
}

void GameManager::RunInitializedEvent() {
    if (initializedEvent.empty()) return;
    // Callbacks registered while these run are called on the following frame.
    auto callbacks = std::move(initializedEvent);
    // A moved-from vector is only guaranteed to be valid, not empty, so it is emptied explicitly
    // before callbacks can add to it.
    initializedEvent.clear();
    for (auto& [handle, callback] : callbacks) callback();
}

void GameManager::UpdateMemoryClear() {
    // Checked every frame rather than on the flag's change only, so that a request that falls inside
    // the 60-frame window is served afterwards instead of being lost for the rest of the run.
    if (!isMemoryClearRequired || isMemoryClearRunning) return;
    auto& runtime = Velmora::Runtime::Current();
    if (!memoryClearThrottle.Pass(runtime.Frames().FrameCount())) return;
    // Set before the unload is requested, so that a completion arriving straight away still leaves
    // the flag false.
    isMemoryClearRunning = true;
    // Collecting garbage has no counterpart here: memory goes back when its owner goes away.
    runtime.UnloadUnusedAssets([this] {
        isMemoryClearRunning = false;
        isMemoryClearRequired = false;
    });
}

// Nothing comes back both for an absent entry and for one that does not parse, and the caller then
// uses its fallback. Only the second case marks the store unreadable, with the key and the reason.
template <class T>
std::optional<T> GameManager::ReadRecord(std::string_view key) {
    const auto text = store.GetString(key);
    if (!text) return std::nullopt;
    auto record = T::FromJson(*text);
    if (!record) {
        store.MarkUnreadable(fmt::format("{}: {}", key, record.error()));
        return std::nullopt;
    }
    return std::move(record).value();
}

// The same contract as ReadRecord, for an entry that holds a whole list: one failed parse gives up
// the entire list, not just a record of it.
template <class T>
std::optional<std::deque<T>> GameManager::ReadList(std::string_view key) {
    const auto text = store.GetString(key);
    if (!text) return std::nullopt;
    auto list = RecordList::FromJson<T>(*text);
    if (!list) {
        store.MarkUnreadable(fmt::format("{}: {}", key, list.error()));
        return std::nullopt;
    }
    return std::move(list).value();
}

// Does its work once; ReplaceSaveFile clears isDataLoaded to make it run again over a new file.
// Each entry falls back on its own, so a broken item list does not cost the player the character
// list.
void GameManager::LoadData() {
    if (isDataLoaded) return;
    isDataLoaded = true;

    if (auto settings = ReadRecord<::CommonLibrary::SettingInfo>(Define::PLAYERPREFS_KEY_SETTING)) {
        settingInfo = std::move(*settings);
    } else {
        settingInfo = SettingInfo::Defaults(Define::IsHighSpecGpu());
    }

    if (auto player = ReadRecord<::CommonLibrary::PlayerInfo>(Define::PLAYERPREFS_KEY_PLAYERINFO)) {
        playerInfo = std::move(*player);
    } else {
        playerInfo.Initialize();
    }

    auto battleCharas = ReadList<BattleCharaOwnData>(Define::PLAYERPREFS_KEY_BATTLECHARAOWNLIST);
    // An empty list is treated like a missing one, because a battle needs characters for its two
    // slots. The fallback owns characters 1 and 2.
    if (battleCharas && !battleCharas->empty()) {
        battleCharaOwnList = std::move(*battleCharas);
    } else {
        battleCharaOwnList = {BattleCharaOwnData(1), BattleCharaOwnData(2)};
    }

    // From here on an empty list is a valid state, so a missing entry simply becomes one.
    supportCharaOwnList = ReadList<SupportCharaOwnData>(Define::PLAYERPREFS_KEY_SUPPORTCHARAOWNLIST)
                              .value_or(std::deque<SupportCharaOwnData>());
    itemOwnList = ReadList<ItemOwnData>(Define::PLAYERPREFS_KEY_ITEMOWNLIST).value_or(std::deque<ItemOwnData>());
    achievedInfoList =
        ReadList<AchievedInfo>(Define::PLAYERPREFS_KEY_ACHIEVEDLIST).value_or(std::deque<AchievedInfo>());
    // The list has been replaced, so anything worked out from the former one has to be
    // recognisable as stale.
    achievedListGeneration = NextAchievedListGeneration();
    unlockedDataList =
        ReadList<UnlockedData>(Define::PLAYERPREFS_KEY_UNLOCKEDLIST).value_or(std::deque<UnlockedData>());
    suppressionInfoList =
        ReadList<SuppressionInfo>(Define::PLAYERPREFS_KEY_SUPPRESSIONLIST).value_or(std::deque<SuppressionInfo>());
    // An absent key yields an empty optional, which compares unequal to the text and so reads as
    // not due. Assigning in both cases also stops a flag from the former save surviving a file
    // replacement.
    isLoginBonusProcessRequired = store.GetString(Define::PLAYERPREFS_KEY_LOGINBONUSDUE) == "true";

    // A file cut short (or emptied) reads what it holds, and is kept aside like an unreadable one.
    if (store.FileFound() && !store.IsUnreadable()) {
        std::string missing;
        // Reached only when a file exists and nothing has marked it yet, so a first start is not
        // reported as damaged. A file without the item and achieved lists gives "entries missing:
        // PlayerPrefsKeyItemOwnList, PlayerPrefsKeyAchievedList".
        for (const std::string_view key : RequiredSaveKeys()) {
            if (store.HasKey(key)) continue;
            if (!missing.empty()) missing += ", ";
            missing += key;
        }
        if (!missing.empty()) store.MarkUnreadable(fmt::format("entries missing: {}", missing));
    }
}

// These must be keys that SaveEntries writes in every save; a key listed here but not written
// there would mark each file as incomplete at its next load. The login bonus key stays out because
// its absence is normal.
const std::vector<std::string_view>& GameManager::RequiredSaveKeys() {
    static const std::vector<std::string_view> keys = {
        Define::PLAYERPREFS_KEY_SETTING,
        Define::PLAYERPREFS_KEY_PLAYERINFO,
        Define::PLAYERPREFS_KEY_BATTLECHARAOWNLIST,
        Define::PLAYERPREFS_KEY_SUPPORTCHARAOWNLIST,
        Define::PLAYERPREFS_KEY_ITEMOWNLIST,
        Define::PLAYERPREFS_KEY_ACHIEVEDLIST,
        Define::PLAYERPREFS_KEY_UNLOCKEDLIST,
        Define::PLAYERPREFS_KEY_SUPPRESSIONLIST,
    };
    return keys;
}

// Builds the texts without touching the store, so it serves both an ordinary save and putting the
// old records back after a failed restore. The login bonus flag is not among them;
// WriteEntriesToStore handles it.
std::vector<std::pair<std::string, std::string>> GameManager::SaveEntries() const {
    std::vector<std::pair<std::string, std::string>> entries;
    entries.reserve(8);
    entries.emplace_back(Define::PLAYERPREFS_KEY_SETTING, settingInfo.ToJson());
    if (playerInfo.IsSuppressionSally()) {
        // The members of a suppression fight are borrowed for it: the file keeps the normal pair, so a
        // game that ends in the middle of the fight starts again with its own pair in the slots.
        ::CommonLibrary::PlayerInfo stored = playerInfo;
        // Done on the copy, since the fight in progress still needs the borrowed members in the
        // live record.
        stored.RestoreNormalBattleChara();
        entries.emplace_back(Define::PLAYERPREFS_KEY_PLAYERINFO, stored.ToJson());
    } else {
        entries.emplace_back(Define::PLAYERPREFS_KEY_PLAYERINFO, playerInfo.ToJson());
    }
    entries.emplace_back(Define::PLAYERPREFS_KEY_BATTLECHARAOWNLIST, RecordList::ToJson(battleCharaOwnList));
    entries.emplace_back(Define::PLAYERPREFS_KEY_SUPPORTCHARAOWNLIST, RecordList::ToJson(supportCharaOwnList));
    entries.emplace_back(Define::PLAYERPREFS_KEY_ITEMOWNLIST, RecordList::ToJson(itemOwnList));
    entries.emplace_back(Define::PLAYERPREFS_KEY_ACHIEVEDLIST, RecordList::ToJson(achievedInfoList));
    entries.emplace_back(Define::PLAYERPREFS_KEY_UNLOCKEDLIST, RecordList::ToJson(unlockedDataList));
    entries.emplace_back(Define::PLAYERPREFS_KEY_SUPPRESSIONLIST, RecordList::ToJson(suppressionInfoList));
    return entries;
}

// Fills the store but does not flush it; that is left to the caller.
void GameManager::WriteEntriesToStore() {
    for (auto& [key, text] : SaveEntries()) store.SetString(key, std::move(text));
    if (isLoginBonusProcessRequired) {
        store.SetString(Define::PLAYERPREFS_KEY_LOGINBONUSDUE, "true");
    } else {
        // Removed instead of written as "false": LoadData takes the missing key as not due.
        store.DeleteKey(Define::PLAYERPREFS_KEY_LOGINBONUSDUE);
    }
}

// A call inside the waiting time is dropped, not queued; the change stays in memory for a later
// save. After a save at 12:00:00 the limit is 12:00:02, so a call at 12:00:01 does nothing and one
// at 12:00:02 saves.
void GameManager::SaveData() {
    if (Velmora::Runtime::Current().Now() < saveValidDateTime) return;
    SaveDataImmediately();
}

void GameManager::SaveDataImmediately() {
    const Velmora::DateTime now = Velmora::Runtime::Current().Now();
    // Set before the outcome is known, so a failed save holds back SaveData for the same two
    // seconds. SaveDataImmediately itself never looks at the limit.
    saveValidDateTime = now + Velmora::TimeSpan::FromSeconds(Define::SAVE_VALID_DURATION);
    WriteEntriesToStore();
    // The records stay in memory and the next save tries again; the desktop tells the player, the
    // simulator fails its run.
    if (auto flushed = store.Flush(); !flushed) {
        // saveError describes the latest attempt only and is emptied by the next success, which is
        // how ApplyRestoreSaveData recognises the outcome. lastSaveFailure and failedSaveCount are
        // not reset by a success.
        saveError = flushed.error();
        lastSaveFailure = saveError;
        ++failedSaveCount;
    } else {
        saveError.clear();
        // The statistics follow the save that reached the disk; their own failure is logged and leaves
        // the save as written.
        (void)StatisticsRecorder::Instance().Write();
    }
}

::Velmora::SaveData GameManager::CreateBackupSaveData() const {
    // Takes the records from memory, so the backup includes changes no save has written yet. The
    // pending login bonus flag is not carried along.
    return ::Velmora::SaveData(Define::BACKUP_DATA_VERSION, playerInfo.BackUpUserCode(), playerInfo.BackUpPassword(),
                               settingInfo.ToJson(), playerInfo.ToJson(), RecordList::ToJson(battleCharaOwnList),
                               RecordList::ToJson(supportCharaOwnList), RecordList::ToJson(itemOwnList),
                               RecordList::ToJson(achievedInfoList), RecordList::ToJson(unlockedDataList),
                               RecordList::ToJson(suppressionInfoList));
}

::Velmora::Result<void> GameManager::ApplyRestoreSaveData(const ::Velmora::SaveData& saveData) {
    using ::Velmora::Err;
    // Every part is parsed into a local first, and the member records are not touched until all
    // parts and the character check have passed. A refusal up to that point leaves the running
    // game exactly as it was. The prefix tells which part was refused.
    auto named = [](std::string_view what, const std::string& why) { return fmt::format("{}: {}", what, why); };
    auto settings = ::CommonLibrary::SettingInfo::FromJson(saveData.SettingData());
    if (!settings) return Err{named("SettingData", settings.error())};
    auto player = ::CommonLibrary::PlayerInfo::FromJson(saveData.PlayerData());
    if (!player) return Err{named("PlayerData", player.error())};
    auto battleCharas = RecordList::FromJson<BattleCharaOwnData>(saveData.BattleCharaOwnList());
    if (!battleCharas) return Err{named("BattleCharaOwnList", battleCharas.error())};
    auto supportCharas = RecordList::FromJson<SupportCharaOwnData>(saveData.SupportCharaOwnList());
    if (!supportCharas) return Err{named("SupportCharaOwnList", supportCharas.error())};
    auto items = RecordList::FromJson<ItemOwnData>(saveData.ItemOwnList());
    if (!items) return Err{named("ItemOwnList", items.error())};
    auto achieved = RecordList::FromJson<AchievedInfo>(saveData.AchievedDataList());
    if (!achieved) return Err{named("AchievedDataList", achieved.error())};
    auto unlocked = RecordList::FromJson<UnlockedData>(saveData.UnlockedDataList());
    if (!unlocked) return Err{named("UnlockedDataList", unlocked.error())};
    std::optional<std::deque<SuppressionInfo>> suppressions;
    // An empty text means the backup brings no suppression list. The optional then stays empty,
    // and the device keeps its own list instead of losing it or refusing the restore.
    if (!saveData.SuppressionDataList().empty()) {
        auto list = RecordList::FromJson<SuppressionInfo>(saveData.SuppressionDataList());
        if (!list) return Err{named("SuppressionDataList", list.error())};
        suppressions = std::move(list).value();
    }
    // The battle needs its two characters, and ones this game has: a backup without them would never
    // fight.
    if (auto fights = CheckBattleCharas(*player, *battleCharas); !fights) return fights;

    // What the device had, put back should the disk not take the restored save.
    auto previousSettings = settingInfo;
    auto previousPlayer = playerInfo;
    auto previousBattleCharas = battleCharaOwnList;
    auto previousSupportCharas = supportCharaOwnList;
    auto previousItems = itemOwnList;
    auto previousAchieved = achievedInfoList;
    auto previousUnlocked = unlockedDataList;
    auto previousSuppressions = suppressionInfoList;
    // SaveDataImmediately overwrites saveError either way, so the earlier text is kept to be put
    // back after a failure.
    const std::string previousSaveError = saveError;

    settingInfo = std::move(settings).value();
    playerInfo = std::move(player).value();
    battleCharaOwnList = std::move(battleCharas).value();
    supportCharaOwnList = std::move(supportCharas).value();
    itemOwnList = std::move(items).value();
    achievedInfoList = std::move(achieved).value();
    // The restored achievements replace the list as a whole, as a load does.
    achievedListGeneration = NextAchievedListGeneration();
    unlockedDataList = std::move(unlocked).value();
    if (suppressions) suppressionInfoList = std::move(*suppressions);
    // The backup is this device's from now on, opened with what the player typed (the server keeps
    // no password in the record's texts).
    playerInfo.SetBackUpUserCode(saveData.UserCode());
    playerInfo.SetBackUpPassword(saveData.Password());
    playerInfo.UpdateBackUpInfo();
    SaveDataImmediately();
    // Relies on SaveDataImmediately having just run: it empties saveError on success and fills it
    // when the flush fails.
    if (!saveError.empty()) {
        // A restore the disk did not take is no restore: the game goes on with what it had, and the
        // restore's own failure tells the player.
        const std::string why = saveError;
        settingInfo = std::move(previousSettings);
        playerInfo = std::move(previousPlayer);
        battleCharaOwnList = std::move(previousBattleCharas);
        supportCharaOwnList = std::move(previousSupportCharas);
        itemOwnList = std::move(previousItems);
        achievedInfoList = std::move(previousAchieved);
        // A fresh number, not the one from before the restore, so each replacement of the list
        // counts, including this one back.
        achievedListGeneration = NextAchievedListGeneration();
        unlockedDataList = std::move(previousUnlocked);
        suppressionInfoList = std::move(previousSuppressions);
        // The store still holds the restored texts after the failed flush. Without this, a later
        // flush from elsewhere could write the very save that was reported as refused.
        for (auto& [key, text] : SaveEntries()) store.SetString(key, std::move(text));
        // Only the current error goes back to its earlier text; lastSaveFailure and
        // failedSaveCount still record the failed attempt.
        saveError = previousSaveError;
        return Err{fmt::format("the restored save could not be written: {}", why)};
    }
    return {};
}

::Velmora::Result<void> GameManager::ReplaceSaveFile(std::string_view saveText, std::string_view asideName) {
    const auto& data = Velmora::Runtime::Current().Data();
    // Brings the store up to date first, so the copy kept aside also holds progress made since the
    // last save.
    WriteEntriesToStore();
    // The copy comes before the replacement: if it cannot be written, the call ends with the save
    // file not yet replaced.
    if (auto kept = data.WriteAtomic(asideName, PlayerPrefs::Serialize(store.Entries())); !kept) {
        return ::Velmora::Err{fmt::format("the save could not be kept aside: {}", kept.error())};
    }
    // On failure the records in memory stay as they are, because nothing has been reloaded yet.
    if (auto written = data.WriteAtomic(PlayerPrefs::kFileName, saveText); !written) return written;
    // The order matters: the store must hold the new file before LoadData reads from it, and
    // LoadData returns at once unless the flag is cleared.
    store.Reload();
    isDataLoaded = false;
    LoadData();
    // As at a start: the next save is not held back, and the login and resume checks run for the new
    // save's own times.
    saveValidDateTime = Velmora::DateTime::MinValue();
    isResumed = true;
    return {};
}

std::vector<BattleCharaOwnData*> GameManager::BattleCharaOwnList() {
    return SortedById<BattleCharaOwnData>(battleCharaOwnList, [](const BattleCharaOwnData&) { return true; });
}

// Evolved characters are left out here although their records stay in the list, so HasSupportChara
// still answers true for them.
std::vector<SupportCharaOwnData*> GameManager::SupportCharaOwnList() {
    return SortedById<SupportCharaOwnData>(supportCharaOwnList,
                                           [](const SupportCharaOwnData& c) { return !c.IsEvolved(); });
}

// Holds every achieved id in stored order, whether or not its reward has been obtained.
std::vector<int> GameManager::AchievedAchievementIdList() const {
    std::vector<int> ids;
    ids.reserve(achievedInfoList.size());
    for (const auto& achieved : achievedInfoList) ids.push_back(achieved.Id());
    return ids;
}

std::vector<int> GameManager::UnLockedBgmIdList() const {
    std::vector<int> ids;
    for (const auto& unlocked : unlockedDataList) {
        if (unlocked.IsBgm()) ids.push_back(unlocked.Id());
    }
    return ids;
}

BattleCharaOwnData* GameManager::GetBattleCharaOwnDataById(int id) { return FindById(battleCharaOwnList, id); }

// Gives the first character in stored order whose expedition is at this place, or null when nobody
// is there.
BattleCharaOwnData* GameManager::GetBattleCharaOwnDataByExpeditionPlaceId(int placeId) {
    for (auto& chara : battleCharaOwnList) {
        if (chara.ExpeditingId() == placeId) return &chara;
    }
    return nullptr;
}

SupportCharaOwnData* GameManager::GetSupportCharaOwnDataById(int id) { return FindById(supportCharaOwnList, id); }

bool GameManager::HasSupportChara(int id) const {
    return std::any_of(supportCharaOwnList.begin(), supportCharaOwnList.end(),
                       [id](const SupportCharaOwnData& c) { return c.Id() == id; });
}

bool GameManager::HasChara(CharaType charaType, int charaId) const {
    switch (charaType) {
        case CharaType::BattleChara:
            return std::any_of(battleCharaOwnList.begin(), battleCharaOwnList.end(),
                               [charaId](const BattleCharaOwnData& c) { return c.Id() == charaId; });
        case CharaType::SupportChara:
            return HasSupportChara(charaId);
    }
    return false;
}

// Tells whether a draw should leave this character out. That applies only to a support character
// whose master row has an evolution target above 0 and whose owned record is evolved. An owned but
// not yet evolved one stays drawable, and so does an id without a master row.
bool GameManager::IsInvalidForGacha(CharaType charaType, int charaId) const {
    if (charaType != CharaType::SupportChara) return false;
    // Evolved: the table row names an evolution target and the owned record is marked evolved.
    const auto* master = Velmora::Master::MasterDataManager::Instance().GetSupportCharaMasterById(charaId);
    if (master == nullptr || master->EvolveToCharaId() <= 0) return false;
    return std::any_of(supportCharaOwnList.begin(), supportCharaOwnList.end(),
                       [charaId](const SupportCharaOwnData& c) { return c.Id() == charaId && c.IsEvolved(); });
}

// Never fails: an unknown id gets a record with quantity 0, so even a mere query adds a row that
// the next save writes. The reference survives later additions to the deque.
ItemOwnData& GameManager::GetItemOwnDataById(int id) {
    if (ItemOwnData* item = FindById(itemOwnList, id)) return *item;
    return itemOwnList.emplace_back(id, 0);
}

// Ids 1 to 3 are amounts kept in the player record, not rows of the item list: AddItemOwnData(3,
// 60) passes 60 to IncreaseCrystal and creates no item record.
void GameManager::AddItemOwnData(int id, int quantity) {
    switch (id) {
        case 1:
            playerInfo.IncreaseGold(quantity);
            break;
        case 2:
            playerInfo.IncreaseExp(quantity);
            break;
        case 3:
            playerInfo.IncreaseCrystal(quantity);
            break;
        default:
            GetItemOwnDataById(id).IncreaseQuantity(quantity);
            break;
    }
}

// Has no special cases for ids 1 to 3, so it works on the item list alone and does not touch gold,
// experience or crystals.
void GameManager::DecreaseItemQuantity(int id, int amount) { GetItemOwnDataById(id).DecreateQuantity(amount); }

// A character already owned gains a limit break instead of a second record, which keeps ids unique
// for the lookups by id.
void GameManager::AddBattleCharaOwnData(int id) {
    if (BattleCharaOwnData* owned = GetBattleCharaOwnDataById(id)) {
        owned->IncreateLimitBreakCount();
    } else {
        battleCharaOwnList.emplace_back(id);
    }
}

// Follows the battle character rule. The lookup also finds evolved records, so a further copy of
// one raises its limit break count.
void GameManager::AddSupportCharaOwnData(int id) {
    if (SupportCharaOwnData* owned = GetSupportCharaOwnDataById(id)) {
        owned->IncreateLimitBreakCount();
    } else {
        supportCharaOwnList.emplace_back(id);
    }
}

// Checks both attendant places of each battle character; 0 means the support character attends
// nobody.
int GameManager::GetAttendingBattleCharaIdBySupportCharaId(int supportCharaId) const {
    for (const auto& chara : battleCharaOwnList) {
        if (chara.Attendant1Id() == supportCharaId || chara.Attendant2Id() == supportCharaId) return chara.Id();
    }
    return 0;
}

// Goes through the whole list and does not stop at the first match.
void GameManager::DetachSpecificAttendingSupportChara(int supportCharaId) {
    for (auto& chara : battleCharaOwnList) chara.DetachSpecificAttendant(supportCharaId);
}

AchievedInfo* GameManager::GetAchievedInfoById(int id) { return FindById(achievedInfoList, id); }

// A repeated call leaves the existing record alone, so a reward already obtained is not reset to
// unobtained. Appending does not change achievedListGeneration.
void GameManager::SetAchieved(int achievementId) {
    if (!GetAchievedInfoById(achievementId)) achievedInfoList.emplace_back(achievementId, false);
}

// Does nothing for an achievement that has not been achieved; it does not create the record.
void GameManager::SetAchievementObtained(int achievementId) {
    if (AchievedInfo* achieved = GetAchievedInfoById(achievementId)) achieved->SetObtained();
}

// The id and the type together form the key, so the same number can be unlocked once per type.
void GameManager::SetUnlocked(int id, UnlockDataType unlockDataType) {
    const bool exists = std::any_of(unlockedDataList.begin(), unlockedDataList.end(), [&](const UnlockedData& u) {
        return u.Id() == id && u.UnlockDataType() == unlockDataType;
    });
    if (!exists) unlockedDataList.emplace_back(id, unlockDataType);
}

// As with items, a missing record is created, here with zeros, so the two updates below work on a
// suppression that has no record yet.
SuppressionInfo& GameManager::GetSuppressionInfoById(int id) {
    if (SuppressionInfo* info = FindById(suppressionInfoList, id)) return *info;
    return suppressionInfoList.emplace_back(id, 0, 0);
}

// Stores the moment the cool-down ends, not the seconds left, so no countdown has to be kept up.
// Called with 90 at 10:00:00, it stores the ticks of 10:01:30.
void GameManager::UpdateSuppressionCoolTime(int id, int seconds) {
    const Velmora::DateTime end = Velmora::Runtime::Current().Now() + Velmora::TimeSpan::FromSeconds(seconds);
    GetSuppressionInfoById(id).UpdateCooltimeEndTime(end.Ticks());
}

void GameManager::IncrementSuppressionBeatCount(int id) { GetSuppressionInfoById(id).IncrementBeatCount(); }

std::vector<std::pair<std::string, int>> GameManager::GetAnalyticsDict() const {
    std::vector<std::pair<std::string, int>> dict = {
        {"totalLoginCount", playerInfo.TotalLoginCount()},
        {"enemyLv", playerInfo.EnemyLv()},
        {"battleCharaCount", static_cast<int>(battleCharaOwnList.size())},
        {"supportCharaCount", static_cast<int>(supportCharaOwnList.size())},
    };
    // The strict comparison keeps the first of equals: with levels 40, 55 and 55 the second
    // character is reported. The entries are left out altogether when the list is empty.
    const BattleCharaOwnData* highest = nullptr;
    for (const auto& chara : battleCharaOwnList) {
        if (!highest || chara.Lv() > highest->Lv()) highest = &chara;
    }
    if (highest) {
        dict.emplace_back("highestBattleCharaId", highest->Id());
        dict.emplace_back("highestBattleCharaLv", highest->Lv());
        dict.emplace_back("highestBattleCharaSealRelease", highest->SealReleasedCount());
        dict.emplace_back("highestBattleCharaBelongingsLv", highest->BelongingsLv());
        dict.emplace_back("highestBattleCharaAttack2Lv", highest->Attack2Lv());
        dict.emplace_back("highestBattleCharaAttack3Lv", highest->Attack3Lv());
    }
    // The same choice for support characters, evolved ones included, because it reads the raw list
    // and not SupportCharaOwnList().
    const SupportCharaOwnData* highestSupport = nullptr;
    for (const auto& chara : supportCharaOwnList) {
        if (!highestSupport || chara.Lv() > highestSupport->Lv()) highestSupport = &chara;
    }
    if (highestSupport) {
        dict.emplace_back("highestSupportCharaId", highestSupport->Id());
        dict.emplace_back("highestSupportCharaLv", highestSupport->Lv());
    }
    return dict;
}

}  // namespace CommonLibrary

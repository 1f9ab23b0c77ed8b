// A backup taken from the game's records and put back: every record returns, a backup that does not
// read changes nothing, and the save file is written once.
#include <gtest/gtest.h>

#include <functional>

#include "core/GameManager.h"
#include "core/PlayerPrefs.h"
#include "core/SaveData.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;

// Takes a SaveData from one running game and applies it to another through
// GameManager::ApplyRestoreSaveData. PlayedBackup has to come before StartOtherDevice, which
// starts a new runtime three days later with suppression state 5 instead of the backup's 2. The
// different ids show whether states were replaced, merged or kept. The tests cover a full restore,
// one without suppression states and a refused one.
class CloudRestoreApplyTest : public Testing::HeadlessTest {
protected:
    // A game with some progress of its own, backed up.
    SaveData PlayedBackup() {
        auto& game = GameManager::Instance();
        game.PlayerInfo().IncreaseGold(4321);
        game.PlayerInfo().SetEnemyLv(57);
        game.PlayerInfo().GenerateBackUpUserCodeAndPassword();
        game.AddSupportCharaOwnData(3);
        game.AddItemOwnData(41, 6);
        game.SetAchieved(12);
        game.IncrementSuppressionBeatCount(2);
        return game.CreateBackupSaveData();
    }
    // Another device's game, with a suppression state of its own.
    void StartOtherDevice() {
        StartRuntime(DefaultStart() + TimeSpan::FromDays(3));
        GameManager::Instance().IncrementSuppressionBeatCount(5);
    }
};

TEST_F(CloudRestoreApplyTest, EveryRecordComesBackAndTheCoolDownStarts) {
    const SaveData backup = PlayedBackup();
    EXPECT_EQ(backup.DataVersion(), 2);
    EXPECT_EQ(backup.UserCode(), GameManager::Instance().PlayerInfo().BackUpUserCode());
    StartOtherDevice();
    auto& game = GameManager::Instance();
    ASSERT_TRUE(game.ApplyRestoreSaveData(backup));

    EXPECT_EQ(game.PlayerInfo().Gold(), 4321);
    EXPECT_EQ(game.PlayerInfo().EnemyLv(), 57);
    EXPECT_TRUE(game.HasSupportChara(3));
    EXPECT_EQ(game.GetItemOwnDataById(41).Quantity(), 6);
    ASSERT_NE(game.GetAchievedInfoById(12), nullptr);
    EXPECT_EQ(game.GetSuppressionInfoById(2).BeatCount(), 1);
    // A merge would leave two states, 2 from the backup and 5 from the device.
    EXPECT_EQ(game.SuppressionInfoList().size(), 1u) << "the device's own suppression states are replaced";
    // The restored record's code, a backup counted, the next backup in 24 hours.
    EXPECT_EQ(game.PlayerInfo().BackUpUserCode(), backup.UserCode());
    EXPECT_EQ(game.PlayerInfo().BackUpCount(), 1);
    EXPECT_TRUE(game.PlayerInfo().IsBackUpUserCodeAndPasswordFixed());
    // The wait counts from the clock of the restoring runtime, not from the time the backup was
    // taken.
    EXPECT_EQ(game.PlayerInfo().NextBackUpValidDateTime(), Rt().Now() + TimeSpan::FromHours(24));

    // Written at once: a fresh start on this data directory reads the restored game.
    StartRuntime(DefaultStart() + TimeSpan::FromDays(3));
    // Nothing in the test asks for a save after the restore, so these values can only come from
    // what ApplyRestoreSaveData wrote.
    EXPECT_EQ(GameManager::Instance().PlayerInfo().EnemyLv(), 57);
    EXPECT_EQ(GameManager::Instance().PlayerInfo().BackUpCount(), 1);
}

TEST_F(CloudRestoreApplyTest, WithoutSuppressionStatesTheDeviceKeepsItsOwn) {
    SaveData backup = PlayedBackup();
    // An empty text means the backup has no suppression states and is accepted, unlike the cut-off
    // text in the next test.
    backup.SetSuppressionDataList("");
    StartOtherDevice();
    auto& game = GameManager::Instance();
    ASSERT_TRUE(game.ApplyRestoreSaveData(backup));
    EXPECT_EQ(game.PlayerInfo().EnemyLv(), 57);
    ASSERT_EQ(game.SuppressionInfoList().size(), 1u);
    EXPECT_EQ(game.SuppressionInfoList()[0].Id(), 5);
}

TEST_F(CloudRestoreApplyTest, ABackupWithAnyTextThatDoesNotReadChangesNothing) {
    const SaveData good = PlayedBackup();
    using Setter = void (SaveData::*)(std::string);
    // Each entry spoils one text through its setter and leaves the others good, so every record's
    // check is tried alone. Being valid JSON is not enough: an array as player data, a battle
    // character list with no entries and an object as target are refused too.
    const std::pair<Setter, const char*> broken[] = {
        {&SaveData::SetSettingData, "{\"bgmVolume\":"},
        {&SaveData::SetPlayerData, "[]"},
        {&SaveData::SetBattleCharaOwnList, "{\"target\":[]}"},
        {&SaveData::SetSupportCharaOwnList, "{\"target\":{}}"},
        {&SaveData::SetItemOwnList, "{\"target\":[1]}"},
        {&SaveData::SetAchievedDataList, "not json"},
        {&SaveData::SetUnlockedDataList, "{\"target\":[{\"id\":\"x\"}]}"},
        {&SaveData::SetSuppressionDataList, "{\"target\""},
    };
    StartOtherDevice();
    auto& game = GameManager::Instance();
    // Saving first puts the device's own state on disk, which gives the loop a file to compare
    // with.
    game.SaveDataImmediately();
    const auto before = game.SaveEntries();
    const auto fileBefore = Rt().Data().Read(CommonLibrary::PlayerPrefs::kFileName);
    ASSERT_TRUE(fileBefore && fileBefore->has_value());
    for (const auto& [set, text] : broken) {
        // A fresh copy for each round keeps an earlier broken text from causing the refusal.
        SaveData backup = good;
        (backup.*set)(text);
        EXPECT_FALSE(game.ApplyRestoreSaveData(backup)) << text;
        // The spoiled text may be the last one read, so all texts must be checked before the first
        // record is changed. Both the entries in memory and the file's content have to stay equal.
        EXPECT_EQ(game.SaveEntries(), before) << text;
        EXPECT_EQ(Rt().Data().Read(CommonLibrary::PlayerPrefs::kFileName).value(), *fileBefore) << text;
    }
}

TEST_F(CloudRestoreApplyTest, ABackupWhoseBattleCouldNeverFightIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        std::function<void(GameManager&)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"an owned character the game does not have", [](GameManager& g) { g.AddBattleCharaOwnData(999); },
         "BattleCharaOwnList: battle character 999 is not one of this game's"},
        {"a slot holding a character not owned", [](GameManager& g) { g.PlayerInfo().SetBattleCharaId2(7); },
         "PlayerData: battle slot 2 holds character 7, who is not owned"},
    };
    Testing::TempDir devices[std::size(cases)];  // a new game of its own for each case
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        StartRuntimeAt(devices[i].Path());
        c.spoil(GameManager::Instance());
        const SaveData backup = GameManager::Instance().CreateBackupSaveData();
        StartOtherDevice();
        auto& game = GameManager::Instance();
        game.SaveDataImmediately();
        const auto before = game.SaveEntries();
        const auto fileBefore = Rt().Data().Read(CommonLibrary::PlayerPrefs::kFileName);
        const auto applied = game.ApplyRestoreSaveData(backup);
        ASSERT_FALSE(applied);
        EXPECT_EQ(applied.error(), c.reason);
        EXPECT_EQ(game.SaveEntries(), before);
        EXPECT_EQ(Rt().Data().Read(CommonLibrary::PlayerPrefs::kFileName).value(), fileBefore.value());
    }
}

}  // namespace
}  // namespace Velmora

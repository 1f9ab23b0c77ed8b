/*
 * Drives GameManager through a headless runtime with a settable clock and a data folder on disk,
 * checking the game state in memory and the text of its save file, A.dat. The first Instance()
 * call of a run loads that file, so a test that needs a certain save writes it beforehand;
 * SaveData writes it, and StartRuntime begins another run on the same folder. Start callbacks and
 * memory clean-up depend on frames, which a test runs by hand. The last tests damage, block or
 * swap the file and check that the previous content survives under another name or stays in place.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/GameManager.h"
#include "core/RecordList.h"
#include "platform/Log.h"
#include "support/HeadlessTest.h"

namespace CommonLibrary {
namespace {

using Velmora::DateTime;
using Velmora::TimeSpan;

// The helpers work on the folder of the current runtime. SaveText and WriteSave go through its
// data layer, while KeptAside lists the directory itself, because the names it looks for carry a
// time stamp.
class GameManagerTest : public Velmora::Testing::HeadlessTest {
protected:
    // A missing file gives a text of its own, so it can be told from an empty file, which reads as
    // "".
    std::string SaveText() { return Rt().Data().Read("A.dat")->value_or("<no file>"); }
    // ASSERT_TRUE leaves only the function it stands in, and that function has to return void.
    // After a failed write the test is marked as failed but its body goes on.
    void WriteSave(const std::string& text) { ASSERT_TRUE(Rt().Data().WriteAtomic("A.dat", text)); }
    // The entry text of one record as it stands in the file.
    static std::string FileEntry(std::string_view key, const std::string& json) {
        // Serialize adds the escapes and the type name that the loader expects, so a test passes
        // plain JSON. Several entries make one file when joined with " ; ".
        return PlayerPrefs::Serialize({{std::string(key), json}});
    }
    // Directory order is unspecified, so callers compare only the number of names, or use the
    // first one after asserting that there is exactly one.
    std::vector<std::string> KeptAside() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(DataPath())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("A.dat.unreadable-")) names.push_back(name);
        }
        return names;
    }
};

// Compares the whole file as text, so a renamed field, a changed order or a different default
// fails here even if the game could still read its own output.
TEST_F(GameManagerTest, FirstStartWritesTheFirstStartSave) {
    auto& game = GameManager::Instance();
    EXPECT_TRUE(game.IsDataLoaded());
    // Still true because no frame has run: the check that clears it belongs to the first frame.
    EXPECT_TRUE(game.IsResumed());
    game.SaveData();
    // Everything of a first start at 2026-04-01 09:00 under the pinned masks, in save order.
    const std::string m0 = "1513920225", m1 = "1513920224", m2 = "1513920227", t0 = "4427502192700393207";
    // The m values are 0, 1 and 2 as the file stores them, each XORed with the same mask:
    // 1513920225 ^ 1 = 1513920224 and 1513920225 ^ 2 = 1513920227. t0 is the stored form of a time
    // of 0. Both starting characters share this text and differ only in the id put before it.
    const std::string chara = "\"lv\":" + m1 + ",\"limitBreakCount\":" + m0 + ",\"attack2UsedCount\":" + m0 +
                              ",\"attack2Lv\":" + m1 + ",\"attack3UsedCount\":" + m0 + ",\"attack3Lv\":" + m1 +
                              ",\"isAttendant1Open\":false,\"attendant1Id\":" + m0 +
                              ",\"isAttendant2Open\":false,\"attendant2Id\":" + m0 + ",\"sealReleasedCount\":" + m0 +
                              ",\"belongingsLv\":" + m1 + ",\"belongingsCount\":" + m0 + ",\"expeditingId\":" + m0 +
                              ",\"expeditionEndTime\":" + t0 + ",\"isExpeditionFinished\":false,\"reviveCount\":" + m0 +
                              ",\"protectionLv\":" + m0;
    // Among the times only lastLoginTime differs from t0, since a first start counts as a login.
    // That is also why both login counts are m1 and not m0.
    std::string expected =
        "PlayerPrefsKeySetting : {\"bgmVolume\":0.5,\"seVolume\":0.5,\"voiceVolume\":0.5,\"isShadowInvalid\":false,"
        "\"skyboxTypeInt\":99,\"fieldId\":1,\"titleId\":0} : System.String ; "
        "PlayerPrefsKeyPlayerInfo : {\"isTutorialEnd\":false,\"lastLoginTime\":3868356802679058167,"
        "\"consecutiveLoginCount\":" +
        m1 + ",\"totalLoginCount\":" + m1 + ",\"backGroundTime\":" + t0 + ",\"totalPlayMinutes\":" + m0 +
        ",\"exp\":" + m0 + ",\"gold\":" + m0 + ",\"crystalCount\":" + m0 + ",\"battleCharaId1\":" + m1 +
        ",\"battleCharaId2\":" + m2 + ",\"chara1SkillCooltime\":" + m0 + ",\"chara1SpecialSkillCooltime\":" + m0 +
        ",\"chara2SkillCooltime\":" + m0 + ",\"chara2SpecialSkillCooltime\":" + m0 + ",\"enemyLv\":" + m1 +
        ",\"battlingEnemyEncountId\":" + m1 + ",\"enemyLapCount\":" + m0 + ",\"battlingEnemyHp\":" + m1 +
        ",\"nextShopRefreshTime\":" + t0 +
        ",\"purchasableProductIdList\":[],\"purchasedProductIdList\":[],\"expUpEndTime\":" + t0 +
        ",\"playingBgmId\":0,\"backUpUserCode\":\"\",\"backUpPassword\":\"\",\"nextBackUpValidTime\":" + t0 +
        ",\"backUpCount\":" + m0 +
        ",\"hasRequestReviewShown\":false} : System.String ; "
        "PlayerPrefsKeyBattleCharaOwnList : {\"target\":[{\"id\":" +
        m1 + "," + chara + "},{\"id\":" + m2 + "," + chara +
        "}]} : System.String ; "
        "PlayerPrefsKeySupportCharaOwnList : {\"target\":[]} : System.String ; "
        "PlayerPrefsKeyItemOwnList : {\"target\":[]} : System.String ; "
        "PlayerPrefsKeyAchievedList : {\"target\":[]} : System.String ; "
        "PlayerPrefsKeyUnlockedList : {\"target\":[]} : System.String ; "
        "PlayerPrefsKeySuppressionList : {\"target\":[]} : System.String";
    // Every colon inside a value is escaped in the file; the separators keep theirs.
    std::string escaped;
    // A separator colon follows a space, a JSON colon follows a quote. So "PlayerPrefsKeySetting :
    // {" stays as it is, while "gold": gets a backslash before its colon. The i > 0 test keeps the
    // look back inside the string.
    for (size_t i = 0; i < expected.size(); ++i) {
        const bool separator = expected[i] == ':' && i > 0 && expected[i - 1] == ' ';
        if (expected[i] == ':' && !separator) escaped += '\\';
        escaped += expected[i];
    }
    EXPECT_EQ(SaveText(), escaped);
}

// The GPU name is set before Instance(), so it is already in place when the defaults are made.
TEST_F(GameManagerTest, FirstStartDefaults) {
    Rt().Headless()->SetGpuName("Apple M1");
    auto& game = GameManager::Instance();
    EXPECT_EQ(game.SettingInfo().SkyboxType(), SkyboxType::Noon);
    EXPECT_FLOAT_EQ(game.SettingInfo().SeVolume(), 0.5f);
    EXPECT_FALSE(game.SettingInfo().IsShadowInvalid());
    EXPECT_EQ(game.SettingInfo().FieldId(), 1);
    auto& player = game.PlayerInfo();
    EXPECT_EQ(player.EnemyLv(), 1);
    EXPECT_EQ(player.BattleCharaId1(), 1);
    EXPECT_EQ(player.BattleCharaId2(), 2);
    EXPECT_EQ(player.TotalLoginCount(), 1);
    EXPECT_EQ(player.ConsecutiveLoginCount(), 1);
    EXPECT_EQ(player.LastLoginDateTime(), DefaultStart());
    ASSERT_EQ(game.BattleCharaOwnList().size(), 2u);
    EXPECT_TRUE(game.HasChara(CharaType::BattleChara, 1));
    EXPECT_TRUE(game.HasChara(CharaType::BattleChara, 2));
    EXPECT_TRUE(game.SupportCharaOwnList().empty());
    EXPECT_TRUE(game.ItemOwnList().empty());
    EXPECT_TRUE(game.AchievedInfoList().empty());
    EXPECT_TRUE(game.UnlockedDataList().empty());
    EXPECT_TRUE(game.SuppressionInfoList().empty());
}

// An empty list is a readable record, unlike a missing one, yet the game needs two characters to
// fight with: loading fills in ids 1 and 2, in that order.
TEST_F(GameManagerTest, AnEmptyBattleCharaListGetsTheFirstTwo) {
    WriteSave(FileEntry(Define::PLAYERPREFS_KEY_BATTLECHARAOWNLIST, "{\"target\":[]}"));
    auto& game = GameManager::Instance();
    const auto list = game.BattleCharaOwnList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Id(), 1);
    EXPECT_EQ(list[1]->Id(), 2);
    EXPECT_TRUE(KeptAside().empty());
}

// The inner block ends the first run's reference before StartRuntime; the second run has to take
// its own from Instance().
TEST_F(GameManagerTest, StateSurvivesARestart) {
    {
        auto& game = GameManager::Instance();
        // Item id 1 is gold, so this shows up in PlayerInfo().Gold() below, while id 44 becomes an
        // ordinary stack.
        game.AddItemOwnData(1, 500);
        game.AddItemOwnData(44, 3);
        game.AddBattleCharaOwnData(9);
        game.AddSupportCharaOwnData(5);
        game.GetBattleCharaOwnDataById(9)->SetAttendant(0, 5);
        game.SetAchieved(12);
        game.SetAchievementObtained(12);
        game.SetUnlocked(3, UnlockDataType::Bgm);
        game.UpdateSuppressionCoolTime(2, 3600);
        game.IncrementSuppressionBeatCount(2);
        game.SettingInfo().SetBgmVolume(0.3f);
        // The code contains the entry separator, the key separator and the escape character
        // itself, so it comes back intact only if writing and reading escape all three alike.
        game.PlayerInfo().SetBackUpUserCode("a;b:c\\d");
        game.SaveData();
    }
    // One minute on, the cooltime of 3600 set above is still running.
    StartRuntime(DefaultStart() + TimeSpan::FromMinutes(1));
    auto& game = GameManager::Instance();
    EXPECT_EQ(game.PlayerInfo().Gold(), 500);
    EXPECT_EQ(game.GetItemOwnDataById(44).Quantity(), 3);
    EXPECT_EQ(game.GetAttendingBattleCharaIdBySupportCharaId(5), 9);
    ASSERT_NE(game.GetAchievedInfoById(12), nullptr);
    EXPECT_TRUE(game.GetAchievedInfoById(12)->IsObtained());
    EXPECT_EQ(game.UnLockedBgmIdList(), std::vector<int>{3});
    EXPECT_TRUE(game.GetSuppressionInfoById(2).IsWithInCooltime());
    EXPECT_EQ(game.GetSuppressionInfoById(2).BeatCount(), 1);
    // Compared exactly, not nearly: the decimal text in the file must lead back to the same float.
    EXPECT_EQ(game.SettingInfo().BgmVolume(), 0.3f);
    EXPECT_EQ(game.PlayerInfo().BackUpUserCode(), "a;b:c\\d");
    EXPECT_TRUE(KeptAside().empty());
}

// The window runs from the last save that was written. The calls dropped at 1 s and at one tick
// short of 2 s do not extend it, so the call at exactly 2 s writes.
TEST_F(GameManagerTest, SavesAtMostOncePerTwoSeconds) {
    auto& game = GameManager::Instance();
    game.SaveData();
    game.PlayerInfo().IncreaseGold(10);
    Clock().Advance(TimeSpan::FromSeconds(1));
    game.SaveData();  // dropped, not queued
    // The file holds masked numbers, so the search is for the masked form of 10. The first save
    // was written while gold was still 0 and cannot contain it.
    EXPECT_EQ(SaveText().find(std::to_string(Define::GetXor(10))), std::string::npos);
    // Together with the second already passed, this stops one tick short of the limit.
    Clock().Advance(TimeSpan(TimeSpan::kTicksPerSecond - 1));
    game.SaveData();
    EXPECT_EQ(SaveText().find(std::to_string(Define::GetXor(10))), std::string::npos);
    Clock().Advance(TimeSpan(1));
    game.SaveData();  // 2 s after the first
    EXPECT_NE(SaveText().find(std::to_string(Define::GetXor(10))), std::string::npos);
}

// Ids 2 and 3 go to experience and crystals in the player record instead of the item list.
TEST_F(GameManagerTest, ItemsAndCurrencies) {
    auto& game = GameManager::Instance();
    game.AddItemOwnData(3, 5);
    EXPECT_EQ(game.PlayerInfo().CrystalCount(), 5);
    game.AddItemOwnData(2, 7);
    EXPECT_EQ(game.PlayerInfo().Exp(), 7);
    EXPECT_TRUE(game.ItemOwnList().empty()) << "currencies make no item stacks";
    // Taking 4 from an item that was never owned creates its stack at 0 rather than at -4.
    game.DecreaseItemQuantity(60, 4);
    ASSERT_EQ(game.ItemOwnList().size(), 1u);
    EXPECT_EQ(game.GetItemOwnDataById(60).Quantity(), 0);
    // 0 + 10000 is cut to the stack limit of 9999.
    game.AddItemOwnData(60, 10000);
    EXPECT_EQ(game.GetItemOwnDataById(60).Quantity(), 9999);
}

TEST_F(GameManagerTest, CharactersAchievementsUnlocksAndSuppression) {
    auto& game = GameManager::Instance();
    // Character 1 is owned from the first start. A second copy adds no entry but raises its limit
    // break count from 0 to 1.
    game.AddBattleCharaOwnData(1);
    EXPECT_EQ(game.StoredBattleCharaOwnList().size(), 2u);
    EXPECT_EQ(game.GetBattleCharaOwnDataById(1)->LimitBreakCount(), 1);

    game.AddSupportCharaOwnData(8);
    game.AddSupportCharaOwnData(4);
    game.AddSupportCharaOwnData(6);
    game.GetSupportCharaOwnDataById(6)->SetEvolved();
    // Added as 8, 4, 6 and listed as 4, 8: the list is sorted by id and leaves out the evolved 6,
    // which the ownership queries below still report.
    const auto supports = game.SupportCharaOwnList();
    ASSERT_EQ(supports.size(), 2u);
    EXPECT_EQ(supports[0]->Id(), 4);
    EXPECT_EQ(supports[1]->Id(), 8);
    EXPECT_TRUE(game.HasSupportChara(6));
    EXPECT_TRUE(game.HasChara(CharaType::SupportChara, 6));
    // Id 1 is owned as a battle character, but that does not count under another type value.
    EXPECT_FALSE(game.HasChara(static_cast<CharaType>(3), 1));

    game.AddBattleCharaOwnData(7);
    game.GetBattleCharaOwnDataById(7)->SetAttendant(1, 4);
    // The same support character now stands with 7 and with 2. The lookup walks the list 1, 2, 7,
    // so it finds 2 although 7 was set first.
    game.GetBattleCharaOwnDataById(2)->SetAttendant(0, 4);
    EXPECT_EQ(game.GetAttendingBattleCharaIdBySupportCharaId(4), 2) << "first in list order";
    game.DetachSpecificAttendingSupportChara(4);
    // 0 means that nobody has it, so the detach cleared both holders and not just the first one
    // found.
    EXPECT_EQ(game.GetAttendingBattleCharaIdBySupportCharaId(4), 0);

    game.GetBattleCharaOwnDataById(7)->SetExpedition(3, 60);
    EXPECT_EQ(game.GetBattleCharaOwnDataByExpeditionPlaceId(3)->Id(), 7);
    EXPECT_EQ(game.GetBattleCharaOwnDataByExpeditionPlaceId(4), nullptr);

    // Marking an achievement twice leaves one record.
    game.SetAchieved(5);
    game.SetAchieved(5);
    EXPECT_EQ(game.AchievedAchievementIdList(), std::vector<int>{5});
    game.SetAchievementObtained(99);  // absent: nothing
    EXPECT_EQ(game.GetAchievedInfoById(99), nullptr);

    // An unlock is identified by id and type together: the repeated Bgm call adds nothing, while
    // the same id under None is a second record. The Bgm list then filters by type.
    game.SetUnlocked(2, UnlockDataType::Bgm);
    game.SetUnlocked(2, UnlockDataType::Bgm);
    game.SetUnlocked(2, UnlockDataType::None);
    EXPECT_EQ(game.UnlockedDataList().size(), 2u);
    EXPECT_EQ(game.UnLockedBgmIdList(), std::vector<int>{2});

    // Asking for an unknown id stores a new zeroed record and returns a reference to it, which is
    // why the list has one entry afterwards. GetAchievedInfoById above returns null instead.
    SuppressionInfo& fresh = game.GetSuppressionInfoById(11);
    EXPECT_EQ(fresh.BeatCount(), 0);
    EXPECT_EQ(fresh.CooltimeEndTime(), 0);
    EXPECT_FALSE(fresh.IsWithInCooltime());
    EXPECT_EQ(game.SuppressionInfoList().size(), 1u);
}

TEST_F(GameManagerTest, AnalyticsSummary) {
    auto& game = GameManager::Instance();
    game.AddBattleCharaOwnData(5);
    // Four level-ups take both 2 and 5 from level 1 to 5. The summary names 2, so "highest" goes
    // by level and not by id.
    for (int i = 0; i < 4; ++i) game.GetBattleCharaOwnDataById(2)->LvUp();
    for (int i = 0; i < 4; ++i) game.GetBattleCharaOwnDataById(5)->LvUp();
    game.GetBattleCharaOwnDataById(2)->IncreaseReleaseSealCount();
    using Dict = std::vector<std::pair<std::string, int>>;
    // A vector of pairs, not a map, so the order of the entries is compared too. Without a support
    // character there are ten, with no support id or level among them.
    EXPECT_EQ(game.GetAnalyticsDict(), (Dict{{"totalLoginCount", 1},
                                             {"enemyLv", 1},
                                             {"battleCharaCount", 3},
                                             {"supportCharaCount", 0},
                                             {"highestBattleCharaId", 2},
                                             {"highestBattleCharaLv", 5},
                                             {"highestBattleCharaSealRelease", 1},
                                             {"highestBattleCharaBelongingsLv", 1},
                                             {"highestBattleCharaAttack2Lv", 1},
                                             {"highestBattleCharaAttack3Lv", 1}}));
    game.AddSupportCharaOwnData(3);
    game.AddSupportCharaOwnData(9);
    game.GetSupportCharaOwnDataById(9)->LvUp();
    const Dict dict = game.GetAnalyticsDict();
    // Asserted before the indexing below, since reading past the end of a vector is undefined.
    // Owning support characters appends two entries, at 10 and 11.
    ASSERT_EQ(dict.size(), 12u);
    EXPECT_EQ(dict[3], (std::pair<std::string, int>{"supportCharaCount", 2}));
    EXPECT_EQ(dict[10], (std::pair<std::string, int>{"highestSupportCharaId", 9}));
    EXPECT_EQ(dict[11], (std::pair<std::string, int>{"highestSupportCharaLv", 2}));
}

// Each callback runs once, in order of registration. One added while the others run waits for the
// following frame, so the list being worked through does not grow under the loop.
TEST_F(GameManagerTest, StartCallbacksRunOnTheNextFrameInOrder) {
    std::vector<std::string> calls;
    auto& game = GameManager::Instance();
    game.AddInitializedEvent([&] {
        calls.push_back("boot");
        // Registered while the others run: called on the following frame.
        game.AddInitializedEvent([&] { calls.push_back("late"); });
    });
    const auto removed = game.AddInitializedEvent([&] { calls.push_back("removed"); });
    game.AddInitializedEvent([&] { calls.push_back("title"); });
    game.RemoveInitializedEvent(removed);
    EXPECT_TRUE(calls.empty());
    Rt().RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"boot", "title"}));
    Rt().RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"boot", "title", "late"}));
    // Three more frames add no calls: a callback is not repeated once it has run.
    Rt().RunFrames(3);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(GameManagerTest, MemoryCleanUpAtMostOncePerSixtyFramesAndNoRequestLost) {
    int unloads = 0;
    Rt().AddAssetUnloader([&] { ++unloads; });
    auto& game = GameManager::Instance();
    // Frames alone unload nothing; it takes a request.
    Rt().RunFrames(2);
    EXPECT_EQ(unloads, 0);
    game.SetIsMemoryClearRequired(true);
    Rt().RunFrame();
    EXPECT_EQ(unloads, 1);
    EXPECT_TRUE(game.IsMemoryClearRequired()) << "cleared once the unloading has completed";
    Rt().RunFrame();
    EXPECT_FALSE(game.IsMemoryClearRequired());

    // A second request soon after waits for the window instead of being dropped.
    game.SetIsMemoryClearRequired(true);
    Rt().RunFrames(58);  // 59 frames after the first one started
    EXPECT_EQ(unloads, 1);
    // Counted in this test's frames, the first unload ran in frame 3 and the flag was cleared in
    // frame 4. The 58 frames end at 62, which is 59 after the first unload. This one is 63, 60
    // after it, so the waiting request runs.
    Rt().RunFrame();
    EXPECT_EQ(unloads, 2);
    Rt().RunFrame();
    EXPECT_FALSE(game.IsMemoryClearRequired());
}

TEST_F(GameManagerTest, AnUnreadableRecordKeepsTheFileAsideBeforeTheFirstWrite) {
    // The player JSON stops in the middle of a value, while the item record beside it is whole.
    // Each record is judged by itself, so the item loads and the player record falls back
    // entirely, including the gold of 12 that could still be read.
    const std::string broken =
        FileEntry(Define::PLAYERPREFS_KEY_PLAYERINFO, "{\"gold\":12,\"enemyLv\":") + " ; " +
        FileEntry(Define::PLAYERPREFS_KEY_ITEMOWNLIST, RecordList::ToJson(std::deque<ItemOwnData>{ItemOwnData(7, 3)}));
    WriteSave(broken);
    // Emptied first, so that the lines searched below come from this load and save.
    Velmora::Log::ClearRecent();
    auto& game = GameManager::Instance();
    // The player record falls back to a new player; the readable records still load.
    EXPECT_EQ(game.PlayerInfo().EnemyLv(), 1);
    EXPECT_EQ(game.GetItemOwnDataById(7).Quantity(), 3);
    EXPECT_EQ(SaveText(), broken) << "nothing is written at load";
    EXPECT_TRUE(KeptAside().empty());

    game.SaveData();
    const auto kept = KeptAside();
    ASSERT_EQ(kept.size(), 1u);
    // The stamp is the game clock's ticks. The clock has not moved since the start, so the name
    // can be predicted exactly.
    EXPECT_EQ(kept[0], fmt::format("A.dat.unreadable-{}", DefaultStart().Ticks()));
    EXPECT_EQ(**Rt().Data().Read(kept[0]), broken);
    EXPECT_NE(SaveText().find("PlayerPrefsKeyPlayerInfo"), std::string::npos);
    const auto log = Velmora::Log::Recent();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& line) {
        return line.find(kept[0]) != std::string::npos;
    })) << "the log says where the file went";

    // Later saves write over the new file only.
    Clock().Advance(TimeSpan::FromSeconds(5));
    // Five seconds on, this save is past the two-second window and really writes, so the count
    // below shows that a later write makes no second copy.
    game.SaveData();
    EXPECT_EQ(KeptAside().size(), 1u);
}

// A file that is there but is not a whole save (cut at an entry boundary, or emptied): what it holds
// loads, and the original is kept aside before the first write, as an unreadable one is.
TEST_F(GameManagerTest, ASaveMissingEntriesIsKeptAsideAndWhatItHoldsLoads) {
    GameManager::Instance().PlayerInfo().IncreaseGold(500);
    GameManager::Instance().SaveData();
    const std::string whole = SaveText();
    // The cut falls just before the third entry, leaving the settings and the player record
    // complete. Every entry that remains is readable and the gold of 500 is still there; only the
    // missing keys show that the file is not whole.
    const std::string cut = whole.substr(0, whole.find(" ; PlayerPrefsKeyBattleCharaOwnList"));
    const std::pair<std::string, std::string> cases[] = {
        {cut, "entries missing: PlayerPrefsKeyBattleCharaOwnList, PlayerPrefsKeySupportCharaOwnList"},
        {"", "the file is empty"},
    };
    // The expected reason is searched for as a part of the message, so the further missing keys
    // need not be listed.
    for (const auto& [text, why] : cases) {
        // Clears the copy left by the case before, so that the count of one below belongs to this
        // case.
        for (const auto& name : KeptAside()) std::filesystem::remove(DataPath() / name);
        WriteSave(text);
        // The file has to be in place before the new run, because the game loads it on the first
        // Instance() call.
        StartRuntime();
        auto& game = GameManager::Instance();
        EXPECT_TRUE(game.Store().IsUnreadable());
        EXPECT_NE(game.Store().UnreadableReason().find(why), std::string::npos) << game.Store().UnreadableReason();
        EXPECT_EQ(game.PlayerInfo().Gold(), text.empty() ? 0 : 500);
        game.SaveData();
        const auto kept = KeptAside();
        ASSERT_EQ(kept.size(), 1u);
        // The copy is the original byte for byte, and an emptied file is kept as an empty one.
        EXPECT_EQ(**Rt().Data().Read(kept[0]), text);
    }
}

// The type name ends an entry. One the reader does not know costs only that value: the player
// starts anew with a login count of 1, and the file counts as unreadable, so it is kept before the
// first write.
TEST_F(GameManagerTest, AnUnsupportedTypeIsTreatedAsAbsentAndKeptAside) {
    WriteSave("PlayerPrefsKeyPlayerInfo : {} : System.Decimal");
    Velmora::Log::ClearRecent();
    auto& game = GameManager::Instance();
    const auto log = Velmora::Log::Recent();
    EXPECT_NE(std::find(log.begin(), log.end(), "Unsupported type: System.Decimal"), log.end());
    EXPECT_EQ(game.PlayerInfo().TotalLoginCount(), 1);
    game.SaveData();
    EXPECT_EQ(KeptAside().size(), 1u);
}

TEST_F(GameManagerTest, AFailedSaveLeavesTheOldSaveWholeAndTheNextOneRetries) {
    auto& game = GameManager::Instance();
    game.SaveData();
    const std::string first = SaveText();
    // The data folder replaced by a plain file: nothing can be written there, even by root.
    const auto away = DataPath().string() + ".away";
    std::filesystem::rename(DataPath(), away);
    std::ofstream(DataPath()) << "";
    game.PlayerInfo().IncreaseGold(77);
    // Moves past the save window, so the next call really tries to write instead of being dropped.
    Clock().Advance(TimeSpan::FromSeconds(2));
    game.SaveData();
    EXPECT_NE(game.SaveError().find("Not a directory"), std::string::npos) << game.SaveError();
    EXPECT_EQ(game.FailedSaveCount(), 1);
    // The plain file must go first, as a folder cannot be renamed onto it.
    std::filesystem::remove(DataPath());
    std::filesystem::rename(away, DataPath());
    EXPECT_EQ(SaveText(), first);
    EXPECT_EQ(game.PlayerInfo().Gold(), 77);
    // Two more seconds put this call outside the window whether that is counted from the first
    // save or from the failed one.
    Clock().Advance(TimeSpan::FromSeconds(2));
    game.SaveData();
    EXPECT_NE(SaveText(), first);
    // A successful save clears SaveError, while LastSaveFailure keeps the earlier message.
    EXPECT_EQ(game.SaveError(), "");
    EXPECT_NE(game.LastSaveFailure().find("Not a directory"), std::string::npos);
}

// Three states are told apart by enemy level: 40 in the save to bring in, 7 in the file on disk
// and 8 in memory only.
TEST_F(GameManagerTest, ReplacingTheSaveKeepsTheGameAsideAndReadsTheNewOneOrChangesNothing) {
    auto& game = GameManager::Instance();
    game.PlayerInfo().SetEnemyLv(40);
    // The clock stands still in this test, so a plain SaveData would drop the second of the two
    // saves; SaveDataImmediately does not wait for the window.
    game.SaveDataImmediately();
    const std::string other = SaveText();
    game.PlayerInfo().SetEnemyLv(7);
    game.SaveDataImmediately();
    const std::string own = SaveText();
    game.PlayerInfo().SetEnemyLv(8);  // played on since, not yet saved

    // Nothing is replaced when the game cannot be kept aside (a folder stands where it would go).
    std::filesystem::create_directory(DataPath() / "A.dat.aside");
    // Keeping the game aside comes first, and when that fails the call returns false with both the
    // memory and the file unchanged.
    EXPECT_FALSE(game.ReplaceSaveFile(other, "A.dat.aside"));
    EXPECT_EQ(game.PlayerInfo().EnemyLv(), 8);
    EXPECT_EQ(SaveText(), own);

    ASSERT_TRUE(game.ReplaceSaveFile(other, "A.dat.before"));
    EXPECT_EQ(game.PlayerInfo().EnemyLv(), 40);
    EXPECT_EQ(SaveText(), other);
    // The copy is parsed rather than compared as text, because level 8 was never saved to A.dat
    // and there is no earlier text to hold against it.
    const auto kept = PlayerPrefs::Deserialize(Rt().Data().Read("A.dat.before")->value_or(""));
    std::string player;
    for (const auto& entry : kept.entries) {
        if (entry.key == Define::PLAYERPREFS_KEY_PLAYERINFO) player = PlayerPrefs::ValueText(entry.value);
    }
    EXPECT_EQ(PlayerInfo::FromJson(player).value().EnemyLv(), 8) << "the game as it stood, not as last saved";
    EXPECT_TRUE(game.IsResumed()) << "the login and resume checks run for the new save";
}

}  // namespace
}  // namespace CommonLibrary

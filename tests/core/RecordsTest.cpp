/*
 * Exercises the records of a save: how they turn into JSON and back, and the rules their methods
 * keep. Most numbers are stored masked, and the test base supplies a pinned mask and a clock the
 * tests can move, so stored text and times can be compared exactly. The reading tests separate
 * absent members, which get a value, from malformed or out-of-range ones, which give an error
 * naming the member. The rest cover caps, level rules, party slots, timed states, login days and
 * backup codes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/RecordList.h"
#include "master/MasterDataManager.h"
#include "support/HeadlessTest.h"

namespace CommonLibrary {
namespace {

using Velmora::DateTime;
using Velmora::TimeSpan;

// Masked forms of small numbers under the pinned mask, as they appear in a save file.
constexpr int kM0 = 1513920225;
// Masking 1 flips the lowest bit of the masked 0, which is odd, so the stored number for 1 is one
// smaller than that for 0.
constexpr int kM1 = 1513920224;
// Times are 64 bits wide and have a mask of their own, so a zero time looks different from a zero
// count.
constexpr int64_t kMT0 = 4427502192700393207LL;

class RecordsTest : public Velmora::Testing::HeadlessTest {};

TEST_F(RecordsTest, StoredFormOfNewRecords) {
    // Whole strings are compared, which fixes the order of the members and the absence of spaces
    // as well as the values. In the format strings {0} and {1} are the masked 0 and 1, and {2} is
    // the masked zero time. Levels of a new character start at 1, its counts and its protection
    // level at 0. Booleans, the unlock type and the settings are stored unmasked.
    const std::pair<std::string, std::string> cases[] = {
        {BattleCharaOwnData(1).ToJson(),
         fmt::format("{{\"id\":{1},\"lv\":{1},\"limitBreakCount\":{0},\"attack2UsedCount\":{0},\"attack2Lv\":{1},"
                     "\"attack3UsedCount\":{0},\"attack3Lv\":{1},\"isAttendant1Open\":false,\"attendant1Id\":{0},"
                     "\"isAttendant2Open\":false,\"attendant2Id\":{0},\"sealReleasedCount\":{0},\"belongingsLv\":{1},"
                     "\"belongingsCount\":{0},\"expeditingId\":{0},\"expeditionEndTime\":{2},"
                     "\"isExpeditionFinished\":false,\"reviveCount\":{0},\"protectionLv\":{0}}}",
                     kM0, kM1, kMT0)},
        {SupportCharaOwnData(1).ToJson(),
         fmt::format("{{\"id\":{1},\"lv\":{1},\"limitBreakCount\":{0},\"isSecondEffectOpen\":false,"
                     "\"isEvolved\":false}}",
                     kM0, kM1)},
        {ItemOwnData(0, 1).ToJson(), fmt::format("{{\"id\":{},\"quantity\":{}}}", kM0, kM1)},
        {AchievedInfo(1, true).ToJson(), fmt::format("{{\"id\":{},\"isObtained\":true}}", kM1)},
        {UnlockedData(0, UnlockDataType::Bgm).ToJson(), fmt::format("{{\"unlockDataType\":1,\"id\":{}}}", kM0)},
        {SuppressionInfo(1, 0, 0).ToJson(),
         fmt::format("{{\"id\":{},\"cooltimeEndTime\":{},\"beatCount\":{}}}", kM1, kMT0, kM0)},
        {SettingInfo::Defaults(true).ToJson(),
         "{\"bgmVolume\":0.5,\"seVolume\":0.5,\"voiceVolume\":0.5,\"isShadowInvalid\":false,\"skyboxTypeInt\":1,"
         "\"fieldId\":1,\"titleId\":0}"},
        {RecordList::ToJson(std::deque<ItemOwnData>{}), "{\"target\":[]}"},
        {RecordList::ToJson(std::deque<AchievedInfo>{AchievedInfo(0, false), AchievedInfo(1, true)}),
         fmt::format("{{\"target\":[{{\"id\":{},\"isObtained\":false}},{{\"id\":{},\"isObtained\":true}}]}}", kM0,
                     kM1)},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(RecordsTest, PlayerInfoReadsBackTheSameValues) {
    // The values are chosen to strain the text form: negative numbers, a list with its own order,
    // a quote and a backslash that JSON must escape, and a character outside ASCII.
    PlayerInfo player;
    player.Initialize();
    player.SetIsTutorialEnd(true);
    player.SetBackGroundTime(DateTime::FromCivil(2026, 3, 31, 23, 59, 59).Ticks());
    player.IncreaseGold(1234567);
    player.IncreaseExp(-20);  // a negative amount is not rejected
    player.IncreaseCrystal(42);
    player.SetPurchasableProductIdList({3, 1, -7});
    player.AddPurchasedProductId(3);
    player.SetBackUpUserCode("01\"3\\56789");
    player.SetBackUpPassword("日1");
    player.SetPlayingBgmId(12);
    // Counts one backup and moves the next permitted time 24 hours on from the test clock, which
    // is what the last two checks read.
    player.UpdateBackUpInfo();

    const std::string text = player.ToJson();
    // Holds because none of the values set above contains a space.
    EXPECT_EQ(text.find(' '), std::string::npos);
    EXPECT_EQ(text.find("1234567"), std::string::npos) << "gold is stored masked";
    auto read = PlayerInfo::FromJson(text);
    ASSERT_TRUE(read) << read.error();
    // Writing the record again and comparing the text also covers members that have no check of
    // their own below.
    EXPECT_EQ(read->ToJson(), text);
    EXPECT_TRUE(read->IsTutorialEnd());
    EXPECT_EQ(read->BackGroundDateTime(), DateTime::FromCivil(2026, 3, 31, 23, 59, 59));
    EXPECT_EQ(read->Gold(), 1234567);
    EXPECT_EQ(read->Exp(), -20);
    EXPECT_EQ(read->CrystalCount(), 42);
    EXPECT_EQ(read->PurchasableProductIdList(), (std::vector<int>{3, 1, -7}));
    EXPECT_TRUE(read->IsPurchased(3));
    EXPECT_EQ(read->BackUpUserCode(), "01\"3\\56789");
    EXPECT_EQ(read->BackUpPassword(), "日1");
    EXPECT_EQ(read->BackUpCount(), 1);
    EXPECT_EQ(read->NextBackUpValidDateTime(), DefaultStart() + TimeSpan::FromHours(24));
}

TEST_F(RecordsTest, VolumesReadBackToTheSameFloat) {
    // A third and 0.1 need enough digits to come back as the same float, and 1e-7 is small enough
    // to be written with an exponent. The comparison is exact, without a tolerance.
    for (const float volume : {0.0f, 0.1f, 0.3f, 1.0f / 3.0f, 0.7f, 1.0f, 1e-7f}) {
        SettingInfo settings;
        settings.SetBgmVolume(volume);
        auto read = SettingInfo::FromJson(settings.ToJson());
        ASSERT_TRUE(read);
        EXPECT_EQ(read->BgmVolume(), volume);
    }
}

TEST_F(RecordsTest, AbsentMembersReadAsZero) {
    // An absent masked number must give 0 directly. Taking the mask off a plain 0 would give the
    // mask itself, 1513920225.
    auto player = PlayerInfo::FromJson("{\"isTutorialEnd\":true}");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->BackUpCount(), 0);
    EXPECT_EQ(player->Gold(), 0);
    EXPECT_EQ(player->LastLoginTime(), 0);
    EXPECT_TRUE(player->PurchasedProductIdList().empty());
    EXPECT_EQ(player->BackUpUserCode(), "");

    // Zero is not a usable field or title id, so the getters return 1 both for a stored 0 and for
    // an absent member. The volume becomes 0, not the 0.5 of a new record.
    auto settings = SettingInfo::FromJson("{\"fieldId\":0}");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->FieldId(), 1);
    EXPECT_EQ(settings->TitleId(), 1);
    EXPECT_EQ(settings->SkyboxType(), SkyboxType::Noon);
    EXPECT_EQ(settings->BgmVolume(), 0.0f);

    // An object without the target list reads as an empty list, not as an error.
    auto list = RecordList::FromJson<ItemOwnData>("{}");
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->empty());
}

TEST_F(RecordsTest, FieldsAddedLaterReadARawZeroAsZero) {
    // These two members accept an unmasked 0 beside the masked form that is normally written.
    // Unmasked like the others, it would turn into a huge count.
    auto chara = BattleCharaOwnData::FromJson("{\"reviveCount\":0,\"protectionLv\":0}");
    ASSERT_TRUE(chara);
    EXPECT_EQ(chara->ReviveCount(), 0);
    EXPECT_EQ(chara->ProtectionLv(), 0);
    auto old = BattleCharaOwnData::FromJson("{}");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->ReviveCount(), 0);
    EXPECT_EQ(old->ProtectionLv(), 0);
    // A stored level above the cap reads as the cap.
    auto over = BattleCharaOwnData::FromJson(fmt::format("{{\"protectionLv\":{}}}", Define::GetXor(12)));
    ASSERT_TRUE(over);
    EXPECT_EQ(over->ProtectionLv(), 10);
    EXPECT_TRUE(over->IsProtectionLvMax());
}

TEST_F(RecordsTest, MalformedTextNamesTheFault) {
    // The second text must appear in the error. 99999999999 does not fit 32 bits, and
    // 18446744073709551615 is the largest unsigned 64-bit number, which a signed one cannot hold.
    // [1,2] parses but is not an object, whereas the cut-off and the empty text do not parse at
    // all.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"gold\":\"many\"}", "\"gold\""},
        {"{\"gold\":1.5}", "\"gold\""},
        {"{\"gold\":99999999999}", "\"gold\""},
        {"{\"isTutorialEnd\":1}", "\"isTutorialEnd\""},
        {"{\"purchasedProductIdList\":[1,\"x\"]}", "\"purchasedProductIdList\""},
        {"{\"purchasedProductIdList\":[18446744073709551615]}", "\"purchasedProductIdList\""},
        {"{\"backUpUserCode\":5}", "\"backUpUserCode\""},
        {"[1,2]", "not a JSON object"},
        {"{\"gold\":", "not valid JSON"},
        {"", "not valid JSON"},
    };
    for (const auto& [text, why] : cases) {
        auto read = PlayerInfo::FromJson(text);
        ASSERT_FALSE(read) << text;
        EXPECT_NE(read.error().find(why), std::string::npos) << text << " -> " << read.error();
    }
    // 1e39 fits a double but lies above the largest float, about 3.4e38, so the fault is found
    // when the member is narrowed and the error can name it.
    auto volume = SettingInfo::FromJson("{\"bgmVolume\":1e39}");
    ASSERT_FALSE(volume);
    EXPECT_NE(volume.error().find("\"bgmVolume\""), std::string::npos);
    // The first element is good and the second is not, so the index in the error must count from 0
    // and the whole list is refused.
    auto list = RecordList::FromJson<ItemOwnData>(fmt::format("{{\"target\":[{{\"id\":{}}},{{\"id\":true}}]}}", kM1));
    ASSERT_FALSE(list);
    EXPECT_NE(list.error().find("target[1]"), std::string::npos) << list.error();
}

// Values the game never writes are read problems naming the field and the value, before any rule of
// the game does arithmetic on them.
TEST_F(RecordsTest, ValuesTheGameCannotReachAreReadProblems) {
    // Builds the stored form of a value, so the cases can state the value itself. The argument is
    // cut to 32 bits; time values go through GetXorL instead.
    const auto masked = [](int64_t v) { return Define::GetXor(static_cast<int>(v)); };
    struct Case {
        std::string text;
        std::string why;
    };
    // The errors show the unmasked value: what is stored for -1 is some large number, yet the
    // message says -1. The two extreme 64-bit times would overflow as soon as an interval was
    // added to or taken from them.
    const Case players[] = {
        {fmt::format("{{\"enemyLv\":{}}}", masked(-1)), "\"enemyLv\" holds -1"},
        {fmt::format("{{\"totalLoginCount\":{}}}", masked(INT32_MAX)), "\"totalLoginCount\" holds 2147483647"},
        {fmt::format("{{\"chara1SkillCooltime\":{}}}", masked(INT32_MAX)), "\"chara1SkillCooltime\" holds"},
        {fmt::format("{{\"backGroundTime\":{}}}", Define::GetXorL(INT64_MAX)), "\"backGroundTime\" holds"},
        {fmt::format("{{\"lastLoginTime\":{}}}", Define::GetXorL(INT64_MIN)), "\"lastLoginTime\" holds"},
        {fmt::format("{{\"lastLoginTime\":{}}}", Define::GetXorL(-1)), "not a time"},
    };
    for (const Case& c : players) {
        auto read = PlayerInfo::FromJson(c.text);
        ASSERT_FALSE(read) << c.text;
        EXPECT_NE(read.error().find(c.why), std::string::npos) << c.text << " -> " << read.error();
    }
    // The same kind of check for records inside a list, where one bad member makes the whole read
    // fail.
    const Case charas[] = {
        {fmt::format("{{\"target\":[{{\"id\":{},\"lv\":{}}}]}}", masked(1), masked(-1)), "\"lv\" holds -1"},
        {fmt::format("{{\"target\":[{{\"attack2Lv\":{}}}]}}", masked(1'000'000'000)),
         "\"attack2Lv\" holds 1000000000"},
    };
    for (const Case& c : charas) {
        auto read = RecordList::FromJson<BattleCharaOwnData>(c.text);
        ASSERT_FALSE(read) << c.text;
        EXPECT_NE(read.error().find(c.why), std::string::npos) << c.text << " -> " << read.error();
    }
    // What an absent member reads as (0 here) always reads, since the game writes it back.
    EXPECT_TRUE(RecordList::FromJson<BattleCharaOwnData>(RecordList::ToJson(std::deque<BattleCharaOwnData>(1))));
    // The ends of what the game reaches still read.
    PlayerInfo player;
    player.Initialize();
    player.SetEnemyLv(5'000'000);
    player.SetChara2SpecialSkillCooltime(0);
    EXPECT_TRUE(PlayerInfo::FromJson(player.ToJson()));
    BattleCharaOwnData chara(7);
    // Thirty calls pass the cap of 25, so the count is at its highest and the level limit at 150.
    // The loop after this then has the full range to climb.
    for (int i = 0; i < 30; ++i) chara.IncreateLimitBreakCount();
    while (chara.Lv() < chara.MaxLv()) chara.LvUp();
    EXPECT_TRUE(RecordList::FromJson<BattleCharaOwnData>(RecordList::ToJson(std::deque<BattleCharaOwnData>{chara})));
}

// Counting up stops at the top of a counter's range, so that the save the game writes reads again.
TEST_F(RecordsTest, CountersAtTheTopOfTheirRangeStayReadable) {
    // Used below both as the starting value and as the expected one, so a change of the limit
    // needs no change here.
    const int top = static_cast<int>(Fields::kMaxCount);
    PlayerInfo player;
    player.Initialize();
    player.SetTotalLoginCount(top);
    player.SetConsecutiveLoginCount(top);
    player.SetTotalPlayMinutes(top);
    player.SetEnemyLv(top);
    player.SetEnemyLapCount(top);
    player.SetBackUpCount(top);
    // The number of ladder rows stands for the last encounter. Going on from there ends a lap, so
    // the lap count is due to rise as well as the enemy level.
    player.SetBattlingEnemyEncountId(
        static_cast<int>(Velmora::Master::MasterDataManager::Instance().EnemyEncountMaster().param.size()));
    // A login one calendar day later raises both the total and the consecutive count; on the same
    // day neither would move and their caps would go untested.
    Clock().Advance(TimeSpan::FromDays(1));
    player.Login();
    player.IncreasePlayMinutes();
    player.GoOnToNextEnemy();
    player.UpdateBackUpInfo();
    auto read = PlayerInfo::FromJson(player.ToJson());
    ASSERT_TRUE(read) << read.error();
    for (const int value : {read->TotalLoginCount(), read->ConsecutiveLoginCount(), read->TotalPlayMinutes(),
                            read->EnemyLv(), read->EnemyLapCount(), read->BackUpCount()}) {
        EXPECT_EQ(value, top);
    }
    // This counter belongs to another record and has to stop at the same limit by itself.
    SuppressionInfo beaten(1, 0, top);
    beaten.IncrementBeatCount();
    EXPECT_EQ(beaten.BeatCount(), top);
}

// A number beyond the double range is the library's out_of_range error, read as any other fault.
TEST_F(RecordsTest, NumbersBeyondTheDoubleRangeAreReadProblems) {
    // The parser gives up on this number before any member is looked at, so the error speaks of
    // the JSON and not of the volume, unlike 1e39, which does get as far as the member.
    auto volume = SettingInfo::FromJson("{\"bgmVolume\":1e400}");
    ASSERT_FALSE(volume);
    EXPECT_NE(volume.error().find("not valid JSON"), std::string::npos) << volume.error();
}

TEST_F(RecordsTest, AdditionsClampAtTheirCaps) {
    PlayerInfo player;
    // 9999990 + 20 would be 10000010, so the sum is cut to 9999999. Experience has the same cap
    // and crystals stop at 9999.
    player.IncreaseGold(9999990);
    player.IncreaseGold(20);
    EXPECT_EQ(player.Gold(), 9999999);
    player.IncreaseGold(INT32_MAX);  // would wrap past the cap in 32 bits
    EXPECT_EQ(player.Gold(), 9999999);
    player.IncreaseExp(10000000);
    EXPECT_EQ(player.Exp(), 9999999);
    player.IncreaseCrystal(10005);
    EXPECT_EQ(player.CrystalCount(), 9999);
    // 9999 - 10000 leaves -1, so a caller has to compare the balance with the price before
    // spending.
    player.UseCrystal(10000);  // spending does not clamp
    EXPECT_EQ(player.CrystalCount(), -1);

    ItemOwnData item(5, 9990);
    item.IncreaseQuantity(100);
    EXPECT_EQ(item.Quantity(), 9999);
    // Items behave differently from crystals: taking 10000 from 9999 stops at 0.
    item.DecreateQuantity(10000);
    EXPECT_EQ(item.Quantity(), 0);
}

TEST_F(RecordsTest, LimitBreakBeyondTheCapGivesTheBonusItem) {
    // The bonus goes into the inventory held by the game manager, not into the character record,
    // so the two are checked separately.
    auto& game = GameManager::Instance();
    BattleCharaOwnData battle(7);
    for (int i = 0; i < 25; ++i) battle.IncreateLimitBreakCount();
    EXPECT_EQ(battle.LimitBreakCount(), 25);
    EXPECT_EQ(battle.MaxLv(), 150);
    EXPECT_EQ(game.GetItemOwnDataById(Define::MAX_LIMITBREAK_BONUS_ITEM_ID).Quantity(), 0);
    // The 26th break leaves the count at 25 and adds one bonus item instead.
    battle.IncreateLimitBreakCount();
    EXPECT_EQ(battle.LimitBreakCount(), 25);
    EXPECT_EQ(game.GetItemOwnDataById(Define::MAX_LIMITBREAK_BONUS_ITEM_ID).Quantity(), 1);

    SupportCharaOwnData support(3);
    // Support characters stop at 20, so the 21st call is the one that pays. It gives the same
    // item, which makes 2 together with the one from above.
    for (int i = 0; i < 21; ++i) support.IncreateLimitBreakCount();
    EXPECT_EQ(support.LimitBreakCount(), 20);
    EXPECT_EQ(support.MaxLv(), 150);
    EXPECT_EQ(game.GetItemOwnDataById(Define::MAX_LIMITBREAK_BONUS_ITEM_ID).Quantity(), 2);
}

TEST_F(RecordsTest, LevelsStopAtTheirCaps) {
    // Each loop makes more calls than the cap allows, so the surplus calls must have no effect.
    // Without limit breaks a battle character stops at level 100, and 25 breaks add 50 levels to
    // that.
    BattleCharaOwnData chara(1);
    for (int i = 0; i < 120; ++i) chara.LvUp();
    EXPECT_EQ(chara.Lv(), 100);
    for (int i = 0; i < 20; ++i) chara.IncreaseReleaseSealCount();
    EXPECT_EQ(chara.SealReleasedCount(), 15);
    for (int i = 0; i < 120; ++i) chara.IncreaseBelongingsLv();
    EXPECT_EQ(chara.BelongingsLv(), 99);
    for (int i = 0; i < 12; ++i) chara.IncreaseProtectionLv();
    EXPECT_EQ(chara.ProtectionLv(), 10);

    SupportCharaOwnData support(1);
    // The starting limit is 50 for support characters, and their 20 breaks raise it to 150.
    for (int i = 0; i < 60; ++i) support.LvUp();
    EXPECT_EQ(support.Lv(), 50);
}

TEST_F(RecordsTest, ReviveOnceResetsTheLevel) {
    BattleCharaOwnData chara(1);
    // Forty steps from level 1 reach 41, so the fall back to 1 is clearly visible.
    for (int i = 0; i < 40; ++i) chara.LvUp();
    chara.IncreateReviveCount();
    EXPECT_EQ(chara.Lv(), 1);
    EXPECT_EQ(chara.ReviveCount(), 1);
    for (int i = 0; i < 4; ++i) chara.LvUp();
    // A character already revived is left as it is: the level stays at 1 + 4 = 5 and the count at
    // 1.
    chara.IncreateReviveCount();
    EXPECT_EQ(chara.Lv(), 5);
    EXPECT_EQ(chara.ReviveCount(), 1);
}

TEST_F(RecordsTest, SkillLevelsNeedAsManyUsesAsTheLevel) {
    BattleCharaOwnData chara(1);
    // Level n needs n uses to rise. One use takes level 1 to 2 and resets the progress, and the
    // next two take it to 3. The result is true just for the use that raises the level.
    EXPECT_TRUE(chara.IncreaseSkillUsedCount(BattleAttackType::Skill));
    EXPECT_EQ(chara.Attack2Lv(), 2);
    EXPECT_EQ(chara.Attack2UsedCountInNowLv(), 0);
    EXPECT_FALSE(chara.IncreaseSkillUsedCount(BattleAttackType::Skill));
    EXPECT_EQ(chara.Attack2UsedCountInNowLv(), 1);
    EXPECT_TRUE(chara.IncreaseSkillUsedCount(BattleAttackType::Skill));
    EXPECT_EQ(chara.Attack2Lv(), 3);
    EXPECT_EQ(chara.Attack3Lv(), 1) << "the spell card counts apart";
    EXPECT_FALSE(chara.IncreaseSkillUsedCount(BattleAttackType::Normal));

    int ups = 0;
    // Going from level 1 to 99 takes 1 + 2 + ... + 98 = 99 * 98 / 2 = 4851 uses. The 50 extra
    // calls must neither raise the level nor be counted. Adding up the boolean results counts the
    // level-ups, 98 in total.
    for (int i = 0; i < 99 * 98 / 2 + 50; ++i) ups += chara.IncreaseSkillUsedCount(BattleAttackType::SpecialSkill);
    EXPECT_EQ(ups, 98);
    EXPECT_EQ(chara.Attack3Lv(), 99);
    EXPECT_EQ(chara.Attack3UsedCount(), 99 * 98 / 2) << "uses stop counting at the top level";
}

TEST_F(RecordsTest, SallyToggle) {
    struct Case {
        int slot1, slot2, chara, after1, after2;
    };
    // Choosing a character who is in a slot empties that slot. Anyone else takes the first free
    // slot, and when both are taken nothing changes. With both free, just the first is filled.
    const Case cases[] = {
        {1, 2, 1, 0, 2}, {1, 2, 2, 1, 0}, {0, 2, 5, 5, 2}, {1, 0, 5, 1, 5}, {1, 2, 5, 1, 2}, {0, 0, 5, 5, 0},
    };
    for (const auto& c : cases) {
        PlayerInfo player;
        player.SetSallyBattleCharas(c.slot1, c.slot2);
        player.SetSallyBattleChara(c.chara);
        EXPECT_EQ(player.BattleCharaId1(), c.after1) << c.slot1 << "," << c.slot2 << " + " << c.chara;
        EXPECT_EQ(player.BattleCharaId2(), c.after2) << c.slot1 << "," << c.slot2 << " + " << c.chara;
    }

    PlayerInfo player;
    player.SetSallyBattleCharas(1, 2);
    EXPECT_TRUE(player.IsBattleCharaOccupied());
    // The suppression pair takes the place of the normal one, which is set aside until it is
    // restored. Meanwhile IsSallying answers for the new pair.
    player.SetSallyBattleCharaForSuppression(7, 8);
    EXPECT_TRUE(player.IsSallying(7));
    EXPECT_FALSE(player.IsSallying(1));
    EXPECT_FALSE(player.ToJson().empty());
    // Puts 1 and 2 back and clears the first temporary slot, so the set-aside pair does not
    // linger.
    player.RestoreNormalBattleChara();
    EXPECT_EQ(player.BattleCharaId1(), 1);
    EXPECT_EQ(player.BattleCharaId2(), 2);
    EXPECT_EQ(player.TempBattleCharaId1(), 0);
}

TEST_F(RecordsTest, TimedStateComparesWithNow) {
    PlayerInfo player;
    player.Initialize();
    EXPECT_FALSE(player.IsWithInExpUpTime()) << "0 is long past";
    player.SetExpUpTime(5);
    // The end itself still counts as within the time; one tick later it does not.
    Clock().Advance(TimeSpan::FromMinutes(5));
    EXPECT_TRUE(player.IsWithInExpUpTime());
    Clock().Advance(TimeSpan(1));
    EXPECT_FALSE(player.IsWithInExpUpTime());

    EXPECT_TRUE(player.IsBackUpValidTime());
    player.UpdateBackUpInfo();
    EXPECT_TRUE(player.IsWithInNextBackUpTime());
    EXPECT_FALSE(player.IsBackUpValidTime());
    // 24 hours alone land exactly on the next permitted time, so one more tick is added to pass
    // it.
    Clock().Advance(TimeSpan::FromHours(24));
    Clock().Advance(TimeSpan(1));
    EXPECT_TRUE(player.IsBackUpValidTime());

    player.SetShopRefreshTime();
    EXPECT_EQ(player.NextShopRefreshDateTime(), Rt().Now() + TimeSpan::FromMinutes(15));

    SuppressionInfo info(4, (Rt().Now() + TimeSpan::FromSeconds(90)).Ticks(), 0);
    EXPECT_TRUE(info.IsWithInCooltime());
    EXPECT_EQ(info.RestTime(), TimeSpan::FromSeconds(90));
    // One second past the end the remaining time is 90 - 91 = -1 second. It is not held at zero,
    // so code that shows it must check the cooldown first.
    Clock().Advance(TimeSpan::FromSeconds(91));
    EXPECT_FALSE(info.IsWithInCooltime());
    EXPECT_EQ(info.RestTime(), -TimeSpan::FromSeconds(1));

    BattleCharaOwnData chara(1);
    chara.SetExpedition(3, 600);
    EXPECT_TRUE(chara.IsExpediting());
    EXPECT_EQ(chara.ExpeditionEndDateTime(), Rt().Now() + TimeSpan::FromSeconds(600));
    // The finished flag is set first so that clearing has something to reset. Clearing drops the
    // flag, the place and the end time together.
    chara.SetExpeditionFinished();
    chara.ClearExpedition();
    EXPECT_FALSE(chara.IsExpediting());
    EXPECT_FALSE(chara.IsExpeditionFinished());
    EXPECT_EQ(chara.ExpeditionEndTime(), 0);
}

TEST_F(RecordsTest, LoginCountsCalendarDays) {
    struct Case {
        DateTime last;
        DateTime now;
        bool newDay;
        int total;
        int consecutive;
    };
    // Calendar dates decide, not elapsed hours: two minutes across midnight make a new day, while
    // nearly 24 hours within one date do not. Missing a day sets the consecutive count to 0, not
    // 1, though the total still rises. A last login dated after today changes neither count.
    const Case cases[] = {
        {DateTime::FromCivil(2026, 3, 31, 23, 59), DateTime::FromCivil(2026, 4, 1, 0, 1), true, 4, 4},
        {DateTime::FromCivil(2026, 3, 30, 12, 0), DateTime::FromCivil(2026, 4, 1, 9, 0), true, 4, 0},
        {DateTime::FromCivil(2026, 4, 1, 0, 0), DateTime::FromCivil(2026, 4, 1, 23, 59), false, 3, 3},
        {DateTime::FromCivil(2026, 4, 2, 8, 0), DateTime::FromCivil(2026, 4, 1, 9, 0), false, 3, 3},  // clock back
    };
    for (const auto& c : cases) {
        PlayerInfo player;
        player.SetTotalLoginCount(3);
        player.SetConsecutiveLoginCount(3);
        player.SetLastLoginTime(c.last.Ticks());
        // The clock has to be set before the login, which takes the current time from it.
        Clock().Set(c.now);
        EXPECT_EQ(player.Login(), c.newDay) << c.last.ToString();
        EXPECT_EQ(player.TotalLoginCount(), c.total) << c.last.ToString();
        EXPECT_EQ(player.ConsecutiveLoginCount(), c.consecutive) << c.last.ToString();
        // The login time is stored even when no new day is counted, and also when the clock has
        // gone back, so the next login is compared with the earlier date.
        EXPECT_EQ(player.LastLoginDateTime(), c.now);
    }
}

TEST_F(RecordsTest, BackupCodesComeFromTheSystemSourceNotTheClock) {
    PlayerInfo first;
    first.GenerateBackUpUserCodeAndPassword();
    // The code has ten characters and the password four, digits alone. They are kept as text, so
    // leading zeros survive.
    EXPECT_EQ(first.BackUpUserCode().size(), 10u);
    EXPECT_EQ(first.BackUpPassword().size(), 4u);
    EXPECT_EQ(first.BackUpUserCode().find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(first.BackUpPassword().find_first_not_of("0123456789"), std::string::npos);
    EXPECT_FALSE(first.IsBackUpUserCodeAndPasswordFixed()) << "no backup made yet";

    // A restarted game at the same moment with the same seed still draws a different code.
    StartRuntime(DefaultStart(), 1);
    PlayerInfo second;
    second.GenerateBackUpUserCodeAndPassword();
    EXPECT_NE(first.BackUpUserCode(), second.BackUpUserCode());
    // Making a backup is what fixes the code and password; generating them is not enough, as the
    // check on the first record shows.
    second.UpdateBackUpInfo();
    EXPECT_TRUE(second.IsBackUpUserCodeAndPasswordFixed());
}

}  // namespace
}  // namespace CommonLibrary

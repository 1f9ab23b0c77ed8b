// The cloud client against the real backup server: the record written whole and read back, the
// restore guards in their order, and exactly one answer for every operation, also when the server
// is down, slow, or the client goes away.
#include <gtest/gtest.h>

#include <optional>

#include "cloud/CloudTest.h"
#include "core/Define.h"
#include "core/RandomUtils.h"

namespace Velmora {
namespace {

using CommonLibrary::RandomUtils;

std::string NewUserCode() { return RandomUtils::GenerateRandomPassword(10, "0123456789"); }

SaveData Backup(const std::string& userCode, const std::string& password) {
    return SaveData(2, userCode, password, R"({"bgmVolume":0.25})", R"({"enemyLv":7})", R"({"target":[{"id":1}]})",
                    R"({"target":[]})", R"({"target":[{"id":41,"quantity":2}]})", R"({"target":[]})",
                    R"({"target":[]})", R"({"target":[{"id":2}]})");
}

class CloudBackupManagerTest : public Testing::CloudTest {
protected:
    // Each operation's outcome, counted, so that a second callback shows.
    struct Outcome {
        int calls = 0;
        std::optional<CloudErrorType> error;
        std::optional<SaveData> record;
        std::optional<bool> exists;
        bool Done() const { return calls > 0; }
    };
    CloudBackupManager& Cloud() { return CloudBackupManager::Instance(); }

    CloudBackupManager::OnError Failed(Outcome& o) {
        return [&o](CloudErrorType e) {
            ++o.calls;
            o.error = e;
        };
    }
    Outcome Connect() {
        Outcome o;
        Cloud().Connect([&o] { ++o.calls; }, Failed(o));
        EXPECT_TRUE(RunUntil([&] { return o.Done(); }));
        return o;
    }
    Outcome Insert(const SaveData& saveData) {
        Outcome o;
        Cloud().InsertOrUpdateSaveData(saveData, [&o] { ++o.calls; }, Failed(o));
        EXPECT_TRUE(RunUntil([&] { return o.Done(); }));
        return o;
    }
    Outcome Exists(const std::string& userCode) {
        Outcome o;
        Cloud().IsUserCodeAlreadyExists(
            userCode,
            [&o](bool exists) {
                ++o.calls;
                o.exists = exists;
            },
            Failed(o));
        EXPECT_TRUE(RunUntil([&] { return o.Done(); }));
        return o;
    }
    void StartSelect(Outcome& o, const std::string& userCode, const std::string& password) {
        Cloud().SelectSaveDataByUserCode(
            userCode, password,
            [&o](SaveData s) {
                ++o.calls;
                o.record = std::move(s);
            },
            Failed(o));
    }
    Outcome Select(const std::string& userCode, const std::string& password) {
        Outcome o;
        StartSelect(o, userCode, password);
        EXPECT_TRUE(RunUntil([&] { return o.Done(); }));
        return o;
    }
    Outcome SelectAt(const std::string& userCode, const std::string& password, DateTime at) {
        Outcome o;
        StartSelect(o, userCode, password);
        EXPECT_TRUE(RunUntilAt([&] { return o.Done(); }, at));
        return o;
    }
    // Every callback has run once, and no answer is still on its way.
    void ExpectSettled(const Outcome& o) {
        EXPECT_TRUE(RunUntil([this] { return Cloud().PendingRequests() == 0; }));
        Rt().RunFrames(3);
        EXPECT_EQ(o.calls, 1);
    }
};

TEST_F(CloudBackupManagerTest, ABackupIsReadBackAsWrittenAndABackupReplacesTheWholeRecord) {
    ASSERT_FALSE(Connect().error);
    const std::string code = NewUserCode();
    const Outcome free = Exists(code);
    EXPECT_EQ(free.exists, false);

    const SaveData written = Backup(code, "0427");
    ASSERT_FALSE(Insert(written).error);
    EXPECT_EQ(Exists(code).exists, true);
    const Outcome read = Select(code, "0427");
    ASSERT_TRUE(read.record) << static_cast<int>(read.error.value_or(CloudErrorType::Cancelled));
    EXPECT_EQ(*read.record, written);
    ExpectSettled(read);

    // The read stamped the record; the next backup drops the stamp with everything else it held.
    const auto stamped = RawRecord(code);
    ASSERT_TRUE(stamped && stamped->restoreDateTime);
    SaveData later = Backup(code, "0427");
    later.SetPlayerData(R"({"enemyLv":8})");
    later.SetSuppressionDataList("");
    const DateTime sentAt = Rt().Now();
    ASSERT_FALSE(Insert(later).error);
    const auto replaced = RawRecord(code);
    ASSERT_TRUE(replaced);
    EXPECT_FALSE(replaced->restoreDateTime.has_value());
    EXPECT_EQ(replaced->playerData, R"({"enemyLv":8})");
    EXPECT_EQ(replaced->backUpDateTime, sentAt.Ticks());
}

TEST_F(CloudBackupManagerTest, TheRestoreStampHoldsForExactlyTwentyFourHours) {
    ASSERT_FALSE(Connect().error);
    const std::string code = NewUserCode();
    ASSERT_FALSE(Insert(Backup(code, "1111")).error);
    ASSERT_TRUE(Select(code, "1111").record);
    // The stamp is written after the read has answered: wait until it is on the server.
    ASSERT_TRUE(RunUntil([this] { return Cloud().PendingRequests() == 0; }));
    const auto stamped = RawRecord(code);
    ASSERT_TRUE(stamped && stamped->restoreDateTime);
    // Tick counts of today are far above 2^53: a detour through floating point would be off by dozens.
    const DateTime restored(*stamped->restoreDateTime);
    ASSERT_GT(restored.Ticks(), int64_t{1} << 53);

    const TimeSpan day = TimeSpan::FromHours(CommonLibrary::Define::RESTORE_MIN_DURATIN);
    EXPECT_EQ(SelectAt(code, "1111", restored + TimeSpan::FromHours(23)).error, CloudErrorType::RestoreInvalid);
    EXPECT_EQ(SelectAt(code, "1111", restored + day - TimeSpan(1)).error, CloudErrorType::RestoreInvalid);
    const Outcome allowed = SelectAt(code, "1111", restored + day + TimeSpan(1));
    EXPECT_TRUE(allowed.record.has_value());
    ExpectSettled(allowed);
}

TEST_F(CloudBackupManagerTest, TheRestoreGuardsAnswerInTheirOrder) {
    ASSERT_FALSE(Connect().error);
    const std::string code = NewUserCode();
    ASSERT_FALSE(Insert(Backup(code, "2468")).error);
    // A record without a password, as no game writes it: no password opens it.
    const std::string bare = NewUserCode();
    Raw("POST", "SaveData", R"({"val":{")" + bare + R"(":{"Password":"","SettingData":"{}","PlayerData":"{}",)"
                                R"("BattleCharaOwnList":"{}","SupportCharaOwnList":"{}","ItemOwnList":"{}",)"
                                R"("AchievedDataList":"{}","UnlockedDataList":"{}"}}})");
    // A record whose children are not the game's texts.
    const std::string odd = NewUserCode();
    Raw("POST", "SaveData", R"({"val":{")" + odd + R"(":{"Password":"2468","PlayerData":{"enemyLv":3}}}})");

    struct Case {
        std::string code, password;
        CloudErrorType error;
    };
    const Case cases[] = {
        {NewUserCode(), "2468", CloudErrorType::DataNotFound},
        {code, "2469", CloudErrorType::PasswordIncorrect},
        {code, "", CloudErrorType::PasswordIncorrect},
        {bare, "", CloudErrorType::PasswordIncorrect},
        {odd, "2468", CloudErrorType::InsertDataFailed},
        {code + "/Password", "2468", CloudErrorType::DataNotFound},
        {"../SaveData", "2468", CloudErrorType::DataNotFound},
    };
    for (const Case& c : cases) {
        const Outcome o = Select(c.code, c.password);
        EXPECT_EQ(o.error, c.error) << c.code << " / " << c.password;
        ExpectSettled(o);
    }
    // None of the refused reads stamped the record.
    const auto record = RawRecord(code);
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->restoreDateTime.has_value());
}

TEST_F(CloudBackupManagerTest, CodesThatAreNotKeysAreRefusedWithoutARequest) {
    ASSERT_FALSE(Connect().error);
    Outcome o;
    StartSelect(o, "12345/6789", "0000");
    EXPECT_EQ(Cloud().PendingRequests(), 0u);
    EXPECT_EQ(o.calls, 0) << "never inside the call";
    Rt().RunFrames(2);
    EXPECT_EQ(o.error, CloudErrorType::DataNotFound);
    EXPECT_EQ(o.calls, 1);
}

TEST_F(CloudBackupManagerTest, ServersThatCannotBeReachedEndInOneError) {
    Testing::SilentServer silent;
    struct Case {
        const char* what;
        std::string url;
        std::string password;
    };
    const Case cases[] = {
        {"nobody listens", Testing::ClosedPortUrl(), CloudSettings().password},
        {"never answers", silent.Url(), CloudSettings().password},
        {"wrong account password", Url(), "not-the-password"},
    };
    for (const Case& c : cases) {
        CloudSettings settings;
        settings.url = c.url;
        settings.password = c.password;
        settings.timeoutSeconds = 1;
        Cloud().SetSettings(settings);
        const Outcome o = Connect();
        EXPECT_EQ(o.error, CloudErrorType::CannotConnect) << c.what;
        EXPECT_FALSE(Cloud().IsConnected()) << c.what;
        ExpectSettled(o);
    }
}

TEST_F(CloudBackupManagerTest, WithoutANetworkOnlyAServerOnThisMachineIsAsked) {
    Rt().Platform().SetNetworkReachable(false);
    CloudSettings far;
    far.url = "http://backup.example.org:5757";
    Cloud().SetSettings(far);
    Outcome o;
    Cloud().Connect([&] { ++o.calls; }, Failed(o));
    EXPECT_EQ(Cloud().PendingRequests(), 0u);
    Rt().RunFrames(2);
    EXPECT_EQ(o.error, CloudErrorType::CannotConnect);
    EXPECT_EQ(o.calls, 1);

    UseServer(Url());
    EXPECT_FALSE(Connect().error) << "the test server is on this machine";
}

TEST_F(CloudBackupManagerTest, OperationsWithoutASignInFailWithoutARequest) {
    Outcome write;
    Cloud().InsertOrUpdateSaveData(Backup(NewUserCode(), "1234"), [&] { ++write.calls; }, Failed(write));
    Outcome exists;
    Cloud().IsUserCodeAlreadyExists(NewUserCode(), [&](bool) { ++exists.calls; }, Failed(exists));
    EXPECT_EQ(Cloud().PendingRequests(), 0u);
    ASSERT_TRUE(RunUntil([&] { return write.Done() && exists.Done(); }));
    EXPECT_EQ(write.error, CloudErrorType::InsertDataFailed);
    EXPECT_EQ(exists.error, CloudErrorType::SelectDataFailed);
}

TEST_F(CloudBackupManagerTest, RequestsStillOpenWhenTheClientGoesAwayAreAnsweredOnce) {
    Testing::SilentServer silent;
    int calls = 0;
    HttpResponse last;
    {
        CloudHttpClient http(Rt().Frames().Dispatcher(), 30);
        for (int i = 0; i < 3; ++i) {
            http.Send({"GET", silent.Url() + "/ping/velmora", {}, {}}, [&](HttpResponse r) {
                ++calls;
                last = std::move(r);
            });
        }
        Rt().RunFrames(3);
        EXPECT_EQ(calls, 0);
    }
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(last.cancelled);
    Rt().RunFrames(3);
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace Velmora

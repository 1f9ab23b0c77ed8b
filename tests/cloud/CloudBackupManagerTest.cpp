// The cloud client against the real backup server: the record written whole and read back, the
// server's checks of code and password, and exactly one answer for every operation, also when the
// server is down, slow, or the client goes away.
#include <gtest/gtest.h>

#include <optional>
#include <regex>

#include "cloud/CloudTest.h"
#include "core/Define.h"
#include "core/RandomUtils.h"

namespace Velmora {
namespace {

using CommonLibrary::RandomUtils;

// Ten random digits, the shape of the codes the server issues. No record is made for the code
// here, so a test may use it as an unknown code or write a raw record under it.
std::string NewUserCode() { return RandomUtils::GenerateRandomPassword(10, "0123456789"); }

// Builds a save whose code and password stand twice: as arguments of their own and inside the
// player JSON. That lets a test see what becomes of the inner copy. With both empty it is a first
// backup, for which the server issues the pair.
SaveData Backup(const std::string& userCode, const std::string& password) {
    return SaveData(2, userCode, password, R"({"bgmVolume":0.25})",
                    R"({"enemyLv":7,"backUpUserCode":")" + userCode + R"(","backUpPassword":")" + password + R"("})",
                    R"({"target":[{"id":1}]})", R"({"target":[]})", R"({"target":[{"id":41,"quantity":2}]})",
                    R"({"target":[]})", R"({"target":[]})", R"({"target":[{"id":2}]})");
}

// The helpers start an operation, run frames until one of its callbacks has counted, and return
// the Outcome. They wait with EXPECT, not ASSERT, because gtest's ASSERT macros need a function
// that returns void.
class CloudBackupManagerTest : public Testing::CloudTest {
protected:
    // Each operation's outcome, counted, so that a second callback shows.
    struct Outcome {
        // Raised by the success and the failure callback alike, so Done() tells that an answer
        // came, not which one.
        int calls = 0;
        // Empty after a success. Comparing it with an error code is then false too, so an
        // EXPECT_EQ on it also fails when the operation unexpectedly succeeds.
        std::optional<CloudErrorType> error;
        std::optional<SaveData> record;
        std::string userCode, password;
        bool Done() const { return calls > 0; }
    };
    CloudBackupManager& Cloud() { return CloudBackupManager::Instance(); }

    // The callback keeps a reference to `o`, so the Outcome has to live until the answer has come.
    CloudBackupManager::OnError Failed(Outcome& o) {
        return [&o](CloudErrorType e) {
            ++o.calls;
            o.error = e;
        };
    }
    Outcome Connect() {
        Outcome o;
        Cloud().Connect([&o] { ++o.calls; }, Failed(o));
        // A missing answer has to be reported here: the Outcome would come back without an error,
        // and a caller that checks `error` alone would take it for a success.
        EXPECT_TRUE(RunUntil([&] { return o.Done(); }));
        return o;
    }
    Outcome Create(const SaveData& saveData) {
        Outcome o;
        Cloud().CreateSaveData(
            saveData,
            [&o](std::string userCode, std::string password) {
                ++o.calls;
                o.userCode = std::move(userCode);
                o.password = std::move(password);
            },
            Failed(o));
        EXPECT_TRUE(RunUntil([&] { return o.Done(); }));
        return o;
    }
    // A backup made on the server, as SaveData the device then holds.
    SaveData Created() {
        // The server's answer supplies the code and password. The save is then rebuilt around
        // them, so its player text carries them as well.
        const Outcome o = Create(Backup("", ""));
        EXPECT_FALSE(o.error);
        return Backup(o.userCode, o.password);
    }
    Outcome Replace(const SaveData& saveData) {
        Outcome o;
        Cloud().InsertOrUpdateSaveData(saveData, [&o] { ++o.calls; }, Failed(o));
        EXPECT_TRUE(RunUntil([&] { return o.Done(); }));
        return o;
    }
    Outcome Stamp(const std::string& userCode, const std::string& password) {
        Outcome o;
        Cloud().StampRestore(userCode, password, [&o] { ++o.calls; }, Failed(o));
        EXPECT_TRUE(RunUntil([&] { return o.Done(); }));
        return o;
    }
    // Returns without waiting, so that a test can look at the state between the call and the
    // answer. The caller owns the Outcome and must keep it alive until then.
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
    // A restore asked at the device's time `at`.
    Outcome SelectAt(const std::string& userCode, const std::string& password, DateTime at) {
        Outcome o;
        // The clock is set before the request starts, so the 24-hour check sees `at`. It is not
        // set back afterwards.
        Clock().Set(at);
        StartSelect(o, userCode, password);
        EXPECT_TRUE(RunUntil([&] { return o.Done(); }));
        return o;
    }
    // Every callback has run once, and no answer is still on its way.
    void ExpectSettled(const Outcome& o) {
        // First the open requests have to reach zero, then a few more frames run, so that a
        // callback still queued for a frame is delivered before the count is read.
        EXPECT_TRUE(RunUntil([this] { return Cloud().PendingRequests() == 0; }));
        Rt().RunFrames(3);
        EXPECT_EQ(o.calls, 1);
    }
};

TEST_F(CloudBackupManagerTest, ABackupIsReadBackAsWrittenAndABackupReplacesTheWholeRecord) {
    ASSERT_FALSE(Connect().error);
    const Outcome created = Create(Backup("", ""));
    ASSERT_FALSE(created.error);
    EXPECT_TRUE(std::regex_match(created.userCode, std::regex("[0-9]{10}"))) << created.userCode;
    EXPECT_TRUE(std::regex_match(created.password, std::regex("[0-9]{4}"))) << created.password;
    // This makes a second record on the server; the rest of the test goes on with the first one.
    EXPECT_NE(Create(Backup("", "")).userCode, created.userCode) << "every first backup has a code of its own";

    const SaveData written = Backup(created.userCode, created.password);
    const Outcome read = Select(created.userCode, created.password);
    // The fallback value serves the failure text alone, for the case that neither a record nor an
    // error came.
    ASSERT_TRUE(read.record) << static_cast<int>(read.error.value_or(CloudErrorType::Cancelled));
    EXPECT_EQ(read.record->SettingData(), written.SettingData());
    EXPECT_EQ(read.record->ItemOwnList(), written.ItemOwnList());
    EXPECT_EQ(read.record->SuppressionDataList(), written.SuppressionDataList());
    EXPECT_EQ(read.record->UserCode(), created.userCode);
    // The stored child is a hash, so this text has to stem from the password given to Select.
    EXPECT_EQ(read.record->Password(), created.password);
    // The server keeps no password in the clear: its child is a salted hash, and the player record's
    // copy inside "PlayerData" is blanked.
    EXPECT_EQ(read.record->PlayerData(), R"({"enemyLv":7,"backUpUserCode":"","backUpPassword":""})");
    std::string stored;
    ASSERT_TRUE(RawRecord(created.userCode, &stored));
    // With start position 0, rfind can match at index 0 alone, which makes this a test for the
    // prefix.
    EXPECT_EQ(stored.rfind("scrypt$", 0), 0u) << stored;
    EXPECT_EQ(stored.find(created.password), std::string::npos);
    ExpectSettled(read);

    // Reading is not restoring: only the stamp, sent once the device has the save, marks it.
    EXPECT_FALSE(RawRecord(created.userCode)->restoreDateTime.has_value());
    ASSERT_FALSE(Stamp(created.userCode, created.password).error);
    ASSERT_TRUE(RawRecord(created.userCode)->restoreDateTime.has_value());

    // The next backup drops the stamp with everything else it held, and keeps the password.
    SaveData later = written;
    // Code and password stay as they were, so the replace finds the same record. The new player
    // text has no backup fields to blank and can be compared literally below.
    later.SetPlayerData(R"({"enemyLv":8})");
    later.SetSuppressionDataList("");
    // Taken before the call, because the record is to carry the device's time at which the replace
    // was started, tick for tick.
    const DateTime sentAt = Rt().Now();
    ASSERT_FALSE(Replace(later).error);
    std::string storedAfter;
    const auto replaced = RawRecord(created.userCode, &storedAfter);
    ASSERT_TRUE(replaced);
    EXPECT_FALSE(replaced->restoreDateTime.has_value());
    EXPECT_EQ(replaced->playerData, R"({"enemyLv":8})");
    EXPECT_EQ(replaced->backUpDateTime, sentAt.Ticks());
    // The whole text is compared, salt included: hashing the password again under a new salt would
    // give another string, even for the same password.
    EXPECT_EQ(storedAfter, stored);

    // A replace needs the record's password.
    SaveData foreign = later;
    // Gives a wrong password for whatever the server issued: "0000" becomes "0001", anything else
    // becomes "0000".
    foreign.SetPassword(created.password == "0000" ? "0001" : "0000");
    EXPECT_EQ(Replace(foreign).error, CloudErrorType::PasswordIncorrect);
    // The refused replace has left the player text of the last accepted one.
    EXPECT_EQ(RawRecord(created.userCode)->playerData, R"({"enemyLv":8})");
}

TEST_F(CloudBackupManagerTest, TheRestoreStampHoldsForExactlyTwentyFourHours) {
    ASSERT_FALSE(Connect().error);
    const SaveData backup = Created();
    ASSERT_TRUE(Select(backup.UserCode(), backup.Password()).record);
    ASSERT_FALSE(Stamp(backup.UserCode(), backup.Password()).error);
    const auto stamped = RawRecord(backup.UserCode());
    ASSERT_TRUE(stamped && stamped->restoreDateTime);
    // Tick counts of today are far above 2^53: a detour through floating point would be off by dozens.
    const DateTime restored(*stamped->restoreDateTime);
    // A double holds every integer only up to 2^53. With smaller counts, the one-tick check below
    // would pass even if the ticks had gone through a double.
    ASSERT_GT(restored.Ticks(), int64_t{1} << 53);

    // The length comes from the game's own constant, so the edge tested here moves with it.
    const TimeSpan day = TimeSpan::FromHours(CommonLibrary::Define::RESTORE_MIN_DURATIN);
    const auto at = [&](DateTime when) { return SelectAt(backup.UserCode(), backup.Password(), when); };
    EXPECT_EQ(at(restored + TimeSpan::FromHours(23)).error, CloudErrorType::RestoreInvalid);
    // The edge belongs to the allowed side: 24 hours less one tick is refused, exactly 24 hours is
    // let through. Selecting does not stamp the record, so these tries do not shift the period
    // they measure.
    EXPECT_EQ(at(restored + day - TimeSpan(1)).error, CloudErrorType::RestoreInvalid);
    const Outcome allowed = at(restored + day);
    EXPECT_TRUE(allowed.record.has_value());
    ExpectSettled(allowed);
}

TEST_F(CloudBackupManagerTest, AWrongCodeAndAWrongPasswordAreTheSameAnswer) {
    ASSERT_FALSE(Connect().error);
    const SaveData backup = Created();
    const std::string code = backup.UserCode();
    // Picks a password that differs from the issued one: "2469" becomes "2468", anything else
    // becomes "2469".
    const std::string wrong = backup.Password() == "2469" ? "2468" : "2469";
    // A record without a password, as no game writes it: no password opens it.
    const std::string bare = NewUserCode();
    Raw("POST", "SaveData", R"({"val":{")" + bare + R"(":{"Password":"","SettingData":"{}","PlayerData":"{}",)"
                                R"("BattleCharaOwnList":"{}","SupportCharaOwnList":"{}","ItemOwnList":"{}",)"
                                R"("AchievedDataList":"{}","UnlockedDataList":"{}"}}})");
    // A record whose children are not the game's texts.
    const std::string odd = NewUserCode();
    // "PlayerData" is an object here where the game writes a string. The password matches, so the
    // answer expected below, InsertDataFailed, concerns the content and not the access.
    Raw("POST", "SaveData", R"({"val":{")" + odd + R"(":{"Password":"2468","PlayerData":{"enemyLv":3}}}})");

    struct Case {
        std::string code, password;
        CloudErrorType error;
    };
    // An unknown code and a wrong password give the same error, so the answer does not tell
    // whether a code exists. The last two entries hold a slash and would reach another path than a
    // record's, such as the record's own password child; they are refused as DataNotFound.
    const Case cases[] = {
        {NewUserCode(), backup.Password(), CloudErrorType::PasswordIncorrect},
        {code, wrong, CloudErrorType::PasswordIncorrect},
        {code, "", CloudErrorType::PasswordIncorrect},
        {bare, "", CloudErrorType::PasswordIncorrect},
        {odd, "2468", CloudErrorType::InsertDataFailed},
        {code + "/Password", backup.Password(), CloudErrorType::DataNotFound},
        {"../SaveData", backup.Password(), CloudErrorType::DataNotFound},
    };
    for (const Case& c : cases) {
        const Outcome o = Select(c.code, c.password);
        EXPECT_EQ(o.error, c.error) << c.code << " / " << c.password;
        ExpectSettled(o);
    }
    // A stamp needs the password too.
    EXPECT_EQ(Stamp(code, wrong).error, CloudErrorType::PasswordIncorrect);
    // The record is read past the client, to see that the refused stamp left no restore time
    // behind.
    const auto record = RawRecord(code);
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->restoreDateTime.has_value());
}

TEST_F(CloudBackupManagerTest, CodesThatAreNotKeysAreRefusedWithoutARequest) {
    ASSERT_FALSE(Connect().error);
    Outcome o;
    StartSelect(o, "12345/6789", "0000");
    // Checked before any frame has run: the code is turned down on the device, yet the error is
    // held back for a later frame. Callers can therefore rely on the callback not running inside
    // their own call.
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
    };
    const Case cases[] = {
        {"nobody listens", Testing::ClosedPortUrl()},
        {"never answers", silent.Url()},
        {"a page that is no backup server", Url() + "/elsewhere"},
    };
    for (const Case& c : cases) {
        CloudSettings settings;
        settings.url = c.url;
        // The silent server ends in nothing but this timeout, so one second keeps the case short.
        settings.timeoutSeconds = 1;
        Cloud().SetSettings(settings);
        const Outcome o = Connect();
        EXPECT_EQ(o.error, CloudErrorType::CannotConnect) << c.what;
        // A failed connect must not leave the client counting as connected, or later operations
        // would be sent to a server that never answered.
        EXPECT_FALSE(Cloud().IsConnected()) << c.what;
        ExpectSettled(o);
    }
}

TEST_F(CloudBackupManagerTest, AReplyWithoutEndIsCutOffAtTheCapOrTheDeadline) {
    // `cap` limits the reply's size in bytes, and `why` is a part of the error text that shows
    // which limit ended it.
    struct Case {
        const char* what;
        bool trickle;
        size_t cap;
        const char* why;
    };
    // The fast reply has to hit the cap of 1 << 20 = 1048576 bytes, the slow one the deadline.
    // "imeout" lacks its first letter so that it matches "Timeout" and "timeout".
    const Case cases[] = {
        {"as fast as it can", false, 1u << 20, "longer than 1048576 bytes"},
        {"a byte at a time", true, CloudHttpClient::kDefaultMaxResponseBytes, "imeout"},
    };
    for (const Case& c : cases) {
        Testing::EndlessServer endless(c.trickle);
        // The one-second deadline has to cover the whole reply, since bytes keep arriving in the
        // slow case.
        CloudHttpClient http(Rt().Frames().Dispatcher(), 1, c.cap);
        std::optional<HttpResponse> answer;
        http.Send({"GET", endless.Url() + "/ping/velmora", {}, {}}, [&](HttpResponse r) { answer = std::move(r); });
        ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 20)) << c.what;
        EXPECT_FALSE(answer->answered) << c.what;
        // What had arrived before the cut is dropped, so no caller can take half a reply for a
        // whole one.
        EXPECT_TRUE(answer->body.empty()) << c.what;
        EXPECT_NE(answer->error.find(c.why), std::string::npos) << c.what << ": " << answer->error;
    }
    // Through the game's client, with its own cap: the restore pop-up's "cannot connect".
    Testing::EndlessServer endless(false);
    CloudSettings settings;
    settings.url = endless.Url();
    // Long enough that the size cap, not the deadline, is what should end this flood.
    settings.timeoutSeconds = 30;
    Cloud().SetSettings(settings);
    const Outcome o = Connect();
    EXPECT_EQ(o.error, CloudErrorType::CannotConnect);
    ExpectSettled(o);
}

TEST_F(CloudBackupManagerTest, WithoutANetworkOnlyAServerOnThisMachineIsAsked) {
    Rt().Platform().SetNetworkReachable(false);
    CloudSettings far;
    // A host that is not this machine. Without a network it is turned down before a request is
    // made, as the zero pending requests show.
    far.url = "http://backup.example.org:5757";
    Cloud().SetSettings(far);
    Outcome o;
    Cloud().Connect([&] { ++o.calls; }, Failed(o));
    EXPECT_EQ(Cloud().PendingRequests(), 0u);
    Rt().RunFrames(2);
    EXPECT_EQ(o.error, CloudErrorType::CannotConnect);
    EXPECT_EQ(o.calls, 1);

    // The network is still switched off; what changes is that the address now points to this
    // machine.
    UseServer(Url());
    EXPECT_FALSE(Connect().error) << "the test server is on this machine";
}

TEST_F(CloudBackupManagerTest, OperationsWithoutAConnectionFailWithoutARequest) {
    // No Connect comes first in this test. Both operations are started before any frame runs, so
    // one look at the pending count covers the two.
    Outcome write;
    Cloud().InsertOrUpdateSaveData(Backup(NewUserCode(), "1234"), [&] { ++write.calls; }, Failed(write));
    Outcome create;
    Cloud().CreateSaveData(Backup("", ""), [&](std::string, std::string) { ++create.calls; }, Failed(create));
    EXPECT_EQ(Cloud().PendingRequests(), 0u);
    ASSERT_TRUE(RunUntil([&] { return write.Done() && create.Done(); }));
    EXPECT_EQ(write.error, CloudErrorType::InsertDataFailed);
    EXPECT_EQ(create.error, CloudErrorType::InsertDataFailed);
}

TEST_F(CloudBackupManagerTest, RequestsStillOpenWhenTheClientGoesAwayAreAnsweredOnce) {
    Testing::SilentServer silent;
    // Counter and last answer stand outside the client's scope, because the callbacks write to
    // them while the client is being destroyed.
    int calls = 0;
    HttpResponse last;
    {
        // With thirty seconds allowed, none of the three requests times out during the few frames
        // below.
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
    // No frame has run since the scope ended, so the three answers came from the client's
    // destructor itself.
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(last.cancelled);
    // Gives a second answer, had one been left queued in the dispatcher, the chance to show.
    Rt().RunFrames(3);
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace Velmora

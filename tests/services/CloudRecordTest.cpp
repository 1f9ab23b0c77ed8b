// The backup record on the wire: the bodies of a first backup, a replacing one and a restore, the
// server's answers to them, and a record read back with tick counts that must come back to the tick.
#include <gtest/gtest.h>

#include <string>

#include "services/CloudRecord.h"

namespace Velmora {
namespace {

// Checks CloudRecordCodec in both directions without a network or a runtime: saves go in and exact
// JSON bodies come out, and written-out server answers go in and records or reasons for refusal
// come out. SmallSave feeds the encoding tests, while Answer builds the replies for most of the
// reading tests. The ticks run through all of it, because values of this size do not survive a
// trip through floating point. Reading has three outcomes, which the tests keep apart: an error, a
// valid answer without a record, and a record.
SaveData SmallSave() {
    return SaveData(2, "0123456789", "0042", "{\"s\":1}", "{\"p\":2}", "{\"target\":[]}", "{\"target\":[]}",
                    "{\"target\":[]}", "{\"target\":[]}", "{\"target\":[]}", "{\"target\":[{\"id\":3}]}");
}

TEST(CloudRecordTest, BodiesCarryTheTicksAsDecimalTextsAndAFirstBackupNoCodeOrPassword) {
    // The bodies are compared as whole texts, so the order of the keys counts, and it is
    // alphabetical. The parts of the save are texts that hold JSON, hence the escaped quotes
    // inside them.
    const std::string record = R"("record":{"AchievedDataList":"{\"target\":[]}","BackUpDateTime":"639012345678901234",)"
                               R"("BattleCharaOwnList":"{\"target\":[]}","DataVersion":2,"ItemOwnList":"{\"target\":[]}",)"
                               R"("PlayerData":"{\"p\":2}","SettingData":"{\"s\":1}",)"
                               R"("SupportCharaOwnList":"{\"target\":[]}","SuppressionDataList":"{\"target\":[{\"id\":3}]}",)"
                               R"("UnlockedDataList":"{\"target\":[]}"})";
    // Ticks near 6.4e17 lie far above 2^53, where neighbouring doubles are 128 apart. As a JSON
    // number the last digits could be lost in a reader that uses doubles, so they travel as text.
    EXPECT_EQ(CloudRecordCodec::EncodeCreate(SmallSave(), 639012345678901234), "{" + record + "}");
    EXPECT_EQ(CloudRecordCodec::EncodeReplace(SmallSave(), 639012345678901234),
              R"({"password":"0042",)" + record + R"(,"userCode":"0123456789"})");
    // A restore sends no record, only the code, the password and the present time.
    EXPECT_EQ(CloudRecordCodec::EncodeRestore("0123456789", "0042", 639012345678909999),
              R"({"now":"639012345678909999","password":"0042","userCode":"0123456789"})");
}

TEST(CloudRecordTest, TheCodeAndPasswordOfAFirstBackupAreDigitsOfTheGamesLengths) {
    const auto created = CloudRecordCodec::ParseCreated(R"({"userCode":"0123456789","password":"0042"})");
    ASSERT_TRUE(created) << created.error();
    EXPECT_EQ(created->userCode, "0123456789");
    EXPECT_EQ(created->password, "0042");
    // Refused in turn: nine digits instead of ten, no password, a code that is a path, a password
    // sent as a number, which could not keep the zeros of "0042", and an array in place of an
    // object.
    for (const char* answer : {R"({"userCode":"012345678","password":"0042"})", R"({"userCode":"0123456789"})",
                               R"({"userCode":"../SaveData","password":"0042"})",
                               R"({"userCode":"0123456789","password":42})", "[]"}) {
        EXPECT_FALSE(CloudRecordCodec::ParseCreated(answer)) << answer;
    }
    EXPECT_EQ(CloudRecordCodec::ParseRefusal(R"({"error":"TooManyAttempts"})"), "TooManyAttempts");
    // An answer that is not JSON gives an empty reason instead of failing.
    EXPECT_EQ(CloudRecordCodec::ParseRefusal("<html>"), "");
}

// The children of a record as the server answers a read of it, with `extra` children and map entries.
std::string Answer(const std::string& extraChildren, const std::string& map) {
    // The extra children come last and must begin with a comma. A key that is already there, such
    // as PlayerData, then appears twice, and the tests that do this rely on the later value being
    // the one judged. The map names the type of a child, for instance "bigint".
    return R"({"exists":true,"val":{"DataVersion":2,"Password":"0042","SettingData":"{}","PlayerData":"{}",)"
           R"("BattleCharaOwnList":"b","SupportCharaOwnList":"s","ItemOwnList":"i","AchievedDataList":"a",)"
           R"("UnlockedDataList":"u")" +
           extraChildren + R"(},"map":{)" + map + "}}";
}

TEST(CloudRecordTest, ARecordReadsBackWithItsTicksExact) {
    const auto read = CloudRecordCodec::ParseRecord(
        Answer(R"(,"BackUpDateTime":"639012345678901234","RestoreDateTime":"639012345678909999")",
               R"("BackUpDateTime":"bigint","RestoreDateTime":"bigint")"));
    ASSERT_TRUE(read) << read.error();
    // Two layers: the first check says that the answer could be read, this one that it holds a
    // record. Both must hold before the double dereference.
    ASSERT_TRUE(read->has_value());
    const CloudRecord& record = **read;
    EXPECT_EQ(record.dataVersion, 2);
    EXPECT_EQ(record.unlockedDataList, "u");
    // A child the server did not send stays without a value, which is not the same as an empty
    // text.
    EXPECT_FALSE(record.suppressionDataList.has_value());
    EXPECT_EQ(record.backUpDateTime, 639012345678901234);
    EXPECT_EQ(record.restoreDateTime, 639012345678909999);
}

TEST(CloudRecordTest, TickValuesAcceptedAndRefused) {
    struct Case {
        const char* child;  // the RestoreDateTime child as the server sends it
        const char* map;
        bool reads;
        int64_t ticks;
    };
    // A text counts as ticks only if the map marks it "bigint", and a plain number only if it is
    // written as an integer. Both are held to 64 bits: 9223372036854775807 reads, one more does
    // not.
    const Case cases[] = {
        {R"("639012345678909999")", R"("RestoreDateTime":"bigint")", true, 639012345678909999},
        {"639012345678909999", "", true, 639012345678909999},  // a plain number, no floating point on the way
        {"9223372036854775807", "", true, INT64_MAX},
        {R"("9223372036854775808")", R"("RestoreDateTime":"bigint")", false, 0},  // beyond 64 bits
        {"9223372036854775808", "", false, 0},
        {"6.39012345678909e17", "", false, 0},                      // precision already lost
        {R"("639012345678909999")", "", false, 0},                  // a text without its marker
        {R"("63901234567890x")", R"("RestoreDateTime":"bigint")", false, 0},
        {R"("")", R"("RestoreDateTime":"bigint")", false, 0},
        {"true", "", false, 0},
    };
    for (const Case& c : cases) {
        const auto read = CloudRecordCodec::ParseRecord(Answer(std::string(",\"RestoreDateTime\":") + c.child, c.map));
        // Fatal, so that the record is not dereferenced after an unexpected refusal.
        ASSERT_EQ(read.ok(), c.reads) << c.child;
        if (c.reads) {
            EXPECT_EQ((*read)->restoreDateTime, c.ticks) << c.child;
        }
    }
}

TEST(CloudRecordTest, AnswersThatAreNotAGameRecord) {
    struct Case {
        std::string answer;
        const char* why;
    };
    // Each answer fails at a different depth, from the text itself through the outer object to a
    // single child. The fragment beside it must occur in the error, so a refusal for another
    // reason does not pass.
    const Case cases[] = {
        {"not json", "not JSON"},
        {"[1,2]", "not a JSON object"},
        {R"({"val":null})", "no \"exists\""},
        {R"({"exists":true,"val":"text"})", "not an object"},
        {R"({"exists":true,"val":{"Password":"1"}})", "no \"SettingData\""},
        {Answer(R"(,"PlayerData":{"nested":1})", ""), "\"PlayerData\" is not a text"},
        {Answer(R"(,"SuppressionDataList":7)", ""), "\"SuppressionDataList\" is not a text"},
        {Answer(R"(,"DataVersion":"2")", ""), "\"DataVersion\" is not an integer"},
    };
    for (const Case& c : cases) {
        const auto read = CloudRecordCodec::ParseRecord(c.answer);
        ASSERT_FALSE(read) << c.answer;
        EXPECT_NE(read.error().find(c.why), std::string::npos) << read.error();
    }
}

TEST(CloudRecordTest, AbsentRecordsAndOptionalChildren) {
    // A missing record is a successful read with nothing in it, so a caller can tell it from a
    // broken answer.
    const auto absent = CloudRecordCodec::ParseRecord(R"({"exists":false,"val":null})");
    ASSERT_TRUE(absent);
    EXPECT_FALSE(absent->has_value());

    // The suppression states of older backups are absent.
    const auto bare = CloudRecordCodec::ParseRecord(
        R"({"exists":true,"val":{"SettingData":"{}","PlayerData":"{}","BattleCharaOwnList":"b",)"
        R"("SupportCharaOwnList":"s","ItemOwnList":"i","AchievedDataList":"a","UnlockedDataList":"u"}})");
    ASSERT_TRUE(bare) << bare.error();
    // A record without DataVersion reads as version 0 instead of being refused. This answer has no
    // map either.
    EXPECT_EQ((*bare)->dataVersion, 0);
    EXPECT_FALSE((*bare)->suppressionDataList.has_value());
    EXPECT_FALSE((*bare)->restoreDateTime.has_value());
}

TEST(CloudRecordTest, UserCodesAreDigitsOnly) {
    // Length is not judged here: "7" and fourteen digits pass, although ParseCreated insists on
    // ten.
    for (const char* code : {"0123456789", "7", "99999999999999"}) EXPECT_TRUE(CloudRecordCodec::IsValidUserCode(code));
    // Full-width digits are refused as well; only the ASCII ones count.
    for (const char* code : {"", "12345/6789", "../SaveData", "12 34", "１２３", "12345678a9", "-1"}) {
        EXPECT_FALSE(CloudRecordCodec::IsValidUserCode(code)) << code;
    }
    // The length of 6 keeps the null character and the "45" behind it; without it the string would
    // end at "123", a valid code. The literal is split because "\045" would be read as one octal
    // escape.
    EXPECT_FALSE(CloudRecordCodec::IsValidUserCode(std::string("123\0" "45", 6)));
}

}  // namespace
}  // namespace Velmora

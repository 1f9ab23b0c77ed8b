/*
 * Feeds save texts to SaveFileInspector and checks what comes back: the list of problems, and the
 * JSON dump in which masked numbers are plain again. The texts are a real save written through
 * GameManager, short entries typed by hand, or raw bytes. Problems and the dump are judged
 * separately, because a save can have problems and still be dumped. The fixture supplies the
 * headless runtime that GameManager needs, while the text escaping at the end is tested without
 * one.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/SaveFileInspector.h"
#include "support/HeadlessTest.h"

namespace CommonLibrary {
namespace {

class SaveFileInspectorTest : public Velmora::Testing::HeadlessTest {
protected:
    // Saves the game as it stands and returns the file's text, so a test changes GameManager
    // before calling this. The first dereference unwraps the result of the read, the second the
    // optional that is empty when there is no such file.
    std::string FirstStartSave() {
        GameManager::Instance().SaveData();
        return **Rt().Data().Read("A.dat");
    }
};

TEST_F(SaveFileInspectorTest, DumpUnmasksAndNamesTheTimes) {
    auto& game = GameManager::Instance();
    game.AddItemOwnData(50, 12);
    // The cooldown starts at the fixture's 09:00:00 and lasts 60 seconds, hence the end time of
    // 09:01:00 expected below.
    game.UpdateSuppressionCoolTime(3, 60);
    const SaveFileInspector inspector(FirstStartSave());
    EXPECT_TRUE(inspector.Problems().empty());
    auto dump = inspector.Dump();
    ASSERT_TRUE(dump) << dump.error();
    // ordered_json keeps the keys in the order of the text. The plain json type would sort them,
    // and the checks of order below would prove nothing.
    const auto json = nlohmann::ordered_json::parse(*dump);

    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"PlayerPrefsKeySetting", "PlayerPrefsKeyPlayerInfo",
                                              "PlayerPrefsKeyBattleCharaOwnList", "PlayerPrefsKeySupportCharaOwnList",
                                              "PlayerPrefsKeyItemOwnList", "PlayerPrefsKeyAchievedList",
                                              "PlayerPrefsKeyUnlockedList", "PlayerPrefsKeySuppressionList"}));
    const auto& player = json["PlayerPrefsKeyPlayerInfo"];
    EXPECT_EQ(player["enemyLv"], 1);
    EXPECT_EQ(player["totalLoginCount"], 1);
    EXPECT_EQ(player["lastLoginTime"], DefaultStart().Ticks());
    EXPECT_EQ(player["lastLoginTimeText"], "2026-04-01 09:00:00");
    // The readable time is an extra field directly behind the tick count it explains, which pushes
    // the next field of the record to index 3.
    std::vector<std::string> order;
    for (const auto& [key, value] : player.items()) order.push_back(key);
    EXPECT_EQ(order[1], "lastLoginTime");
    EXPECT_EQ(order[2], "lastLoginTimeText");
    EXPECT_EQ(order[3], "consecutiveLoginCount");
    EXPECT_EQ(json["PlayerPrefsKeyBattleCharaOwnList"]["target"][1]["id"], 2);
    EXPECT_EQ(json["PlayerPrefsKeyItemOwnList"]["target"][0]["quantity"], 12);
    EXPECT_EQ(json["PlayerPrefsKeySuppressionList"]["target"][0]["cooltimeEndTimeText"], "2026-04-01 09:01:00");
}

TEST_F(SaveFileInspectorTest, AbsentKeysAreNullInTheDumpAndNamedByTheCheck) {
    // A colon inside a value is written with a backslash, because bare colons separate key, value
    // and type.
    const SaveFileInspector inspector("PlayerPrefsKeyItemOwnList : {\"target\"\\:[]} : System.String");
    // One of the eight records is present, so seven are reported, in the order of the records: the
    // settings come first and the suppression list last.
    ASSERT_EQ(inspector.Problems().size(), 7u);
    EXPECT_EQ(inspector.Problems()[0].entry, "PlayerPrefsKeySetting");
    EXPECT_EQ(inspector.Problems()[0].why, "the entry is missing");
    EXPECT_EQ(inspector.Problems()[6].entry, "PlayerPrefsKeySuppressionList");
    // The dump shows what there is.
    const auto json = nlohmann::ordered_json::parse(*inspector.Dump());
    // The dump has to write the key with a null value, since operator[] on a const json does not
    // add a missing key.
    EXPECT_TRUE(json["PlayerPrefsKeyPlayerInfo"].is_null());
    EXPECT_TRUE(json["PlayerPrefsKeyItemOwnList"]["target"].empty());
}

TEST_F(SaveFileInspectorTest, DumpShowsFieldsOfOldSavesAsTheGameReadsThem) {
    // A character saved before revives and protection jewels existed, and one from today.
    const std::string list = fmt::format("{{\"target\":[{{\"id\":{}}},{{\"id\":{},\"reviveCount\":{}}}]}}",
                                         Define::GetXor(4), Define::GetXor(5), Define::GetXor(1));
    // Serialize builds the entry here, so the list above has plain colons, unlike the texts typed
    // by hand.
    const SaveFileInspector inspector(PlayerPrefs::Serialize({{"PlayerPrefsKeyBattleCharaOwnList", list}}));
    const auto json = nlohmann::ordered_json::parse(*inspector.Dump());
    const auto& target = json["PlayerPrefsKeyBattleCharaOwnList"]["target"];
    EXPECT_EQ(target[0]["id"], 4);
    EXPECT_EQ(target[0]["reviveCount"], 0);
    EXPECT_EQ(target[0]["protectionLv"], 0);
    EXPECT_EQ(target[1]["reviveCount"], 1);
}

TEST_F(SaveFileInspectorTest, CheckNamesTheBrokenEntryAndWhy) {
    std::string text = FirstStartSave();
    // A new game has no gold, so the text to look for is the masked zero.
    const std::string gold = "\"gold\"\\:" + std::to_string(Define::GetXor(0));
    const auto at = text.find(gold);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, gold.size(), "\"gold\"\\:\"lots\"");
    // This repeats a key the save already holds, with a type that is not supported. The failure to
    // read it is listed first under "file", followed by the records in their usual order.
    text += " ; PlayerPrefsKeyUnlockedList : x : System.Decimal";
    const SaveFileInspector inspector(text);
    ASSERT_EQ(inspector.Problems().size(), 3u);
    EXPECT_EQ(inspector.Problems()[0].entry, "file");
    EXPECT_EQ(inspector.Problems()[0].why, "Unsupported type: System.Decimal");
    EXPECT_EQ(inspector.Problems()[1].entry, "PlayerPrefsKeyPlayerInfo");
    EXPECT_NE(inspector.Problems()[1].why.find("\"gold\""), std::string::npos);
    EXPECT_EQ(inspector.Problems()[2].entry, "PlayerPrefsKeyUnlockedList");
    // Missing entries leave the dump available, but damage like this makes it fail.
    EXPECT_FALSE(inspector.Dump());
}

// Bytes that are no save at all: one short line, escaped, instead of the file echoed to the terminal and
// a line for every record it lacks.
TEST_F(SaveFileInspectorTest, AFileOfGarbageIsToldInOneShortEscapedLine) {
    std::string garbage;
    // 131 is odd, so each run of 256 bytes contains every byte value once. The first byte is 7,
    // which the message must show as the four characters \x07.
    for (int i = 0; i < 9000; ++i) garbage += static_cast<char>((i * 131 + 7) % 256);
    const SaveFileInspector inspector(garbage);
    ASSERT_EQ(inspector.Problems().size(), 1u);
    const auto& problem = inspector.Problems()[0];
    EXPECT_EQ(problem.Where(), "the file");
    EXPECT_EQ(problem.why.rfind("is not a Velmora save: it begins \"\\x07", 0), 0u) << problem.why;
    EXPECT_LT(problem.why.size(), 200u);
    // The cast matters where char is signed: the bytes of UTF-8 text would be negative and fail
    // the comparison.
    for (const char c : problem.why) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << problem.why;
}

TEST_F(SaveFileInspectorTest, ProblemsNameTheRecordInAPlayersWords) {
    const SaveFileInspector inspector("PlayerPrefsKeyItemOwnList : {\"target\"\\:[]} : System.String");
    EXPECT_EQ(inspector.Problems()[0].Where(), "the settings (PlayerPrefsKeySetting)");
    EXPECT_EQ(inspector.Problems()[1].Where(), "the player's progress (PlayerPrefsKeyPlayerInfo)");
}

TEST(SaveFileInspectorTextTest, TerminalTextEscapesWhatIsNoPrintableUtf8) {
    // The literal with \x01 is split in two because a hex escape takes in every hex digit that
    // follows, and "\x01b" would become a single character. In the last case 250 characters are
    // cut to 200 and an ellipsis.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"plain", "plain"},
        {"敵レベル", "敵レベル"},
        {std::string("a\x01" "b\x7f"), "a\\x01b\\x7f"},
        {std::string("\xff\xc3"), "\\xff\\xc3"},           // no UTF-8, and a character cut short
        {std::string(250, 'x'), std::string(200, 'x') + "…"},
    };
    for (const auto& c : cases) EXPECT_EQ(SaveFileInspector::TerminalText(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace CommonLibrary

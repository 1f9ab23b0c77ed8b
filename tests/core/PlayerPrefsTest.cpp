/*
 * Checks the save text of PlayerPrefs at two levels. The first tests call the static functions
 * that escape, write and parse records of the form name : value : type, joined by " ; ", and look
 * at the problems reported for text that does not fit. The later tests use a store on the test's
 * data folder, where setters change entries in memory and Flush writes them to A.dat. They cover
 * when a write happens and what remains after one fails.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/PlayerPrefs.h"
#include "platform/Log.h"
#include "support/HeadlessTest.h"

namespace CommonLibrary {
namespace {

using Entry = PlayerPrefs::Entry;

TEST(PlayerPrefsTextTest, EscapingInOrder) {
    // The backslash has to be doubled before the separators get theirs. Raw \; becomes \\; and
    // then \\\;. In the other order the backslash just added before the semicolon would be doubled
    // too, giving \\\\; and a bare separator.
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},
        {"a;b", "a\\;b"},
        {"a:b", "a\\:b"},
        {"a\\b", "a\\\\b"},
        {"\\;", "\\\\\\;"},
        {"\\:", "\\\\\\:"},
        {"a ; b : c", "a \\; b \\: c"},
        {"", ""},
    };
    for (const auto& [raw, escaped] : cases) {
        EXPECT_EQ(PlayerPrefs::Escape(raw), escaped) << raw;
        // The same table is run backwards, so a pair added above must hold in both directions.
        EXPECT_EQ(PlayerPrefs::Unescape(escaped), raw) << escaped;
    }
}

TEST(PlayerPrefsTextTest, SerializesEntriesExactly) {
    // The explicit types matter, since the type of the value decides the type name in the text: -5
    // as int32_t is written as System.Int32, and the long number needs 64 bits.
    const std::vector<Entry> entries = {
        {"PlayerPrefsKeySetting", std::string("{\"a\":1}")},
        {"k;1", std::string("x \\ y")},
        {"n", int32_t{-5}},
        {"b", true},
        {"f", 0.25f},
        {"l", int64_t{639106308000000000}},
    };
    // Separators inside a key or value are escaped while those between parts are not, so k;1 turns
    // into k\;1. Booleans are written with a capital letter, and no separator follows the last
    // record.
    EXPECT_EQ(PlayerPrefs::Serialize(entries),
              "PlayerPrefsKeySetting : {\"a\"\\:1} : System.String ; k\\;1 : x \\\\ y : System.String ; "
              "n : -5 : System.Int32 ; b : True : System.Boolean ; f : 0.25 : System.Single ; "
              "l : 639106308000000000 : System.Int64");
    EXPECT_EQ(PlayerPrefs::Serialize({}), "");
}

TEST(PlayerPrefsTextTest, ReadsBackWhatItWrites) {
    // The edge value starts and ends with characters that have a meaning in the format, and the
    // record after it has an empty key and an empty value, which must still count as a record.
    // 0.1f has no exact binary form, so enough digits must be written to get the same float back.
    const std::vector<Entry> entries = {
        {"json", std::string("{\"target\":[{\"id\":1;\"x\":\"a\\\\b\"}]}")},
        {"edge", std::string(" ; : \\ \\; \\: ;;::\\\\")},
        {"", std::string()},
        {"b", false},
        {"f", 0.1f},
    };
    const auto parsed = PlayerPrefs::Deserialize(PlayerPrefs::Serialize(entries));
    EXPECT_TRUE(parsed.problems.empty());
    // Stops the test on a wrong count, since the loop below indexes both lists by the same number.
    ASSERT_EQ(parsed.entries.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(parsed.entries[i].key, entries[i].key);
        EXPECT_EQ(parsed.entries[i].value, entries[i].value) << entries[i].key;
    }
}

TEST(PlayerPrefsTextTest, ToleratesLineEndsAndEmptyPieces) {
    // The third text has blank pieces before and after its single record; they are skipped without
    // being reported as problems.
    for (const char* text :
         {"k : v : System.String\n", "k : v : System.String\r\n", " ; k : v : System.String ;  ; "}) {
        const auto parsed = PlayerPrefs::Deserialize(text);
        ASSERT_EQ(parsed.entries.size(), 1u) << text;
        EXPECT_EQ(parsed.entries[0].key, "k");
        EXPECT_EQ(parsed.entries[0].value, PlayerPrefs::Value(std::string("v")));
        EXPECT_TRUE(parsed.problems.empty()) << text;
    }
    // Only one line feed and then one carriage return come off.
    const auto two = PlayerPrefs::Deserialize("k : v : System.String\n\n");
    EXPECT_FALSE(two.problems.empty());
    EXPECT_TRUE(PlayerPrefs::Deserialize("").entries.empty());
}

TEST(PlayerPrefsTextTest, ReportsEntriesItCannotRead) {
    // What one unreadable text must lead to: the exact problem line, whether it counts as lost
    // data, and how many entries are still returned.
    struct Case {
        const char* text;
        const char* line;
        bool losesData;
        size_t entries;
    };
    // The outcomes differ on purpose. A surplus fourth part is reported but loses nothing. An
    // unknown type or a number that does not convert keeps the key and counts as a loss. With two
    // parts there is no record, so no entry comes back.
    const Case cases[] = {
        {"k : v : System.String : extra", "PlayerPrefs::Deserialize() parameterContent has 4 elements", false, 1},
        {"k : v : System.Decimal", "Unsupported type: System.Decimal", true, 1},
        {"k : v", "a part of the file is not a record (name : value : type): \"k : v\"", true, 0},
        {"k : 12x : System.Int32", "PlayerPrefs::Deserialize() System.Int32 value of k does not convert", true, 1},
    };
    for (const auto& c : cases) {
        const auto parsed = PlayerPrefs::Deserialize(c.text);
        ASSERT_EQ(parsed.problems.size(), 1u) << c.text;
        EXPECT_EQ(parsed.problems[0].text, c.line);
        EXPECT_EQ(parsed.problems[0].losesData, c.losesData) << c.text;
        EXPECT_EQ(parsed.entries.size(), c.entries) << c.text;
    }
    // An unsupported type leaves the key with an empty value.
    const auto unsupported = PlayerPrefs::Deserialize("k : v : System.Decimal");
    EXPECT_EQ(unsupported.entries[0].value, PlayerPrefs::Value(std::string()));
}

TEST(PlayerPrefsTextTest, TypedValues) {
    // Reading accepts true in lower case, although writing produces True.
    const auto parsed = PlayerPrefs::Deserialize(
        "i : 42 : System.Int32 ; b : true : System.Boolean ; f : 1.5 : System.Single ; l : -9 : System.Int64");
    ASSERT_EQ(parsed.entries.size(), 4u);
    EXPECT_EQ(parsed.entries[0].value, PlayerPrefs::Value(int32_t{42}));
    EXPECT_EQ(parsed.entries[1].value, PlayerPrefs::Value(true));
    EXPECT_EQ(parsed.entries[2].value, PlayerPrefs::Value(1.5f));
    EXPECT_EQ(parsed.entries[3].value, PlayerPrefs::Value(int64_t{-9}));
}

class PlayerPrefsStoreTest : public Velmora::Testing::HeadlessTest {};

// Flush reports success when there is nothing to write, and then does not create the file. Its
// result therefore does not tell whether a write took place.
TEST_F(PlayerPrefsStoreTest, FlushWritesOnlyAfterAChange) {
    PlayerPrefs store(Rt().Data());
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(Rt().Data().Exists("A.dat"));
    store.SetString("a", "1:2");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(**Rt().Data().Read("A.dat"), "a : 1\\:2 : System.String");

    // A second store on the same folder has to get its entries from the file, which shows that the
    // text on disk is enough to restore them.
    PlayerPrefs reopened(Rt().Data());
    EXPECT_TRUE(reopened.HasKey("a"));
    EXPECT_EQ(reopened.GetString("a"), "1:2");
    // A missing key gives no value at all, which callers can tell apart from a stored empty
    // string.
    EXPECT_EQ(reopened.GetString("b"), std::nullopt);
    // Deleting counts as a change, so the next flush writes. The file stays and becomes empty, the
    // text that an empty list of entries serializes to.
    reopened.DeleteAll();
    ASSERT_TRUE(reopened.Flush());
    EXPECT_EQ(**Rt().Data().Read("A.dat"), "");
}

TEST_F(PlayerPrefsStoreTest, AFailedWriteKeepsTheOldFileAndIsLogged) {
    PlayerPrefs store(Rt().Data());
    store.SetString("a", "old");
    ASSERT_TRUE(store.Flush());
    // The data folder replaced by a plain file makes the write fail, as a full disk would, even for root.
    const auto away = DataPath().string() + ".away";
    // The folder is moved aside and not deleted, so that A.dat with the old value can be inspected
    // afterwards.
    std::filesystem::rename(DataPath(), away);
    std::ofstream(DataPath()) << "";
    // Cleared just before the failing flush, so the search below cannot match an earlier line.
    Velmora::Log::ClearRecent();
    store.SetString("a", "new");
    EXPECT_FALSE(store.Flush());
    const auto log = Velmora::Log::Recent();
    // The end of the line is the system's own error text for a path whose parent is not a folder.
    const std::string expected = "the save file was not written: cannot create a temporary file for A.dat in " +
                                 DataPath().string() + ": Not a directory";
    EXPECT_NE(std::find(log.begin(), log.end(), expected), log.end()) << (log.empty() ? "" : log.back());
    // The plain file must go first, because a folder cannot be renamed onto it.
    std::filesystem::remove(DataPath());
    std::filesystem::rename(away, DataPath());
    EXPECT_EQ(**Rt().Data().Read("A.dat"), "a : old : System.String");
    // The next flush tries again.
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(**Rt().Data().Read("A.dat"), "a : new : System.String");
}

}  // namespace
}  // namespace CommonLibrary

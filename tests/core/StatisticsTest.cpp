// The lifetime statistics: what each report counts, and stats.json beside the save — written with
// every save, read at start, and a missing or broken file starting from zero without touching the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/GameManager.h"
#include "core/Statistics.h"
#include "core/StatisticsRecorder.h"
#include "support/HeadlessTest.h"

namespace CommonLibrary {
namespace {

using Velmora::DateTime;

TEST(StatisticsTest, CountsKeepTheirRecordsAndStopAtTheirLimit) {
    Statistics s;
    s.CountDefeat(10, false);
    s.CountDefeat(11, true);
    s.CountDefeat(5, false);  // a lower level later does not lower the record
    EXPECT_EQ(s.EnemiesDefeated(), 3);
    EXPECT_EQ(s.BossesDefeated(), 1);
    EXPECT_EQ(s.HighestEnemyLv(), 11);

    s.CountHit(500, "ヒヨリ");
    s.CountHit(500, "ツバキ");  // an equal hit leaves the first one's name
    // The name moves only together with the record: 120 changes neither, 501 changes both.
    s.CountHit(120, "ツバキ");
    EXPECT_EQ(s.StrongestHit(), 500);
    EXPECT_EQ(s.StrongestHitCharaName(), "ヒヨリ");
    s.CountHit(501, "ツバキ");
    EXPECT_EQ(s.StrongestHitCharaName(), "ツバキ");

    s.CountEarned(0, -40, 0);  // nothing is earned by a negative amount
    EXPECT_EQ(s.GoldEarned(), 0);

    // Two frames on one day, one on the next, one back on the first (a clock set back), one two days
    // on: three days were played.
    for (int64_t day : {700000, 700000, 700001, 700000, 700003}) s.CountPlay(2, day);
    // Play time adds up on every call, 5 × 2 seconds, whatever the day is. A day counts only when
    // it is later than the last one counted: 700000, 700001 and 700003 do, the return to 700000
    // does not, and the skipped 700002 is not made up for.
    EXPECT_EQ(s.PlaySeconds(), 10);
    EXPECT_EQ(s.DaysPlayed(), 3);

    // Gold starts at 999999999999998 and summons at 999999999999999. Adding 2,000,000,000 and 10
    // leaves both at exactly kMaxCount, so an addition that would pass the limit stops there.
    Statistics full = *Statistics::FromJson(R"({"version":1,"goldEarned":999999999999998,"summonsMade":999999999999999})");
    full.CountEarned(0, 2'000'000'000, 0);
    full.CountSummons(10);
    EXPECT_EQ(full.GoldEarned(), Statistics::kMaxCount);
    EXPECT_EQ(full.SummonsMade(), Statistics::kMaxCount);
    // If the limit itself were refused on reading, a player who reached it would start from zero
    // the next time.
    EXPECT_EQ(Statistics::FromJson(full.ToJson()).value(), full) << "a count at its limit still reads";
}

TEST(StatisticsTest, TheFileReadsWhatTheGameWritesAndRefusesAnythingElse) {
    Statistics s;
    s.CountDefeat(40, true);
    s.CountHit(123456, "ヒヨリ");
    s.CountPlay(3700, 739706);
    const auto back = Statistics::FromJson(s.ToJson());
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, s);
    EXPECT_EQ(Statistics::FromJson(R"({"version":1})").value(), Statistics()) << "absent fields read as zero";

    struct Case {
        const char* text;
        const char* why;  // a part of the reason
    };
    // An absent version is refused although other absent fields read as zero. 18446744073709551615
    // is the largest unsigned 64-bit number; forced into a signed one it would turn into -1, so it
    // has to be caught before any such conversion.
    for (const Case& c : {
             Case{"", "not JSON"},
             Case{R"({"version":1,"skillsUsed":3)", "not JSON"},
             Case{"[1]", "not a JSON object"},
             Case{R"({"enemiesDefeated":3})", "version"},
             Case{R"({"version":2})", "newer"},
             Case{R"({"version":1,"enemiesDefeated":-1})", "enemiesDefeated"},
             Case{R"({"version":1,"goldEarned":18446744073709551615})", "goldEarned"},
             Case{R"({"version":1,"skillsUsed":1.5})", "skillsUsed: not a whole number"},
             Case{R"({"version":1,"strongestHitCharaName":7})", "strongestHitCharaName: not a text"},
         }) {
        const auto read = Statistics::FromJson(c.text);
        ASSERT_FALSE(read) << c.text;
        EXPECT_NE(read.error().find(c.why), std::string::npos) << c.text << ": " << read.error();
    }
    // One byte over the limit refuses the whole file; the name is not shortened. The limit counts
    // bytes, and a kana takes three of them in UTF-8.
    const std::string longName(Statistics::kMaxTextBytes + 1, 'a');
    EXPECT_FALSE(Statistics::FromJson(R"({"version":1,"strongestHitCharaName":")" + longName + "\"}"));
}

TEST(StatisticsTest, RowsShowTheFiguresInJapanese) {
    Statistics s = *Statistics::FromJson(
        R"({"version":1,"enemiesDefeated":1234567,"strongestHit":98765,"strongestHitCharaName":"ヒヨリ","playSeconds":45296})");
    // The map keeps views of the keys after the rows are gone, so a row's key must refer to text
    // that outlives it.
    std::map<std::string_view, std::string> byKey;
    for (const auto& row : s.Rows()) byKey[row.key] = row.value;
    EXPECT_EQ(byKey["enemiesDefeated"], "1,234,567 体");
    EXPECT_EQ(byKey["strongestHit"], "98,765（ヒヨリ）");
    // 45296 seconds are 12 hours (43200) and 2096 seconds, which is 34 minutes; the remaining 56
    // seconds are dropped.
    EXPECT_EQ(byKey["playSeconds"], "12時間34分");
    EXPECT_EQ(byKey.size(), 13u) << "every figure but the last day's number";
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // Minutes are rounded down, the hours appear from 3600 seconds on, and they get a thousands
    // separator of their own: 1234 hours and 60 seconds read as 1,234 hours and 1 minute.
    for (const Case& c : {Case{0, "0分"}, Case{59, "0分"}, Case{3599, "59分"}, Case{3600, "1時間0分"},
                          Case{3600 * 1234 + 60, "1,234時間1分"}}) {
        EXPECT_EQ(Statistics::PlayTimeText(c.seconds), c.text) << c.seconds;
    }
    EXPECT_EQ(Statistics::Grouped(0), "0");
    EXPECT_EQ(Statistics::Grouped(100), "100");
    EXPECT_EQ(Statistics::Grouped(1000), "1,000");
}

class StatisticsFileTest : public Velmora::Testing::HeadlessTest {
protected:
    // Empty when there is no such file. A read that fails is a different outcome, and value() does
    // not let it pass as an absent file.
    std::optional<std::string> File(const char* name) { return Rt().Data().Read(name).value(); }
    // Matches by prefix only, as the rest of the name varies. Directory order is unspecified, so
    // the tests rely on the number of names or on a single one.
    std::vector<std::string> KeptAside() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(DataPath())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("stats.json.unreadable-")) names.push_back(name);
        }
        return names;
    }
};

TEST_F(StatisticsFileTest, EverySaveWritesTheFiguresBesideItAndTheNextStartReadsThem) {
    auto& game = GameManager::Instance();
    EXPECT_FALSE(File("stats.json")) << "nothing is written before the first save";
    game.PlayerInfo().IncreaseGold(250);
    game.PlayerInfo().IncreaseCrystal(20);
    StatisticsRecorder::Instance().EnemyDefeated(3, false);
    Rt().RunSeconds(2);
    game.SaveDataImmediately();
    // A copy, because it is compared with the figures of the next runtime further down. No frame
    // runs between the save and the comparison with the file, so the two must agree to the byte.
    const Statistics written = StatisticsRecorder::Instance().Figures();
    EXPECT_EQ(written.GoldEarned(), 250);
    EXPECT_EQ(written.CrystalsEarned(), 20);
    EXPECT_EQ(written.DaysPlayed(), 1);
    EXPECT_GE(written.PlaySeconds(), 1);
    ASSERT_TRUE(File("stats.json"));
    EXPECT_EQ(*File("stats.json"), written.ToJson());
    EXPECT_EQ(game.Store().Entries().size(), 8u) << "the save holds its eight records and nothing more";

    StartRuntime(DateTime::FromCivil(2026, 4, 2, 9, 0, 0));
    // Compared before any frame runs: the first play on 2 April adds a second day and the figures
    // would differ.
    EXPECT_EQ(StatisticsRecorder::Instance().Figures(), written);
    GameManager::Instance();
    Rt().RunSeconds(1);
    EXPECT_EQ(StatisticsRecorder::Instance().Figures().DaysPlayed(), 2) << "a new day";
}

TEST_F(StatisticsFileTest, AFileThatDoesNotReadStartsFromZeroIsKeptAsideAndLeavesTheSaveAlone) {
    GameManager::Instance().PlayerInfo().IncreaseGold(900);
    GameManager::Instance().SaveDataImmediately();
    const std::string save = *File("A.dat");
    // The first text is valid JSON with a count out of range, the second is no JSON at all; both
    // must end the same way.
    for (const std::string& broken : {std::string("{\"version\":1,\"enemiesDefeated\":-5}"), std::string("\x01garbage")}) {
        // Clears what the previous round set aside, so that the single name expected below belongs
        // to this round.
        for (const auto& name : KeptAside()) std::filesystem::remove(DataPath() / name);
        // The file has to be in place before the restart, since the new runtime's recorder reads
        // it only once it starts.
        ASSERT_TRUE(Rt().Data().WriteAtomic("stats.json", broken));
        StartRuntime();
        auto& statistics = StatisticsRecorder::Instance();
        EXPECT_EQ(statistics.Figures(), Statistics());
        EXPECT_FALSE(statistics.UnreadableReason().empty());
        EXPECT_EQ(GameManager::Instance().PlayerInfo().Gold(), 900);
        EXPECT_EQ(*File("stats.json"), broken) << "kept as it is until the next save";

        GameManager::Instance().SaveDataImmediately();
        // Setting the broken file aside is part of the save, not of the read. The old bytes move
        // to the new name unchanged, and stats.json is then written afresh from the current
        // figures.
        const auto kept = KeptAside();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(Rt().Data().Read(kept[0]).value(), broken);
        EXPECT_EQ(*File("stats.json"), statistics.Figures().ToJson());
        EXPECT_EQ(*File("A.dat"), save) << "the save is written as it would be anyway";
    }
}

TEST_F(StatisticsFileTest, AFolderInThePlaceOfTheFileIsMovedAsideNotWrittenInto) {
    // The runtime is already up at this point, yet the folder is noticed, because the recorder
    // reads the file when it is first asked for.
    std::filesystem::create_directory(DataPath() / "stats.json");
    auto& statistics = StatisticsRecorder::Instance();
    EXPECT_NE(statistics.UnreadableReason().find("not a file"), std::string::npos) << statistics.UnreadableReason();
    GameManager::Instance().SaveDataImmediately();
    // The folder gets the same prefix as a broken file, and KeptAside does not tell the two apart.
    EXPECT_EQ(KeptAside().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_regular_file(DataPath() / "stats.json"));
    EXPECT_TRUE(std::filesystem::is_regular_file(DataPath() / "A.dat"));
}

}  // namespace
}  // namespace CommonLibrary

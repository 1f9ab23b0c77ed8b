// velmora-sim's runs on one save folder: a new game, a return after an absence, a run straight on, and
// play sessions over days with the lifecycle between them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>

#include "sim/GameSimulator.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

class GameSimulatorTest : public ::testing::Test {
protected:
    GameSimulator::Options Make(double seconds, std::optional<DateTime> now, bool createNew = false) {
        GameSimulator::Options options;
        options.dataDir = dir_.Path() / "save";
        options.createNew = createNew;
        options.now = now;
        options.seconds = seconds;
        options.autoPlay = true;
        options.skipTutorial = true;  // the tutorial spends experience on its level-up
        return options;
    }
    static int Figure(const Sim::Snapshot& s, const char* key) {
        return nlohmann::json::parse(s.features).value(key, -1);
    }
    Testing::TempDir dir_;
};

TEST_F(GameSimulatorTest, ANewGameFightsAndAReturnTwoHoursLaterPaysAnHour) {
    const DateTime start = DateTime::FromCivil(2026, 4, 1, 9, 0, 0);
    auto first = GameSimulator::Run(Make(600, start, true));
    ASSERT_TRUE(first) << first.error();
    EXPECT_GT(first->end().enemiesDefeated, 0);
    EXPECT_GT(first->end().expEarned, 0);
    // The attentive player spends what the fight earns on the pair's levels.
    EXPECT_GT(Figure(first->end(), "rosterLevelUps"), 0);
    EXPECT_LT(first->end().exp - first->begin.exp, first->end().expEarned);
    EXPECT_GT(Figure(first->end(), "skillsReserved"), 0) << "--auto reserves the skills";
    EXPECT_EQ(first->end().resumeRewards, 0);
    EXPECT_EQ(first->end().charas.size(), 2u);
    ASSERT_EQ(first->days.size(), 1u);

    auto back = GameSimulator::Run(Make(60, first->end().at + TimeSpan::FromHours(2)));
    ASSERT_TRUE(back) << back.error();
    const Sim::Snapshot& e = back->end();
    EXPECT_EQ(back->begin.at, first->end().at + TimeSpan::FromHours(2));
    EXPECT_EQ(back->begin.enemyLv, first->end().enemyLv) << "the fight goes on where it was left";
    EXPECT_EQ(e.resumeRewards, 1);
    EXPECT_EQ(e.resumeMinutes, 60);
    EXPECT_GT(e.resumeExp, 0);
    EXPECT_GT(e.resumeGold, 0);
    EXPECT_GE(e.expEarned, e.resumeExp);

    // Without --now the game resumes where it was left: no time away, no reward.
    auto straightOn = GameSimulator::Run(Make(30, std::nullopt));
    ASSERT_TRUE(straightOn) << straightOn.error();
    EXPECT_EQ(straightOn->begin.at, back->end().at);
    EXPECT_EQ(straightOn->end().resumeRewards, 0);
}

TEST_F(GameSimulatorTest, RefusesToReplaceASaveOrToInventOne) {
    const DateTime start = DateTime::FromCivil(2026, 4, 1, 9, 0, 0);
    auto missing = GameSimulator::Run(Make(1, start));
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().why.find("--new"), std::string::npos) << missing.error();
    EXPECT_EQ(missing.error().exitCode, ExitCode::kNoInput);

    ASSERT_TRUE(GameSimulator::Run(Make(1, start, true)));
    auto again = GameSimulator::Run(Make(1, start, true));
    ASSERT_FALSE(again);
    EXPECT_NE(again.error().why.find("already holds a save"), std::string::npos) << again.error();
    EXPECT_EQ(again.error().exitCode, ExitCode::kCannotCreate);
}

// What keeps a run from saving is the run's failure: another program on the folder, a save that cannot
// be read (left as it is, for the game to keep aside), a folder that takes no writes.
TEST_F(GameSimulatorTest, ARunThatCannotSaveFails) {
    const DateTime start = DateTime::FromCivil(2026, 4, 1, 9, 0, 0);
    {
        auto held = DataDirectory(dir_.Path() / "save").LockExclusive();
        ASSERT_TRUE(held);
        auto refused = GameSimulator::Run(Make(1, start, true));
        ASSERT_FALSE(refused);
        EXPECT_NE(refused.error().why.find("in use by another program"), std::string::npos) << refused.error();
        EXPECT_EQ(refused.error().exitCode, ExitCode::kInUse);
    }

    std::filesystem::create_directories(dir_.Path() / "save");
    std::ofstream(dir_.Path() / "save" / "A.dat") << "PlayerPrefsKeyPlayerInfo : {\"gold\"\\: : System.String";
    auto unreadable = GameSimulator::Run(Make(1, start));
    ASSERT_FALSE(unreadable);
    EXPECT_NE(unreadable.error().why.find("cannot be read (PlayerPrefsKeyPlayerInfo: not valid JSON"), std::string::npos)
        << unreadable.error();
    EXPECT_NE(unreadable.error().why.find("left untouched"), std::string::npos) << unreadable.error();
    EXPECT_EQ(unreadable.error().exitCode, ExitCode::kDataError);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path() / "save"),
                            std::filesystem::directory_iterator()),
              1)
        << "nothing was kept aside or written";
    std::filesystem::remove_all(dir_.Path() / "save");

    GameSimulator sim(Make(60, start, true));
    ASSERT_TRUE(sim.Start());
    EXPECT_FALSE(sim.SaveFailure());
    // The folder goes away under the running game, a plain file in its place: no save can be written.
    std::filesystem::rename(dir_.Path() / "save", dir_.Path() / "away");
    std::ofstream(dir_.Path() / "save") << "";
    sim.Play(60);
    sim.Finish();
    const auto failure = sim.SaveFailure();
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("Not a directory"), std::string::npos) << *failure;
}

// Two days of three short sessions: every session but the last ends in the background and the next
// one is a return, each paying a resume reward; the second day is a login day; the report splits at
// midnight.
TEST_F(GameSimulatorTest, SessionsOverTwoDaysGoThroughTheLifecycle) {
    auto options = Make(0, DateTime::FromCivil(2026, 4, 1, 0, 0, 0), true);
    options.plan = *Sim::PlayPlan::ParseDaily("2m@08:00,1m@13:00,2m@23:59");
    options.days = 2;
    auto run = GameSimulator::Run(options);
    ASSERT_TRUE(run) << run.error();
    const auto& r = *run;
    EXPECT_EQ(r.begin.at, DateTime::FromCivil(2026, 4, 1, 8, 0, 0)) << "the game starts with the first session";
    const Sim::Snapshot& e = r.end();
    EXPECT_EQ(e.sessions, 6);
    EXPECT_EQ(e.pauses, 6) << "every session ends in the background";
    EXPECT_EQ(e.returns, 5);
    EXPECT_EQ(e.resumeRewards, 5) << "every return was more than the minimum away";
    EXPECT_EQ(e.resumeMinutes, 5 * 60) << "each at the most minutes a return pays";
    EXPECT_EQ(e.loginDays - r.begin.loginDays, 1) << "the return on the second morning";
    EXPECT_GE(Figure(e, "resumeVideosWatched"), 1) << "the attentive player watches the reward's video";
    // The 23:59 session of the first day runs past midnight: the first day closes during it.
    ASSERT_EQ(r.days.size(), 3u);
    EXPECT_EQ(r.days[0].date, DateTime::FromCivil(2026, 4, 1));
    EXPECT_EQ(r.days[1].date, DateTime::FromCivil(2026, 4, 2));
    EXPECT_EQ(r.days[2].date, DateTime::FromCivil(2026, 4, 3));
    EXPECT_GE(r.days[0].at, DateTime::FromCivil(2026, 4, 2));
    EXPECT_LT(r.days[0].at, DateTime::FromCivil(2026, 4, 2, 0, 0, 1));
    EXPECT_EQ(r.days[0].sessions, 3);
    EXPECT_LT(r.days[0].enemyLv, r.days[1].enemyLv);
    // About 5 minutes of play a day: the frames stop while the game is away.
    EXPECT_LT(static_cast<double>(e.frames), 12.5 * 60 * 30);

    const auto json = nlohmann::json::parse(r.ToJson());
    ASSERT_EQ(json["days"].size(), 3u);
    int defeated = 0;
    for (const auto& day : json["days"]) defeated += day["enemiesDefeated"].get<int>();
    EXPECT_EQ(defeated, json["enemiesDefeated"].get<int>());
    EXPECT_EQ(json["days"][1]["loginDays"], 1);
    EXPECT_EQ(json["days"][1]["sessions"], 3);
    EXPECT_EQ(json["days"][2]["sessions"], 0) << "the last minute of play, begun the day before";
    EXPECT_GT(json["days"][2]["playSeconds"].get<double>(), 0);
    EXPECT_GT(json["days"][1]["change"]["skillsReserved"].get<int>(), 0);
}

// A profile's days played twice from the same new game and seed: the same save, ad counts and report,
// byte for byte, with videos and without.
TEST(GameSimulatorRepeatTest, AProfilesDaysPlayTheSameTwice) {
    struct Played {
        std::string save, ads, report;
    };
    auto play = [](const std::filesystem::path& dir, bool watchVideos) {
        GameSimulator::Options options;
        options.dataDir = dir;
        options.createNew = true;
        options.now = DateTime::FromCivil(2026, 4, 1, 6, 0, 0);
        options.seed = 7;
        options.autoPlay = true;
        options.watchVideos = watchVideos;
        options.plan = *Sim::PlayPlan::Profile("regular");
        options.days = 2;
        auto run = GameSimulator::Run(options);
        EXPECT_TRUE(run) << run.error();
        Played played;
        if (!run) return played;
        run->wallSeconds = 0;  // the only figure that may differ
        played.report = run->ToJson();
        auto read = [&](const char* name) {
            std::ifstream in(dir / name, std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            return bytes.str();
        };
        played.save = read("A.dat");
        played.ads = read("ads.json");
        return played;
    };
    for (const bool watchVideos : {true, false}) {
        SCOPED_TRACE(watchVideos ? "with videos" : "without videos");
        Testing::TempDir first, second;
        const Played a = play(first.Path(), watchVideos);
        const Played b = play(second.Path(), watchVideos);
        ASSERT_FALSE(a.save.empty());
        EXPECT_TRUE(a.save == b.save) << "the saves differ";
        EXPECT_EQ(a.ads, b.ads);
        EXPECT_EQ(a.report, b.report);
    }
}

}  // namespace
}  // namespace Velmora

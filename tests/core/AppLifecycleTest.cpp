#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/AppLifecycle.h"
#include "core/GameManager.h"
#include "core/SaveFileInspector.h"
#include "support/HeadlessTest.h"

namespace CommonLibrary {
namespace {

using Velmora::DateTime;
using Velmora::TimeSpan;

class AppLifecycleTest : public Velmora::Testing::HeadlessTest {
protected:
    // Starts the game state and runs the first frame, on which the start-up check runs.
    GameManager& Start() {
        // A new GameManager starts with IsResumed set, so the frame below treats the start like a
        // return and lowers the flag before the test acts.
        auto& game = GameManager::Instance();
        Rt().RunFrame();
        return game;
    }
    // A fight in progress, as the battle would report it.
    void FightWith(PausedBattleState state) {
        AppLifecycle::Instance().SetBattleStateSource(battle_, [state] { return state; });
    }
    Velmora::Owner battle_;
};

TEST_F(AppLifecycleTest, FirstStartCountsNothingAndPaysNothing) {
    auto& game = Start();
    EXPECT_FALSE(game.IsResumed());
    EXPECT_FALSE(game.IsLoginBonusProcessRequired());
    // No pause time is stored yet, so there is no span to pay for; the one login comes from the
    // new player record, not from the check.
    EXPECT_EQ(game.ResumeBonusMinutes(), 0);
    EXPECT_EQ(game.PlayerInfo().TotalLoginCount(), 1);
}

TEST_F(AppLifecycleTest, PauseStoresTheFightAndTheTimeAndSaves) {
    auto& game = Start();
    // Cooltimes run skill, special skill for the first character, then the same for the second.
    // They are stored as whole seconds with the fraction cut: 12.9 becomes 12, 0.4 becomes 0 and
    // 59.999 becomes 59, not 60.
    FightWith({.enemyHp = 4321, .cooltimes = {12.9f, 0.4f, 59.999f, 0.0f}});
    Rt().RunSeconds(3);  // past the save window of the start
    const DateTime pausedAt = Rt().Now();
    game.OnApplicationPause(true);

    const PlayerInfo& player = game.PlayerInfo();
    EXPECT_EQ(player.BattlingEnemyHp(), 4321);
    EXPECT_EQ(player.Chara1SkillCooltime(), 12);
    EXPECT_EQ(player.Chara1SpecialSkillCooltime(), 0);
    EXPECT_EQ(player.Chara2SkillCooltime(), 59);
    EXPECT_EQ(player.Chara2SpecialSkillCooltime(), 0);
    EXPECT_EQ(player.BackGroundDateTime(), pausedAt);

    // The file holds it: a restart reads the same fight back.
    StartRuntime(pausedAt + TimeSpan::FromMinutes(1));
    const PlayerInfo& reloaded = GameManager::Instance().PlayerInfo();
    EXPECT_EQ(reloaded.BattlingEnemyHp(), 4321);
    EXPECT_EQ(reloaded.Chara2SkillCooltime(), 59);
    EXPECT_EQ(reloaded.BackGroundDateTime(), pausedAt);
}

TEST_F(AppLifecycleTest, PauseRightAfterASaveStillReachesTheFile) {
    auto& game = Start();
    game.SaveData();  // an enemy fell a moment ago
    FightWith({.enemyHp = 55, .cooltimes = {}});
    // Half a second is inside the two-second window in which SaveData drops a call, so the 55
    // reaches the file only if a pause is exempt from that window.
    Rt().RunSeconds(0.5);
    game.OnApplicationPause(true);
    StartRuntime(Rt().Now() + TimeSpan::FromMinutes(6));
    EXPECT_EQ(GameManager::Instance().PlayerInfo().BattlingEnemyHp(), 55);
    EXPECT_EQ(Start().ResumeBonusMinutes(), 6);
}

TEST_F(AppLifecycleTest, PauseWithoutAnEnemyKeepsTheStoredHitPoints) {
    auto& game = Start();
    game.PlayerInfo().SetBattlingEnemyHp(777);
    // With no enemy the hit points are left as stored, while the cooltimes and the pause time are
    // still written.
    FightWith({.enemyHp = std::nullopt, .cooltimes = {3, 4, 5, 6}});
    game.OnApplicationPause(true);
    EXPECT_EQ(game.PlayerInfo().BattlingEnemyHp(), 777);
    EXPECT_EQ(game.PlayerInfo().Chara2SpecialSkillCooltime(), 6);
    EXPECT_EQ(game.PlayerInfo().BackGroundDateTime(), Rt().Now());
}

TEST_F(AppLifecycleTest, ABattleThatHasGoneIsNotAsked) {
    auto& game = Start();
    game.PlayerInfo().SetChara1SkillCooltime(30);
    {
        // Leaving this block destroys the owner before the pause. A source still called then would
        // replace the 30 with its own cooltime.
        Velmora::Owner gone;
        AppLifecycle::Instance().SetBattleStateSource(gone, [] { return PausedBattleState{.enemyHp = 1}; });
    }
    game.OnApplicationPause(true);
    EXPECT_EQ(game.PlayerInfo().Chara1SkillCooltime(), 30);
}

TEST_F(AppLifecycleTest, ReturnAfterAnAbsencePaysMinutesOnTheNextFrame) {
    struct Case {
        TimeSpan away;
        int minutes;
    };
    // Just under five minutes pays nothing, five minutes exactly pays in full, and three hours,
    // 180 minutes, is capped at 60.
    const Case cases[] = {
        {TimeSpan::FromSeconds(4 * 60 + 59), 0},
        {TimeSpan::FromMinutes(5), 5},
        {TimeSpan::FromHours(3), 60},
    };
    for (const Case& c : cases) {
        StartRuntime();
        auto& game = Start();
        game.OnApplicationPause(true);
        Clock().Advance(c.away);
        game.OnApplicationPause(false);
        EXPECT_TRUE(game.IsResumed());
        EXPECT_EQ(game.ResumeBonusMinutes(), 0) << "paid before the next frame";
        Rt().RunFrame();
        EXPECT_FALSE(game.IsResumed());
        EXPECT_EQ(game.ResumeBonusMinutes(), c.minutes) << c.away.TotalSeconds();
    }
}

TEST_F(AppLifecycleTest, ColdStartPaysForTheTimeSinceTheLastPause) {
    Start().OnApplicationPause(true);
    // The odd second is dropped: 601 seconds give 10 whole minutes. No return is sent; the new
    // start runs the same check.
    StartRuntime(DefaultStart() + TimeSpan::FromSeconds(10 * 60 + 1));
    EXPECT_EQ(Start().ResumeBonusMinutes(), 10);
}

TEST_F(AppLifecycleTest, ReturnsCountLoginDays) {
    // Start 2026-04-01 09:00; the first login is the new game's own.
    auto& game = Start();
    auto returnAt = [&](DateTime when) {
        game.OnApplicationPause(true);
        Clock().Set(when);
        game.OnApplicationPause(false);
        Rt().RunFrame();
    };
    // Calendar days count, not hours: almost 15 hours within 1 April add no login, while two
    // minutes across midnight do.
    returnAt(DateTime::FromCivil(2026, 4, 1, 23, 59, 0));
    EXPECT_FALSE(game.IsLoginBonusProcessRequired());
    returnAt(DateTime::FromCivil(2026, 4, 2, 0, 1, 0));
    EXPECT_TRUE(game.IsLoginBonusProcessRequired());
    EXPECT_EQ(game.PlayerInfo().TotalLoginCount(), 2);
    EXPECT_EQ(game.PlayerInfo().ConsecutiveLoginCount(), 2);

    // Not yet shown by the battle screen: a second return on the same day keeps it due.
    returnAt(DateTime::FromCivil(2026, 4, 2, 8, 0, 0));
    EXPECT_TRUE(game.IsLoginBonusProcessRequired());
    EXPECT_EQ(game.PlayerInfo().TotalLoginCount(), 2);
    EXPECT_EQ(game.PlayerInfo().LastLoginDateTime(), Rt().Now());  // the frame of the check

    game.SetIsLoginBonusProcessRequired(false);  // shown
    // 3 April is skipped, so the total still rises from 2 to 3 but the run of consecutive days
    // falls to 0.
    returnAt(DateTime::FromCivil(2026, 4, 4, 7, 0, 0));
    EXPECT_TRUE(game.IsLoginBonusProcessRequired());
    EXPECT_EQ(game.PlayerInfo().TotalLoginCount(), 3);
    EXPECT_EQ(game.PlayerInfo().ConsecutiveLoginCount(), 0);

    // A clock set back a day counts nothing and pays nothing, but moves the last login.
    game.SetIsLoginBonusProcessRequired(false);
    game.SetResumeBonusMinutes(0);
    returnAt(DateTime::FromCivil(2026, 4, 3, 7, 0, 0));
    EXPECT_FALSE(game.IsLoginBonusProcessRequired());
    EXPECT_EQ(game.ResumeBonusMinutes(), 0);
    EXPECT_EQ(game.PlayerInfo().TotalLoginCount(), 3);
    EXPECT_EQ(game.PlayerInfo().LastLoginDateTime(), Rt().Now());
}

TEST_F(AppLifecycleTest, PlatformNoticesPauseAndResume) {
    auto& game = Start();
    auto& platform = Rt().Platform();
    Rt().RunFrames(10);
    EXPECT_EQ(AppLifecycle::Instance().PauseCount(), 0);

    platform.SetInBackground(true);  // the window minimised
    Rt().RunFrame();
    EXPECT_EQ(AppLifecycle::Instance().PauseCount(), 1);
    const DateTime pausedAt = game.PlayerInfo().BackGroundDateTime();
    EXPECT_EQ(pausedAt, Rt().Now());
    Rt().RunFrames(5);
    EXPECT_EQ(AppLifecycle::Instance().PauseCount(), 1) << "one pause per notice";

    // Twenty minutes lie between the five-minute minimum and the cap of 60, so they are paid
    // whole; the frames around them add less than a minute.
    Clock().Advance(TimeSpan::FromMinutes(20));
    platform.SetInBackground(false);
    Rt().RunFrame();  // the notice
    EXPECT_TRUE(game.IsResumed());
    Rt().RunFrame();  // the check
    EXPECT_EQ(game.ResumeBonusMinutes(), 20);

    platform.RequestQuit();  // quitting goes to the background once
    Rt().RunFrames(3);
    EXPECT_EQ(AppLifecycle::Instance().PauseCount(), 2);
    EXPECT_GT(game.PlayerInfo().BackGroundDateTime(), pausedAt);
}

TEST_F(AppLifecycleTest, WhatTheLeavingFrameDoesReachesTheFile) {
    auto& game = Start();
    auto& platform = Rt().Platform();
    Rt().RunSeconds(3);
    // The battle's work of a frame, registered after the game started: in the frame the window goes
    // away, an enemy falls and pays its gold, and the fight's state is what that frame left.
    Velmora::Owner battle;
    int enemyHp = 900;
    AppLifecycle::Instance().SetBattleStateSource(battle_, [&enemyHp] { return PausedBattleState{.enemyHp = enemyHp}; });
    Rt().Frames().EveryFrame(battle, [&] {
        if (!platform.InBackground()) return;
        game.PlayerInfo().IncreaseGold(250);
        enemyHp = 1200;  // the next enemy came on
    });
    const int gold = game.PlayerInfo().Gold();
    platform.SetInBackground(true);
    Rt().RunFrame();
    ASSERT_EQ(AppLifecycle::Instance().PauseCount(), 1);

    StartRuntime(Rt().Now() + TimeSpan::FromMinutes(1));  // the process was ended while away
    EXPECT_EQ(GameManager::Instance().PlayerInfo().Gold(), gold + 250);
    EXPECT_EQ(GameManager::Instance().PlayerInfo().BattlingEnemyHp(), 1200);
}

TEST_F(AppLifecycleTest, SuppressionBattleIgnoresPauseAndReturn) {
    auto& game = Start();
    bool inSuppression = true;
    // Captured by reference, so changing the local below changes the answer without setting a new
    // query.
    AppLifecycle::Instance().SetSuppressionBattleQuery([&] { return inSuppression; });
    FightWith({.enemyHp = 99, .cooltimes = {1, 2, 3, 4}});
    Rt().RunSeconds(3);
    game.OnApplicationPause(true);
    EXPECT_EQ(game.PlayerInfo().BackGroundTime(), 0);
    EXPECT_NE(game.PlayerInfo().BattlingEnemyHp(), 99);
    // A first start writes nothing by itself, so a missing entry shows that the pause did not save
    // either.
    EXPECT_FALSE(game.Store().GetString(Define::PLAYERPREFS_KEY_PLAYERINFO).has_value()) << "saved";
    Clock().Advance(TimeSpan::FromHours(1));
    game.OnApplicationPause(false);
    EXPECT_FALSE(game.IsResumed());

    inSuppression = false;
    game.OnApplicationPause(true);
    EXPECT_EQ(game.PlayerInfo().BattlingEnemyHp(), 99);
    EXPECT_TRUE(game.Store().GetString(Define::PLAYERPREFS_KEY_PLAYERINFO).has_value());
}

// A save whose last login is the last moment of year 9999 (a clock set that far, once) goes on being
// played: every time the game writes stays inside the years its reader accepts.
TEST_F(AppLifecycleTest, TheLastMomentOfTheYear9999IsWhereTimeStops) {
    const char* source = std::getenv("VELMORA_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::ifstream in(std::filesystem::path(source) / "tests/fuzz/save_file/corpus/year9999", std::ios::binary);
    std::ostringstream save;
    save << in.rdbuf();
    ASSERT_TRUE(SaveFileInspector(save.str()).Problems().empty());
    ASSERT_TRUE(Rt().Data().WriteAtomic("A.dat", save.str()).ok());
    StartRuntime(DateTime::MaxValue());
    auto& game = Start();
    Rt().RunSeconds(60);
    game.OnApplicationPause(true);
    const SaveFileInspector written(**Rt().Data().Read("A.dat"));
    for (const auto& problem : written.Problems()) ADD_FAILURE() << problem.entry << ": " << problem.why;
    EXPECT_EQ(game.PlayerInfo().LastLoginTime(), DateTime::MaxValue().Ticks());
}

}  // namespace
}  // namespace CommonLibrary

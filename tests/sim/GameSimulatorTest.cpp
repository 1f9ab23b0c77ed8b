// velmora-sim's runs on one save folder: a new game, a return after an absence, a run straight on.
#include <gtest/gtest.h>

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
        return options;
    }
    Testing::TempDir dir_;
};

TEST_F(GameSimulatorTest, ANewGameFightsAndAReturnTwoHoursLaterPaysAnHour) {
    const DateTime start = DateTime::FromCivil(2026, 4, 1, 9, 0, 0);
    auto first = GameSimulator::Run(Make(600, start, true));
    ASSERT_TRUE(first) << first.error();
    EXPECT_GT(first->enemiesDefeated, 0);
    EXPECT_GT(first->expGained, 0);
    EXPECT_GT(first->skillsReserved, 0) << "--auto reserves the skills";
    EXPECT_EQ(first->resumeMinutes, 0);
    EXPECT_EQ(first->charas.size(), 2u);

    auto back = GameSimulator::Run(Make(60, first->endedAt + TimeSpan::FromHours(2)));
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->startedAt, first->endedAt + TimeSpan::FromHours(2));
    EXPECT_EQ(back->enemyLv - back->enemiesDefeated, first->enemyLv) << "the fight went on where it was left";
    EXPECT_EQ(back->resumeMinutes, 60);
    EXPECT_GT(back->resumeExp, 0);
    EXPECT_GT(back->resumeGold, 0);
    EXPECT_GE(back->expGained, back->resumeExp);
    EXPECT_GE(back->popupsClosed, 1) << "the resume reward pop-up";

    // Without --now the game resumes where it was left: no time away, no reward.
    auto straightOn = GameSimulator::Run(Make(30, std::nullopt));
    ASSERT_TRUE(straightOn) << straightOn.error();
    EXPECT_EQ(straightOn->startedAt, back->endedAt);
    EXPECT_EQ(straightOn->resumeMinutes, 0);
}

TEST_F(GameSimulatorTest, RefusesToReplaceASaveOrToInventOne) {
    const DateTime start = DateTime::FromCivil(2026, 4, 1, 9, 0, 0);
    auto missing = GameSimulator::Run(Make(1, start));
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("--new"), std::string::npos) << missing.error();

    ASSERT_TRUE(GameSimulator::Run(Make(1, start, true)));
    auto again = GameSimulator::Run(Make(1, start, true));
    ASSERT_FALSE(again);
    EXPECT_NE(again.error().find("already holds a save"), std::string::npos) << again.error();
}

}  // namespace
}  // namespace Velmora

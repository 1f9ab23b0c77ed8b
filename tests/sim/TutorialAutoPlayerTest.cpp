// A new game in the simulator starts with the tutorial, which the simulated player goes through like a
// player (with --auto or only watching the battle); --skip-tutorial starts it in the battle instead.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/PlayerPrefs.h"
#include "platform/Runtime.h"
#include "sim/GameSimulator.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

struct Case {
    const char* name;
    bool autoPlay;
    bool skipTutorial;
    bool playsTutorial;
};

class TutorialAutoPlayerTest : public ::testing::TestWithParam<Case> {};

TEST_P(TutorialAutoPlayerTest, ANewGameGoesThroughTheTutorialUnlessItIsSkipped) {
    const Case& c = GetParam();
    Testing::TempDir dir;
    GameSimulator::Options options;
    options.dataDir = dir.Path() / "save";
    options.createNew = true;
    options.now = DateTime::FromCivil(2026, 4, 1, 8, 0, 0);
    options.seconds = 15 * 60;
    options.autoPlay = c.autoPlay;
    options.skipTutorial = c.skipTutorial;
    auto run = GameSimulator::Run(options);
    ASSERT_TRUE(run) << run.error();
    const auto end = nlohmann::json::parse(run->end().features);
    EXPECT_TRUE(end.value("tutorialEnded", false));
    if (c.playsTutorial) {
        // Every message tapped on and every button pressed: the script has some thirty such moves.
        EXPECT_GE(end.value("tutorialMoves", 0), 20);
    } else {
        EXPECT_EQ(end.value("tutorialMoves", -1), 0);
    }
    // The save says so too, and the ladder went on past the tutorial's first boss.
    auto runtime = Runtime::Headless(options.dataDir, *options.now, 1);
    const auto& player = CommonLibrary::GameManager::Instance().PlayerInfo();
    EXPECT_TRUE(player.IsTutorialEnd());
    EXPECT_GT(player.EnemyLv(), 11);
}

INSTANTIATE_TEST_SUITE_P(Runs, TutorialAutoPlayerTest,
                         ::testing::Values(Case{"Attentive", true, false, true}, Case{"Watching", false, false, true},
                                           Case{"Skipped", true, true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace Velmora

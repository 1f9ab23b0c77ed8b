// A new game in the simulator starts with the tutorial, which the simulated player goes through like a
// player (with --auto or only watching the battle); --skip-tutorial starts it in the battle instead.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/PlayerPrefs.h"
#include "meta/TutorialManager.h"
#include "platform/FrameRuntime.h"
#include "platform/Runtime.h"
#include "platform/headless/UiAutomation.h"
#include "presentation/OKPopupController.h"
#include "presentation/PopupManager.h"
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

// The login calendar of a new day opens while the tutorial's guide is on the screen, and after a moment
// its gift's pop-up opens over it: the player closes both, the gift first, and goes on with the tutorial.
TEST(TutorialGreetingsTest, TheCalendarAndItsGiftUnderTheGuideAreClosedAndTheTutorialGoesOn) {
    Testing::TempDir dir;
    GameSimulator::Options options;
    options.dataDir = dir.Path() / "save";
    options.createNew = true;
    options.now = DateTime::FromCivil(2026, 4, 1, 9, 0, 0);
    GameSimulator sim(options);
    ASSERT_TRUE(sim.Start());
    ASSERT_TRUE(TutorialManager::IsValid()) << "the guide leads the new game's first battle";
    PopupManager::Instance().LoginBonusPopupController().SetUp([] {});
    sim.Play(15 * 60);
    ASSERT_FALSE(sim.Stuck()) << *sim.Stuck();
    EXPECT_FALSE(PopupManager::Instance().HasActivePopup());
    EXPECT_FALSE(TutorialManager::IsValid());
    EXPECT_TRUE(CommonLibrary::GameManager::Instance().PlayerInfo().IsTutorialEnd());
}

// Nothing the player can tap and a battle that stands still: the run stops after a game minute and
// says what is in the way.
TEST(StuckPlayerTest, AMinuteWithoutAMoveStopsThePlayAndNamesWhatIsInTheWay) {
    Testing::TempDir dir;
    GameSimulator::Options options;
    options.dataDir = dir.Path() / "save";
    options.createNew = true;
    options.skipTutorial = true;
    options.now = DateTime::FromCivil(2026, 4, 1, 9, 0, 0);
    GameSimulator sim(options);
    ASSERT_TRUE(sim.Start());
    sim.Play(30);
    EXPECT_FALSE(sim.Stuck()) << "the battle goes on by itself";

    // A message with its close button gone, over a battle held still.
    PopupManager::Instance().OKPopupController().SetUp("テスト", "閉じられない");
    sim.Rt().RunSeconds(1);
    UI::Node* close = sim.Ui().Find("PopupManager/PopupHolder/OKPopupController/Window/CloseButton");
    ASSERT_NE(close, nullptr);
    close->SetVisible(false);
    sim.Rt().Frames().SetTimeScale(0);
    const int64_t before = sim.Rt().Frames().FrameCount();
    sim.Play(10 * 60);
    ASSERT_TRUE(sim.Stuck());
    EXPECT_NE(sim.Stuck()->find("In the way: the pop-up OKPopupController; the screens Battle, BattleUI"),
              std::string::npos)
        << *sim.Stuck();
    const int64_t played = sim.Rt().Frames().FrameCount() - before;
    EXPECT_GE(played, 60 * 30);
    EXPECT_LT(played, 61 * 30) << "the play stops at the minute";
}

}  // namespace
}  // namespace Velmora

// The simulated player collects the bonus pickups of a day's battles through the screen: taps them,
// watches their videos and closes the coins' interstitials, and every event lands in analytics.jsonl.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "sim/GameSimulator.h"
#include "support/HeadlessTest.h"
#include "support/SimulatedDays.h"

namespace Velmora {
namespace {

TEST(BonusAutoPlayerTest, ADayOfSessionsCollectsBonusesThroughTheScreen) {
    Testing::TempDir dir;
    const auto save = dir.Path() / "save";
    const DateTime start = DateTime::FromCivil(2026, 4, 1, 0, 0, 0);
    // A player past the tutorial: bonuses come only then.
    Testing::PrepareSave(save, start, Testing::PastTheTutorial);
    auto run = GameSimulator::Run(Testing::AutoPlayedDays(save, start, "60m@08:00,60m@21:00"));
    ASSERT_TRUE(run) << run.error();
    const auto last = nlohmann::json::parse(run->end().features);
    EXPECT_GT(last.value("bonusesCollected", 0), 0);
    EXPECT_GT(last.value("bonusVideosWatched", 0), 0);

    std::set<std::string> events;
    std::ifstream in(save / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) events.insert(nlohmann::json::parse(line).value("name", ""));
    for (const char* name : {"Boot", "UserData", "OpenPresentBox", "PresentBoxMovieCompleted"}) {
        EXPECT_TRUE(events.contains(name)) << name;
    }
}

}  // namespace
}  // namespace Velmora

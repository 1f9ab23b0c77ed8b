// The frame runtime's delays and windows wait in queues by due time instead of being asked on every
// frame. That must not change the game: a new game played through its tutorial, fights, pop-ups, skills,
// summons, expeditions and returns after time away ends on the same save, byte for byte, and the same
// report either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "core/PlayerPrefs.h"
#include "sim/GameSimulator.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

struct Played {
    std::string save;
    std::string report;
    Sim::RunReport figures;
};

Played Play(const std::filesystem::path& dir, bool pollTimers) {
    GameSimulator::Options options;
    options.dataDir = dir;
    options.createNew = true;
    options.now = DateTime::FromCivil(2026, 4, 1, 7, 0, 0);
    options.seed = 11;
    options.autoPlay = true;
    // Two days: the tutorial and the first fights in the morning, then three returns after time away.
    options.plan = *Sim::PlayPlan::ParseDaily("6m@08:00,2m@12:30");
    options.days = 2;
    options.pollTimers = pollTimers;
    auto run = GameSimulator::Run(options);
    EXPECT_TRUE(run) << run.error();
    if (!run) return {};
    Played played;
    std::ifstream in(dir / std::string(CommonLibrary::PlayerPrefs::kFileName), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    played.save = bytes.str();
    played.figures = *run;
    played.figures.wallSeconds = 0;  // the only figure that may differ
    played.report = played.figures.ToJson();
    return played;
}

TEST(TimerSteppingTest, QueuedTimersPlayTheSameGameAsTimersAskedEveryFrame) {
    Testing::TempDir dir;
    const Played polled = Play(dir.Path() / "polled", true);
    const Played queued = Play(dir.Path() / "queued", false);
    ASSERT_FALSE(polled.save.empty());
    // The run must reach what timers drive: the tutorial's steps, defeats after their death delay,
    // the bonus pickups' windows, the resume reward of each return.
    const Sim::Snapshot& end = polled.figures.end();
    EXPECT_GT(end.enemiesDefeated, 10);
    EXPECT_EQ(end.returns, 3);
    EXPECT_EQ(end.resumeRewards, 3);
    EXPECT_NE(end.features.find("\"tutorialEnded\":true"), std::string::npos) << end.features;
    EXPECT_EQ(queued.report, polled.report);
    if (queued.save != polled.save) {
        const auto at = static_cast<size_t>(
            std::mismatch(queued.save.begin(), queued.save.end(), polled.save.begin(), polled.save.end()).first -
            queued.save.begin());
        const size_t from = at < 60 ? 0 : at - 60;
        ADD_FAILURE() << "the saves differ from byte " << at << ":\n  queued: " << queued.save.substr(from, 120)
                      << "\n  polled: " << polled.save.substr(from, 120);
    }
}

}  // namespace
}  // namespace Velmora

// The attentive player's achievements over two days of sessions: rewards are claimed through the ★
// list as they come, and the second morning's login calendar is closed after its gift.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sim/GameSimulator.h"
#include "support/HeadlessTest.h"
#include "support/SimulatedDays.h"

namespace Velmora {
namespace {

TEST(AchievementAutoPlayerTest, ClaimsWhatIsReachedAndClosesTheLoginCalendar) {
    Testing::TempDir dir;
    auto options = Testing::AutoPlayedDays(dir.Path() / "save", DateTime::FromCivil(2026, 4, 1, 0, 0, 0),
                                           "10m@08:00,10m@21:00", 2);
    options.createNew = true;
    options.skipTutorial = true;  // the tutorial's own claim would be one the list player did not make
    auto run = GameSimulator::Run(options);
    ASSERT_TRUE(run) << run.error();
    const auto end = nlohmann::json::parse(run->end().features);
    EXPECT_GE(end.value("achievementsReached", 0), 5) << "the first bosses and levels";
    EXPECT_EQ(end.value("achievementsClaimed", -1), end.value("achievementsReached", 0)) << "every one claimed";
    EXPECT_EQ(end.value("achievementTaps", -1), end.value("achievementsClaimed", 0)) << "each through its row";
    EXPECT_EQ(end.value("loginBonusesClosed", -1), 1) << "the second morning";
    EXPECT_EQ(run->end().loginDays - run->begin.loginDays, 1);
}

}  // namespace
}  // namespace Velmora

// The simulated player's summons, shopping and battle items over two days of sessions: it ends with
// more characters than a new game has, having gone through the summoning screen and the shop.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sim/GameSimulator.h"
#include "support/HeadlessTest.h"
#include "support/SimulatedDays.h"

namespace Velmora {
namespace {

TEST(SummonAutoPlayerTest, TwoDaysOfSessionsSummonShopAndGrowTheCollection) {
    Testing::TempDir dir;
    auto options = Testing::AutoPlayedDays(dir.Path() / "save", DateTime::FromCivil(2026, 4, 1, 0, 0, 0),
                                           "30m@08:00,60m@21:00", 2);
    options.createNew = true;
    auto run = GameSimulator::Run(options);
    ASSERT_TRUE(run) << run.error();
    const auto first = nlohmann::json::parse(run->begin.features);
    const auto last = nlohmann::json::parse(run->end().features);
    EXPECT_EQ(first.value("battleCharactersOwned", -1), 2) << "a new game owns its pair";
    EXPECT_GT(last.value("battleCharactersOwned", 0), 2);
    EXPECT_GT(last.value("summons", 0), 0);
    EXPECT_GT(last.value("shopPurchases", 0), 0);
}

}  // namespace
}  // namespace Velmora

// The simulated player and the offers that cost a video, through the screens: it taps the bonus pickups
// drifting by and watches their videos, closes the coins' interstitials, brings a character home early
// from a long expedition and renews the shop's selection for a video. Every offer and every video's
// end lands in analytics.jsonl, and so do the videos that cannot be shown.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "sim/GameSimulator.h"
#include "support/HeadlessTest.h"
#include "support/ScopedEnv.h"
#include "support/SimulatedDays.h"

namespace Velmora {
namespace {

std::set<std::string> EventsIn(const std::filesystem::path& save) {
    std::set<std::string> events;
    std::ifstream in(save / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) events.insert(nlohmann::json::parse(line).value("name", ""));
    return events;
}

// Past the tutorial (bonuses come only then), characters to send, and gold to spare for the shop.
void ReadyForEveryOffer(CommonLibrary::GameManager& game) {
    Testing::PastTheTutorial(game);
    Testing::ReadyForExpeditionsAndTheFirstBoss(game);
    game.PlayerInfo().IncreaseGold(500000);
}

TEST(VideoOffersAutoPlayerTest, ADayOfSessionsTakesEveryOfferThroughTheScreen) {
    Testing::TempDir dir;
    Testing::ScopedConfigFile noFaults(dir.Path() / "config", "");
    const auto save = dir.Path() / "save";
    const DateTime start = DateTime::FromCivil(2026, 4, 1, 0, 0, 0);
    Testing::PrepareSave(save, start, ReadyForEveryOffer);
    auto run = GameSimulator::Run(Testing::AutoPlayedDays(save, start, "60m@08:00,60m@21:00"));
    ASSERT_TRUE(run) << run.error();
    const auto last = nlohmann::json::parse(run->end().features);
    EXPECT_GT(last.value("bonusesCollected", 0), 0);
    EXPECT_GT(last.value("bonusVideosWatched", 0), 0);
    EXPECT_EQ(last.value("expeditionsReturnedEarly", 0), 2) << "twice a day";
    EXPECT_EQ(last.value("shopRefreshVideos", 0), 1) << "once a day";

    const auto events = EventsIn(save);
    for (const char* name : {"Boot", "UserData", "OpenPresentBox", "PresentBoxMovieCompleted",
                             "DisplayExpeditionImmediateReturn", "ExpeditionImmediateReturnMovieCompleted",
                             "DisplayShopRefresh", "ShopRefreshMovieCompleted"}) {
        EXPECT_TRUE(events.contains(name)) << name;
    }
    EXPECT_FALSE(events.contains("MovieError"));
    EXPECT_FALSE(events.contains("MovieNotReady"));
}

TEST(VideoOffersAutoPlayerTest, VideosThatCannotBeShownAreToldAndPayNothing) {
    const struct {
        const char* faults;
        const char* event;
    } cases[] = {
        {"[ads.primary]\nnot_ready = true\n[ads.fallback]\nnot_ready = true\n", "MovieNotReady"},
        {"[ads.primary]\nnot_ready = true\n[ads.fallback]\nfail_show = true\n", "MovieError"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.faults);
        Testing::TempDir dir;
        Testing::ScopedConfigFile faults(dir.Path() / "config", c.faults);
        const auto save = dir.Path() / "save";
        const DateTime start = DateTime::FromCivil(2026, 4, 1, 0, 0, 0);
        Testing::PrepareSave(save, start, ReadyForEveryOffer);
        auto run = GameSimulator::Run(Testing::AutoPlayedDays(save, start, "30m@08:00"));
        ASSERT_TRUE(run) << run.error();
        const auto last = nlohmann::json::parse(run->end().features);
        EXPECT_EQ(last.value("bonusVideosWatched", -1), 0);
        EXPECT_EQ(last.value("expeditionsReturnedEarly", -1), 0);

        const auto events = EventsIn(save);
        EXPECT_TRUE(events.contains(c.event));
        for (const char* paid : {"PresentBoxMovieCompleted", "ExpeditionImmediateReturnMovieCompleted",
                                 "ShopRefreshMovieCompleted"}) {
            EXPECT_FALSE(events.contains(paid)) << paid;
        }
    }
}

}  // namespace
}  // namespace Velmora

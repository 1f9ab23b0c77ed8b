// The simulated player and the offers that cost a video, through the screens: it taps the bonus pickups
// drifting by and watches their videos, closes the coins' interstitials, brings a character home early
// from a long expedition and renews the shop's selection for a video. Every offer and every video's
// end lands in analytics.jsonl, and so do the videos that cannot be shown.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "services/AdPlacement.h"
#include "sim/GameSimulator.h"
#include "support/HeadlessTest.h"
#include "support/ScopedEnv.h"
#include "support/SimulatedDays.h"

namespace Velmora {
namespace {

// Past the tutorial (bonuses come only then), characters to send, and gold to spare for the shop.
void ReadyForEveryOffer(CommonLibrary::GameManager& game) {
    Testing::PastTheTutorial(game);
    Testing::ReadyForExpeditionsAndTheFirstBoss(game);
    game.PlayerInfo().IncreaseGold(500000);
}

// A day of `sessions` auto-played on a save ready for every offer, the ads as config.toml's `ads` says:
// what the day's report ends with, and the names of the events analytics.jsonl holds.
struct PlayedDay {
    nlohmann::json features = nlohmann::json::object();
    std::set<std::string> events;
};

PlayedDay PlayADay(std::string_view sessions, std::string_view ads, bool watchVideos = true) {
    Testing::TempDir dir;
    Testing::ScopedConfigFile config(dir.Path() / "config", ads);
    const auto save = dir.Path() / "save";
    const DateTime start = DateTime::FromCivil(2026, 4, 1, 0, 0, 0);
    Testing::PrepareSave(save, start, ReadyForEveryOffer);
    auto options = Testing::AutoPlayedDays(save, start, sessions);
    options.watchVideos = watchVideos;
    auto run = GameSimulator::Run(options);
    EXPECT_TRUE(run) << run.error();
    PlayedDay day;
    if (!run) return day;
    day.features = nlohmann::json::parse(run->end().features);
    std::ifstream in(save / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) day.events.insert(nlohmann::json::parse(line).value("name", ""));
    return day;
}

TEST(VideoOffersAutoPlayerTest, ADayOfSessionsTakesEveryOfferThroughTheScreenUpToItsDailyLimit) {
    const auto [last, events] =
        PlayADay("60m@08:00,60m@21:00", "[ads.daily_limit]\nexpedition_return = 2\nshop_refresh = 1\n");
    EXPECT_GT(last.value("bonusesCollected", 0), 0);
    EXPECT_GT(last.value("bonusVideosWatched", 0), 0);
    EXPECT_LE(last.value("bonusVideosWatched", 0), AdCaps().DailyLimit(AdPlacement::ExpBoost) +
                                                       AdCaps().DailyLimit(AdPlacement::Crystal) +
                                                       AdCaps().DailyLimit(AdPlacement::SkillPotion));
    EXPECT_EQ(last.value("expeditionsReturnedEarly", 0), 2) << "the limit of the day";
    EXPECT_EQ(last.value("shopRefreshVideos", 0), 1) << "the limit of the day";
    for (const char* name : {"Boot", "UserData", "OpenPresentBox", "PresentBoxMovieCompleted",
                             "DisplayExpeditionImmediateReturn", "ExpeditionImmediateReturnMovieCompleted",
                             "DisplayShopRefresh", "ShopRefreshMovieCompleted"}) {
        EXPECT_TRUE(events.contains(name)) << name;
    }
    EXPECT_FALSE(events.contains("MovieError"));
    EXPECT_FALSE(events.contains("MovieNotReady"));
}

TEST(VideoOffersAutoPlayerTest, APlacementWithoutVideosLeftIsNotOfferedAtAll) {
    const auto [last, events] = PlayADay("60m@08:00,60m@21:00",
                                         "[ads.daily_limit]\nexp_boost = 0\ncrystal = 0\nskill_potion = 0\n"
                                         "expedition_return = 0\nshop_refresh = 0\nresume_reward = 0\n");
    EXPECT_GT(last.value("bonusesCollected", 0), 0) << "the coins still come";
    EXPECT_EQ(last.value("bonusVideosWatched", -1), 0);
    EXPECT_EQ(last.value("resumeVideosWatched", -1), 0);
    EXPECT_EQ(last.value("expeditionsReturnedEarly", -1), 0);
    EXPECT_EQ(last.value("shopRefreshVideos", -1), 0);
    for (const char* offer : {"OpenPresentBox", "DisplayExpeditionImmediateReturn", "DisplayShopRefresh", "MovieError",
                              "MovieNotReady"}) {
        EXPECT_FALSE(events.contains(offer)) << offer;
    }
}

TEST(VideoOffersAutoPlayerTest, APlayerWhoNeverWatchesVideosDeclinesEveryOffer) {
    const auto [last, events] = PlayADay("60m@08:00,60m@21:00", "", false);
    EXPECT_GT(last.value("bonusesCollected", 0), 0) << "the coins";
    EXPECT_GT(last.value("interstitialsClosed", 0), 0);
    for (const char* count : {"bonusVideosWatched", "resumeVideosWatched", "expeditionsReturnedEarly", "shopRefreshVideos"}) {
        EXPECT_EQ(last.value(count, -1), 0) << count;
    }
    EXPECT_TRUE(events.contains("DisplayResumeBonus")) << "offered, and declined";
    for (const char* watched : {"PresentBoxMovieCompleted", "ResumeBonusMovieCompleted",
                                "ExpeditionImmediateReturnMovieCompleted", "ShopRefreshMovieCompleted"}) {
        EXPECT_FALSE(events.contains(watched)) << watched;
    }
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
        const auto [last, events] = PlayADay("30m@08:00", c.faults);
        EXPECT_EQ(last.value("bonusVideosWatched", -1), 0);
        EXPECT_EQ(last.value("expeditionsReturnedEarly", -1), 0);
        EXPECT_TRUE(events.contains(c.event));
        for (const char* paid : {"PresentBoxMovieCompleted", "ExpeditionImmediateReturnMovieCompleted",
                                 "ShopRefreshMovieCompleted"}) {
            EXPECT_FALSE(events.contains(paid)) << paid;
        }
    }
}

}  // namespace
}  // namespace Velmora

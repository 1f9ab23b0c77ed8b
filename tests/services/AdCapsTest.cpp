// How often each ad placement may show: config.toml's caps over their defaults, and the day's counts in
// ads.json, which hold across a restart, start again on the next calendar day and keep a rewarded
// video from following another within the interval.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Define.h"
#include "platform/Runtime.h"
#include "platform/headless/UiAutomation.h"
#include "services/AdManager.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

// Checks the limits on advertising from two sides: how AdSettings::Parse reads them and how
// AdManager applies them on a running game. The parser tests need no runtime. The others start the
// game at a chosen time, play videos through on the simulated clock and ask CanOffer and
// ShownToday; starting again at another time stands for a restart. Since a refusal may come from
// the interval or from the day's count, the tests let one of the two lapse before they blame the
// other.
constexpr double kLoad = LocalAdUnit::kLoadSeconds + 0.1;
// The tenth of a second on top carries the clock past the end of the video rather than just up to
// it.
constexpr double kVideo = LocalRewardedVideoNetwork::kVideoSeconds + 0.1;

TEST(AdCapsSettingsTest, TheFileSetsEachPlacementAndKeepsTheRest) {
    std::vector<std::string> problems;
    const auto settings = AdSettings::Parse(R"(
[ads]
min_interval_seconds = 90
[ads.daily_limit]
crystal = 0
expedition_return = 7
)",
                                            &problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(settings.caps.minIntervalSeconds, 90);
    // Zero is a limit in its own right and does not fall back to the default.
    EXPECT_EQ(settings.caps.DailyLimit(AdPlacement::Crystal), 0);
    EXPECT_EQ(settings.caps.DailyLimit(AdPlacement::ExpeditionReturn), 7);
    // Compared with a fresh AdCaps instead of a number, so the test holds when the defaults
    // change.
    EXPECT_EQ(settings.caps.DailyLimit(AdPlacement::ExpBoost), AdCaps().DailyLimit(AdPlacement::ExpBoost));
}

TEST(AdCapsSettingsTest, ProblemsKeepTheDefault) {
    // Each text has a single fault: below the range, not whole, not a number, above 1000, an
    // unknown placement, a number in place of a table. Each must give exactly one problem and
    // leave all caps at their defaults.
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"[ads]\nmin_interval_seconds = -5\n", "min_interval_seconds wants a whole number from 0"},
        {"[ads]\nmin_interval_seconds = 1.5\n", "min_interval_seconds wants a whole number"},
        {"[ads.daily_limit]\ncrystal = \"many\"\n", "[ads.daily_limit] crystal wants a whole number"},
        {"[ads.daily_limit]\ncrystal = 100000\n", "[ads.daily_limit] crystal wants a whole number from 0 to 1000"},
        {"[ads.daily_limit]\ncrystals = 3\n", "[ads.daily_limit] has no placement crystals"},
        {"[ads]\ndaily_limit = 3\n", "[ads.daily_limit] is not a table"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        const auto settings = AdSettings::Parse(c.text, &problems);
        // Fatal, because problems[0] is read next.
        ASSERT_EQ(problems.size(), 1u) << c.text;
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        EXPECT_EQ(settings.caps.dailyLimit, AdCaps().dailyLimit);
        EXPECT_EQ(settings.caps.minIntervalSeconds, AdCaps().minIntervalSeconds);
    }
}

class AdCapsTest : public Testing::HeadlessTest {
protected:
    // A (re)started game whose networks are up, with two crystal videos a day, 60 s apart.
    void StartAds(DateTime at) {
        // The settings go in before Initialize; the frame and the load time after it leave a video
        // ready to be offered.
        StartRuntime(at);
        AdSettings settings;
        settings.caps.dailyLimit[IndexOf(AdPlacement::Crystal)] = 2;
        settings.caps.minIntervalSeconds = 60;
        Ads().Configure(settings);
        Ads().Initialize(true, {}, {}, {});
        Rt().RunFrame();
        Rt().RunSeconds(kLoad);
    }
    // One whole video, from the offer to the close and the load of the next. It returns a load
    // time after the close, which already counts towards the interval. A failed ASSERT leaves only
    // this helper, not the calling test.
    void Watch(AdPlacement placement) {
        ASSERT_TRUE(Ads().CanOffer(placement));
        Ads().ShowMovieAd(placement, [] {});
        Rt().RunFrame();
        ASSERT_TRUE(Ads().IsMovieAdShowing());
        Rt().RunSeconds(kVideo);
        ASSERT_TRUE(ui.Tap("RewardedVideo/CloseButton"));
        Rt().RunSeconds(kLoad);
    }
    static AdManager& Ads() { return AdManager::Instance(); }
    UiAutomation ui;
};

TEST_F(AdCapsTest, TheDaysCountsHoldAcrossARestartAndStartAgainAtMidnight) {
    const DateTime morning = DateTime::FromCivil(2026, 4, 1, 9, 0, 0);
    StartAds(morning);
    Watch(AdPlacement::Crystal);
    // One of the two crystal videos is still left, so only the 60 seconds can refuse here.
    EXPECT_FALSE(Ads().CanOffer(AdPlacement::Crystal)) << "within the interval";
    EXPECT_FALSE(Ads().CanOffer(AdPlacement::ExpBoost)) << "the interval is between any two videos";
    Rt().RunSeconds(60);
    Watch(AdPlacement::Crystal);
    EXPECT_EQ(Ads().ShownToday(AdPlacement::Crystal), 2);
    // Lets the interval lapse again, so that the refusal below is the count's, 2 of 2. ExpBoost
    // being offered proves that the interval is over.
    Rt().RunSeconds(60);
    EXPECT_FALSE(Ads().CanOffer(AdPlacement::Crystal)) << "the day's limit";
    EXPECT_TRUE(Ads().CanOffer(AdPlacement::ExpBoost)) << "each placement has its own";

    // 9:00 plus ten hours is 19:00 on the same date, so the count of 2 must come back from the
    // file.
    StartAds(morning + TimeSpan::FromHours(10));  // a restart the same evening
    EXPECT_EQ(Ads().ShownToday(AdPlacement::Crystal), 2);
    EXPECT_FALSE(Ads().CanOffer(AdPlacement::Crystal));

    // Only some five hours after the last start, yet a new date: the count follows the calendar
    // day, not a span of 24 hours.
    StartAds(DateTime::FromCivil(2026, 4, 2, 0, 0, 1));  // just after midnight
    EXPECT_EQ(Ads().ShownToday(AdPlacement::Crystal), 0);
    EXPECT_TRUE(Ads().CanOffer(AdPlacement::Crystal));
}

TEST_F(AdCapsTest, AClockSetBackDoesNotHoldTheNextVideoUp) {
    StartAds(DateTime::FromCivil(2026, 4, 1, 9, 0, 0));
    Watch(AdPlacement::Crystal);
    // The last video now lies about an hour in the future. If its time were simply waited out, the
    // next would be held up for that hour plus the 60 seconds.
    StartAds(DateTime::FromCivil(2026, 4, 1, 8, 0, 0));
    EXPECT_TRUE(Ads().CanOffer(AdPlacement::Crystal));
    EXPECT_EQ(Ads().ShownToday(AdPlacement::Crystal), 1) << "still the same calendar day";
}

TEST_F(AdCapsTest, AnUnreadableLedgerStartsTheDayFromZeroAndIsKeptAside) {
    const auto file = Rt().Data().PathOf(AdFrequencyLedger::kFileName);
    // Well-formed JSON whose day cannot be read. It is written before StartAds so that the start
    // finds it.
    ASSERT_TRUE(Rt().Data().WriteAtomic(AdFrequencyLedger::kFileName, "{\"version\":1,\"day\":\"x\"}"));
    StartAds(DefaultStart());
    EXPECT_EQ(Ads().ShownToday(AdPlacement::Crystal), 0);
    Watch(AdPlacement::Crystal);
    int keptAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        // Only the beginning of the name is compared; what follows it is left open.
        if (entry.path().filename().string().starts_with("ads.json.unreadable-")) ++keptAside;
    }
    EXPECT_EQ(keptAside, 1);
    // A second start reads the file written after the first video, so a count of 1 proves that the
    // replacement is sound.
    StartAds(DefaultStart() + TimeSpan::FromMinutes(5));
    EXPECT_EQ(Ads().ShownToday(AdPlacement::Crystal), 1) << "the new file reads";
}

TEST_F(AdCapsTest, TheInterstitialStopsAtItsLimitAndDoesNotHoldVideosUp) {
    // Started by hand because StartAds limits crystal videos, while this test needs a limit on the
    // interstitial and the other caps at their defaults.
    StartRuntime(DefaultStart());
    AdSettings settings;
    settings.caps.dailyLimit[IndexOf(AdPlacement::Interstitial)] = 1;
    Ads().Configure(settings);
    Ads().Initialize(true, {}, {}, {});
    Rt().RunFrame();
    Rt().RunSeconds(kLoad);
    Ads().ShowInterstitial();
    ASSERT_TRUE(Ads().IsInterstitialShowing());
    // Asked while the interstitial is up: showing one does not start the interval between videos.
    EXPECT_TRUE(Ads().CanOffer(AdPlacement::Crystal));
    ASSERT_TRUE(ui.Tap("Interstitial/CloseButton"));
    // Waits out both the next load and the pacing, which leaves the limit of 1 as the reason why
    // nothing shows.
    Rt().RunSeconds(kLoad + CommonLibrary::Define::INTERSTITIAL_PACING);
    Ads().ShowInterstitial();
    EXPECT_FALSE(Ads().IsInterstitialShowing());
    EXPECT_EQ(Ads().ShownToday(AdPlacement::Interstitial), 1);
}

}  // namespace
}  // namespace Velmora

// The advertising facade on the two local networks: rewards only for videos watched through, the
// fallback network when the primary one has nothing, every failure through the global handlers,
// the interstitial's pacing and the banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Define.h"
#include "platform/headless/UiAutomation.h"
#include "services/AdManager.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

// Drives AdManager through its two local networks on simulated time and judges it by what reaches
// the player: the cards on screen and the handlers that ran. Start configures the faults,
// initializes and lets the loads finish; Request asks for a crystal video and runs one frame. The
// four counters record the calls of the handlers, so a test can show both that the right one ran
// and that the others kept quiet. Many tests close an ad and ask again at once, because the
// primary network is then still loading and the fallback has to step in.
constexpr double kLoad = LocalAdUnit::kLoadSeconds + 0.1;
constexpr double kVideo = LocalRewardedVideoNetwork::kVideoSeconds + 0.1;

// The handlers capture this and raise the counters. A test that restarts the runtime within itself
// keeps the old counts unless it resets them.
class AdManagerTest : public Testing::HeadlessTest {
protected:
    // Starts the networks with the given faults and lets their first loads finish.
    void Start(AdFailures primary = {}, AdFailures fallback = {}, bool waitForLoads = true) {
        // Built afresh on each call, so faults of an earlier Start do not linger. The faults are
        // set before Initialize because the first loads begin from there.
        AdSettings settings;
        settings.primaryFailures = primary;
        settings.fallbackFailures = fallback;
        Ads().Configure(settings);
        Ads().Initialize(
            true, [this] { ++initialized; }, [this] { ++errors; }, [this] { ++notReady; });
        Rt().RunFrame();
        // Skipped by a test that wants to look at the moment between start-up and the first
        // finished load.
        if (waitForLoads) Rt().RunSeconds(kLoad);
    }
    void Request() {
        Ads().ShowMovieAd(AdPlacement::Crystal, [this] { ++rewards; });
        // The outcome is looked at a frame after the request, not straight after the call.
        Rt().RunFrame();
    }
    static AdManager& Ads() { return AdManager::Instance(); }
    int initialized = 0;
    int errors = 0;
    int notReady = 0;
    int rewards = 0;
    UiAutomation ui;
};

TEST_F(AdManagerTest, APrimaryVideoWatchedThroughRewardsOnceAndTheNextOneLoads) {
    Ads().ShowMovieAd(AdPlacement::Crystal, [this] { ++rewards; });  // before start-up: no handler yet, logged only
    Start({}, {}, false);
    EXPECT_EQ(initialized, 1);
    Rt().RunSeconds(kLoad);

    Request();
    EXPECT_TRUE(Ads().IsMovieAdShowing());
    EXPECT_TRUE(ui.IsVisible("RewardedVideo/Card"));
    EXPECT_FALSE(Ads().IsInterstitialAvailable()) << "paced for REWARD_DURATION";
    EXPECT_TRUE(Ads().IsAdShowing());
    Rt().RunSeconds(kVideo);
    EXPECT_EQ(rewards, 1) << "the reward comes when the video has run out, before the close";
    EXPECT_EQ(ui.Text("RewardedVideo/Countdown"), "報酬を獲得しました");
    ASSERT_TRUE(ui.Tap("RewardedVideo/CloseButton"));
    EXPECT_FALSE(Ads().IsMovieAdShowing());
    EXPECT_TRUE(Ads().IsInterstitialAvailable());
    // Still 1 after the close: the end of the video has paid already, and closing must not pay
    // again.
    EXPECT_EQ(rewards, 1);
    // Also covers the request made before start-up, which must reach neither handler once they
    // exist. Its reward does not come later either, or the count above would be 2.
    EXPECT_EQ(errors + notReady, 0);

    Rt().RunSeconds(kLoad);
    Request();
    EXPECT_TRUE(Ads().IsMovieAdShowing()) << "the next video loaded after the close";
}

TEST_F(AdManagerTest, AVideoClosedEarlyOnEitherNetworkPaysNothingAndShowsNoError) {
    Start();
    Request();
    // Five seconds of a video of fifteen, so the close comes well before the reward.
    Rt().RunSeconds(5);
    ASSERT_TRUE(ui.Tap("RewardedVideo/CloseButton"));

    // The primary video is loading again: the fallback's plays.
    Request();
    EXPECT_FALSE(Ads().IsMovieAdShowing()) << "the fallback network does not mark its videos";
    EXPECT_TRUE(Ads().IsAdShowing()) << "but the sound falls silent for it too";
    ASSERT_TRUE(ui.IsVisible("FallbackRewardedVideo/Card"));
    Rt().RunSeconds(5);
    ASSERT_TRUE(ui.Tap("FallbackRewardedVideo/CloseButton"));
    EXPECT_FALSE(Ads().IsAdShowing());
    // Runs a whole video's length after both closes, so that a reward still pending from either
    // would show up in the count.
    Rt().RunSeconds(kVideo);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(errors + notReady, 0);
}

TEST_F(AdManagerTest, APrimaryLoadFailureShowsTheErrorAndTheFallbackPlaysFromThenOn) {
    // Only the primary network fails to load; the fallback keeps its defaults and gets its video.
    Start({.failLoad = true});
    EXPECT_EQ(errors, 1) << "a failed load reports, even with nobody asking for a video";
    // In round 1 the count is 0 when the video has run out and 1 after the close, in round 2 it is
    // 1 and then 2. The primary network, by contrast, pays before the close.
    for (int round = 1; round <= 2; ++round) {
        Request();
        ASSERT_TRUE(ui.IsVisible("FallbackRewardedVideo/Card")) << round;
        Rt().RunSeconds(kVideo);
        EXPECT_EQ(rewards, round - 1) << "the fallback pays when its show completes";
        ASSERT_TRUE(ui.Tap("FallbackRewardedVideo/CloseButton"));
        EXPECT_EQ(rewards, round);
        // The fallback loads its next video only after a delay, so the delay and the load must
        // both pass before round 2.
        Rt().RunSeconds(AdManager::kFallbackReloadSeconds + kLoad);
    }
    EXPECT_EQ(errors, 1) << "the failed primary load is not retried";
    EXPECT_EQ(notReady, 0);
}

TEST_F(AdManagerTest, ShowFailuresRunTheErrorHandlerAndPayNothing) {
    struct Case {
        const char* name;
        AdFailures primary;
        AdFailures fallback;
    };
    // Three ways for a request to end in an error: the primary's show fails, the fallback's show
    // fails, or both loads have failed and nothing is left to show.
    for (const Case& c : {Case{"primary fails its show", {.failShow = true}, {}},
                          Case{"fallback fails its show", {.failLoad = true}, {.failShow = true}},
                          Case{"fallback has nothing loaded", {.failLoad = true}, {.failLoad = true}}}) {
        // Every case gets a new runtime, but the counters belong to the fixture and are set back
        // by hand.
        StartRuntime();
        errors = notReady = rewards = 0;
        Start(c.primary, c.fallback);
        // Failed loads have already reported by now, so only the one error added by the request is
        // counted.
        const int errorsBefore = errors;
        Request();
        // One more frame than Request runs, for a failed show to reach the handler.
        Rt().RunFrame();
        EXPECT_EQ(errors, errorsBefore + 1) << c.name;
        EXPECT_FALSE(Ads().IsMovieAdShowing()) << c.name;
        EXPECT_FALSE(ui.IsVisible("RewardedVideo/Card")) << c.name;
        EXPECT_FALSE(ui.IsVisible("FallbackRewardedVideo/Card")) << c.name;
        // A reward that came only after the normal length of a video would be caught here.
        Rt().RunSeconds(kVideo);
        EXPECT_EQ(rewards, 0) << c.name;
        EXPECT_EQ(notReady, 0) << c.name;
    }
}

TEST_F(AdManagerTest, NeitherNetworkReadyRunsTheNotReadyHandler) {
    // A network that is not ready differs from one whose load failed: the request ends in the
    // not-ready handler, and no error is counted.
    Start({.notReady = true}, {.notReady = true});
    EXPECT_FALSE(Ads().IsFallbackInitialized());
    Request();
    Rt().RunSeconds(kVideo);
    EXPECT_EQ(notReady, 1);
    // Both counters only ever rise, so a sum of 0 means that each is 0.
    EXPECT_EQ(errors + rewards, 0);
    EXPECT_FALSE(ui.IsVisible("RewardedVideo/Card"));
}

TEST_F(AdManagerTest, AFailedFallbackPlacementIsLoadedAgainAMinuteLater) {
    Start({.failLoad = true}, {.failLoad = true});
    // Cleared after the first load has failed. The recovery itself starts nothing; the placement
    // waits for its retry.
    Ads().Fallback().rewarded.SetFailures({});  // the network recovers
    // Five seconds before the retry is due nothing may be loaded. The next wait covers those five
    // seconds and the load itself.
    Rt().RunSeconds(AdManager::kFallbackRetrySeconds - 5);
    EXPECT_FALSE(Ads().Fallback().rewarded.IsLoaded());
    Rt().RunSeconds(5 + kLoad);
    EXPECT_TRUE(Ads().Fallback().rewarded.IsLoaded());
}

TEST_F(AdManagerTest, InterstitialsArePacedButThePacingNeverBlocksAShow) {
    Start();
    EXPECT_TRUE(Ads().IsInterstitialAvailable());
    Ads().ShowInterstitial();
    EXPECT_TRUE(Ads().IsInterstitialShowing());
    EXPECT_TRUE(Ads().IsAdShowing());
    ASSERT_TRUE(ui.IsVisible("Interstitial/Card"));
    ASSERT_TRUE(ui.Tap("Interstitial/CloseButton"));
    EXPECT_FALSE(Ads().IsInterstitialShowing());

    // The primary one is loading again: the fallback's shows, without marking itself.
    Ads().ShowInterstitial();
    EXPECT_FALSE(Ads().IsInterstitialShowing());
    EXPECT_TRUE(Ads().IsAdShowing()) << "the sound falls silent for the fallback's card too";
    ASSERT_TRUE(ui.IsVisible("FallbackInterstitial/Card"));
    ASSERT_TRUE(ui.Tap("FallbackInterstitial/CloseButton"));

    Rt().RunSeconds(kLoad);
    // The primary interstitial has loaded again, as the show below proves, so only the pacing can
    // make this false.
    EXPECT_FALSE(Ads().IsInterstitialAvailable()) << "5 seconds of pacing";
    Ads().ShowInterstitial();
    EXPECT_TRUE(Ads().IsInterstitialShowing()) << "ShowInterstitial does not look at the pacing";
    ASSERT_TRUE(ui.Tap("Interstitial/CloseButton"));
    // Half a second short of the pacing, then 0.6 more, which ends a tenth past it. The two checks
    // pin the limit from both sides; no time runs between the show and the close above, so nothing
    // else shifts it.
    Rt().RunSeconds(CommonLibrary::Define::INTERSTITIAL_PACING - 0.5);
    EXPECT_FALSE(Ads().IsInterstitialAvailable());
    Rt().RunSeconds(0.6);
    EXPECT_TRUE(Ads().IsInterstitialAvailable());
}

TEST_F(AdManagerTest, APrimaryInterstitialThatFailsToShowIsForgottenAndTheNextLoads) {
    Start({.failShow = true});
    Ads().ShowInterstitial();
    Rt().RunFrame();
    EXPECT_FALSE(Ads().IsInterstitialShowing());
    EXPECT_FALSE(ui.IsVisible("Interstitial/Card"));
    // The failed show must make room for a new load. The fault concerns showing only, so that load
    // succeeds.
    Rt().RunSeconds(kLoad);
    EXPECT_TRUE(Ads().Primary().interstitial.IsLoaded());
    EXPECT_EQ(errors, 0) << "interstitial failures are never the player's business";
}

TEST_F(AdManagerTest, TheBannerShowsFromStartUpAndTheFallbackStandsInForAFailedOne) {
    Start();
    EXPECT_TRUE(ui.IsVisible("Banner/Strip"));
    EXPECT_FALSE(ui.IsVisible("FallbackBanner/Strip"));

    // A new runtime, because the first half left the primary banner on screen.
    StartRuntime();
    Start({.failLoad = true});
    // A second load time on top of the one in Start, before the fallback's strip is expected.
    Rt().RunSeconds(kLoad);
    EXPECT_FALSE(ui.IsVisible("Banner/Strip"));
    EXPECT_TRUE(ui.IsVisible("FallbackBanner/Strip"));
}

TEST_F(AdManagerTest, ADevelopmentBuildRequestsTheTestUnitsOnly) {
    for (const bool debug : {true, false}) {
        StartRuntime();
        // Set between the new runtime and Start, since the units are chosen when the networks
        // request their ads.
        Ads().SetDebugBuild(debug);
        Start();
        const AdSettings::Units& expected = debug ? Ads().Settings().primaryTest : Ads().Settings().primaryRelease;
        // The keyword follows the unit after a "#": a unit "u" with the keyword "quest" is
        // requested as "u#quest".
        const std::string keyword = "#" + Ads().Settings().keyword;
        EXPECT_EQ(Ads().Primary().banner.RequestedUnit(), expected.banner + keyword);
        EXPECT_EQ(Ads().Primary().interstitial.RequestedUnit(), expected.interstitial + keyword);
        EXPECT_EQ(Ads().Primary().rewarded.RequestedUnit(), expected.rewarded + keyword);
    }
}

TEST_F(AdManagerTest, TheVideoCountDownRunsOnWallClockTime) {
    Start();
    Rt().Frames().SetTimeScale(0);  // the game stands still; the video does not
    Request();
    // If the countdown followed game time, it would stand at 15 and the reward below would never
    // come.
    EXPECT_EQ(ui.Text("RewardedVideo/Countdown"), "あと 15 秒");
    Rt().RunSeconds(LocalRewardedVideoNetwork::kVideoSeconds);
    EXPECT_EQ(rewards, 1);
}

TEST(AdSettingsTest, TheAdsTableNamesUnitsAndFaults) {
    // A plain key such as rewarded sets the release unit, one with test_ in front the test unit,
    // and keys not given keep their defaults. The text "yes" is no boolean: it is reported and the
    // fault stays off, while the rest of its table is still read.
    std::vector<std::string> problems;
    const AdSettings settings = AdSettings::Parse(R"(
[ads]
keyword = "quest"
[ads.primary]
rewarded = "r-1"
test_banner = "tb-1"
fail_show = true
[ads.fallback]
game_id = "g-9"
not_ready = true
fail_load = "yes"
)",
                                                  &problems);
    EXPECT_EQ(settings.keyword, "quest");
    EXPECT_EQ(settings.primaryRelease.rewarded, "r-1");
    EXPECT_EQ(settings.primaryTest.banner, "tb-1");
    EXPECT_EQ(settings.primaryRelease.banner, AdSettings().primaryRelease.banner);
    EXPECT_TRUE(settings.primaryFailures.failShow);
    EXPECT_FALSE(settings.primaryFailures.failLoad);
    EXPECT_EQ(settings.fallbackGameId, "g-9");
    EXPECT_TRUE(settings.fallbackFailures.notReady);
    EXPECT_FALSE(settings.fallbackFailures.failLoad);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("fail_load"), std::string::npos);

    // The list is used again, so the problem found above must not be counted with the next.
    problems.clear();
    AdSettings::Parse("ads = 3\n", &problems);
    EXPECT_EQ(problems.size(), 1u);
}

}  // namespace
}  // namespace Velmora

// Rewarded videos on the local network: a reward only for a video watched through, the global
// not-ready handler when none can be shown.
#include <gtest/gtest.h>

#include "platform/headless/UiAutomation.h"
#include "services/AdManager.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

class AdManagerTest : public Testing::HeadlessTest {
protected:
    void Initialize() {
        AdManager::Instance().Initialize(
            true, [this] { ++initialized; }, [this] { ++errors; }, [this] { ++notReady; });
    }
    int initialized = 0;
    int errors = 0;
    int notReady = 0;
    int rewards = 0;
    UiAutomation ui;
};

TEST_F(AdManagerTest, NoVideoBeforeOneHasLoadedAndNoneWhileOneShows) {
    auto& ads = AdManager::Instance();
    ads.ShowMovieAd([this] { ++rewards; });  // not initialised yet
    EXPECT_EQ(notReady, 0) << "no handler installed yet: logged only";

    Initialize();
    EXPECT_EQ(initialized, 0) << "initialisation completes on a later frame";
    Rt().RunFrame();
    EXPECT_EQ(initialized, 1);
    ads.ShowMovieAd([this] { ++rewards; });  // still loading
    EXPECT_EQ(notReady, 1);
    EXPECT_FALSE(ads.IsMovieAdShowing());

    Rt().RunSeconds(LocalRewardedVideoNetwork::kLoadSeconds + 0.1);
    ads.ShowMovieAd([this] { ++rewards; });
    EXPECT_TRUE(ads.IsMovieAdShowing());
    EXPECT_FALSE(ads.IsInterstitialAvailable()) << "paced for REWARD_DURATION";
    ads.ShowMovieAd([this] { rewards += 100; });  // a second request while the first plays
    EXPECT_EQ(notReady, 2);

    Rt().RunSeconds(LocalRewardedVideoNetwork::kVideoSeconds + 0.1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ui.Text("RewardedVideo/Countdown"), "報酬を獲得しました");
    ASSERT_TRUE(ui.Tap("RewardedVideo/CloseButton"));
    EXPECT_FALSE(ads.IsMovieAdShowing());
    EXPECT_FALSE(ui.IsVisible("RewardedVideo/Card"));
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(errors, 0);

    // The next video loads after the close.
    Rt().RunSeconds(LocalRewardedVideoNetwork::kLoadSeconds + 0.1);
    ads.ShowMovieAd([this] { ++rewards; });
    EXPECT_TRUE(ads.IsMovieAdShowing());
}

TEST_F(AdManagerTest, TheCountDownRunsOnWallClockTime) {
    Initialize();
    Rt().RunSeconds(LocalRewardedVideoNetwork::kLoadSeconds + 0.1);
    Rt().Frames().SetTimeScale(0);  // the game stands still; the video does not
    AdManager::Instance().ShowMovieAd([this] { ++rewards; });
    Rt().RunFrame();
    EXPECT_EQ(ui.Text("RewardedVideo/Countdown"), "あと 15 秒");
    Rt().RunSeconds(LocalRewardedVideoNetwork::kVideoSeconds);
    EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace Velmora

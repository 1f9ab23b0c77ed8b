// Coming back to the game after a night away: the login bonus shows first, the resume reward after
// it has been closed, and the reward's video pays it once more when watched through.
#include <gtest/gtest.h>

#include "core/AppLifecycle.h"
#include "core/GameManager.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "presentation/BattleLifecycle.h"
#include "presentation/GameApp.h"
#include "presentation/PopupManager.h"
#include "presentation/TransitionManager.h"
#include "services/AnalyticsManager.h"
#include "services/LocalRewardedVideoNetwork.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;

// Stands in for the login-bonus pop-up: like it, it reports its closing after it has hidden.
class TestLoginBonusPopup : public PopupControllerBase {
public:
    explicit TestLoginBonusPopup(std::string name) : PopupControllerBase(std::move(name), {620, 470}) {}
    void Hide() override {
        PopupControllerBase::Hide();
        if (onClosed) onClosed();
    }
    std::function<void()> onClosed;
};

constexpr const char* kResumePopup = "PopupManager/PopupHolder/GetResumeRewardPopupController";
constexpr const char* kLoginPopup = "PopupManager/PopupHolder/LoginBonusPopup";

class ResumeRewardFlowTest : public Testing::HeadlessTest {
protected:
    // A first session that ends by going to the background, then a cold start `away` later.
    void PlayedAndLeft(TimeSpan away) {
        GameManager::Instance();
        Rt().RunFrames(5);
        GameManager::Instance().OnApplicationPause(true);
        StartRuntime(DefaultStart() + away);
    }
    void InstallBattleStandIns() {
        BattleLifecycle::Instance().SetLoginBonusOpener([](std::function<void()> onClosed) {
            auto& popup = PopupManager::Instance().Open<TestLoginBonusPopup>("LoginBonusPopup");
            popup.SetTitle("ログインボーナス");
            popup.onClosed = std::move(onClosed);
        });
        CommonLibrary::AppLifecycle::Instance().SetCurrentEnemySource(enemy_, [] {
            return std::optional<CommonLibrary::CurrentEnemyReward>({1234, 50});
        });
    }
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            if (condition()) return true;
            Rt().RunFrame();
        }
        return condition();
    }
    void EnterBattle() {
        StartGame();
        ASSERT_TRUE(RunUntil([] { return Scene::SceneManager::Instance().IsLoaded("Title"); }, 5));
        ASSERT_TRUE(TapWhenReady("Title/StartButton", 3));
        ASSERT_TRUE(RunUntil([] { return Scene::SceneManager::Instance().IsLoaded("Battle"); }, 3));
    }
    // Waits for the node to take taps (a pop-up's show animation, a fade), then taps it.
    bool TapWhenReady(const std::string& path, double seconds) {
        return RunUntil([&] { return static_cast<bool>(ui.Tap(path)); }, seconds);
    }
    void Tap(const std::string& path) {
        auto tapped = ui.Tap(path);
        ASSERT_TRUE(tapped) << path << ": " << tapped.error() << "\n" << ui.DumpTree();
    }

    UiAutomation ui;
    Owner enemy_;
};

TEST_F(ResumeRewardFlowTest, LoginBonusFirstThenTheResumeRewardThenItsVideo) {
    // Paused at 09:00 on the first day, back at 11:00 the next: a login day and 60 minutes away.
    PlayedAndLeft(TimeSpan::FromHours(26));
    InstallBattleStandIns();
    auto& player = GameManager::Instance().PlayerInfo();
    const int exp0 = player.Exp();
    const int gold0 = player.Gold();
    EnterBattle();

    ASSERT_TRUE(RunUntil([&] { return ui.Exists(kLoginPopup); }, 2)) << ui.DumpTree();
    Rt().RunSeconds(2);
    EXPECT_FALSE(ui.Exists(kResumePopup)) << "the resume reward waits for the login bonus";
    EXPECT_EQ(player.Exp(), exp0);

    // Wait for the pop-up's show animation, then close it.
    ASSERT_TRUE(TapWhenReady(std::string(kLoginPopup) + "/Window/CloseButton", 2));
    ASSERT_TRUE(RunUntil([&] { return ui.Exists(kResumePopup); }, 2));
    // 1 234 × 60 × 0.2 and 50 × 60 × 0.2
    EXPECT_EQ(ui.Text(std::string(kResumePopup) + "/Window/Content/ExpRow/Amount"), "14808");
    EXPECT_EQ(ui.Text(std::string(kResumePopup) + "/Window/Content/GoldRow/Amount"), "600");
    EXPECT_EQ(player.Exp(), exp0 + 14808);
    EXPECT_EQ(player.Gold(), gold0 + 600);
    EXPECT_EQ(GameManager::Instance().ResumeBonusMinutes(), 0);
    EXPECT_EQ(AnalyticsManager::Count("DisplayResumeBonus"), 1);

    ASSERT_TRUE(TapWhenReady(std::string(kResumePopup) + "/Window/MovieButton", 2));
    Rt().RunFrame();
    EXPECT_TRUE(ui.IsVisible("RewardedVideo/Card"));
    // Nothing before the video has played through.
    Rt().RunSeconds(LocalRewardedVideoNetwork::kVideoSeconds - 1);
    EXPECT_EQ(player.Exp(), exp0 + 14808);
    Rt().RunSeconds(1.1);
    EXPECT_EQ(player.Exp(), exp0 + 2 * 14808);
    EXPECT_EQ(player.Gold(), gold0 + 2 * 600);
    EXPECT_EQ(AnalyticsManager::Count("ResumeBonusMovieCompleted"), 1);
    Tap("RewardedVideo/CloseButton");
    EXPECT_FALSE(ui.IsVisible("RewardedVideo/Card"));
    EXPECT_EQ(ui.Text("PopupManager/PopupHolder/OKPopupController/Window/TitleBand/Title"), "ボーナス");
    EXPECT_EQ(player.Exp(), exp0 + 2 * 14808) << "paid once";
}

TEST_F(ResumeRewardFlowTest, SkippingTheVideoPaysNothingMore) {
    PlayedAndLeft(TimeSpan::FromSeconds(7 * 60 + 30));  // same day: no login bonus
    InstallBattleStandIns();
    auto& player = GameManager::Instance().PlayerInfo();
    const int exp0 = player.Exp();
    EnterBattle();
    ASSERT_TRUE(RunUntil([&] { return ui.Exists(kResumePopup); }, 2));
    EXPECT_FALSE(ui.Exists(kLoginPopup));
    EXPECT_EQ(player.Exp(), exp0 + 1727);  // 1 234 × 7 × 0.2

    ASSERT_TRUE(TapWhenReady(std::string(kResumePopup) + "/Window/MovieButton", 2));
    Rt().RunSeconds(3);
    Tap("RewardedVideo/CloseButton");
    Rt().RunSeconds(LocalRewardedVideoNetwork::kVideoSeconds);
    EXPECT_EQ(player.Exp(), exp0 + 1727);
    EXPECT_EQ(AnalyticsManager::Count("ResumeBonusMovieCompleted"), 0);
    EXPECT_EQ(AnalyticsManager::Count("MovieError"), 0);
    EXPECT_FALSE(PopupManager::Instance().HasActivePopup()) << ui.DumpTree();
}

TEST_F(ResumeRewardFlowTest, TheRewardWaitsForAnEnemyOnTheField) {
    PlayedAndLeft(TimeSpan::FromSeconds(30 * 60 + 1));
    auto& player = GameManager::Instance().PlayerInfo();
    const int exp0 = player.Exp();
    EnterBattle();
    Rt().RunSeconds(2);
    EXPECT_FALSE(ui.Exists(kResumePopup));
    EXPECT_EQ(GameManager::Instance().ResumeBonusMinutes(), 30);

    InstallBattleStandIns();
    ASSERT_TRUE(RunUntil([&] { return ui.Exists(kResumePopup); }, 1));
    EXPECT_EQ(player.Exp(), exp0 + 7404);  // 1 234 × 30 × 0.2
}

}  // namespace
}  // namespace Velmora

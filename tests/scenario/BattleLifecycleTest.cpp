// The battle screen's clock work: played minutes and the experience-up timer in the header.
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "core/GameManager.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "presentation/BattleLifecycle.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;

constexpr const char* kExpUpGroup = "HeaderManager/Header/ExpUpGroup";

class BattleLifecycleTest : public Testing::HeadlessTest {
protected:
    void EnterBattle() {
        StartGame();
        for (int i = 0; i < 300 && !Scene::SceneManager::Instance().IsLoaded("Title"); ++i) Rt().RunFrame();
        bool tapped = false;
        for (int i = 0; i < 90 && !tapped; ++i) {
            Testing::FinishTutorialOfNewGame();
            tapped = static_cast<bool>(ui.Tap("Title/StartButton"));
            if (!tapped) Rt().RunFrame();
        }
        ASSERT_TRUE(tapped);
        // The battle screen initialises on the frame after it loads, and installs its clocks once its
        // overlay has loaded.
        while (!Scene::SceneManager::Instance().IsLoaded("BattleUI")) Rt().RunFrame();
    }
    UiAutomation ui;
};

TEST_F(BattleLifecycleTest, CountsAPlayedMinuteAfterEachMinuteOnTheBattleScreen) {
    EnterBattle();
    const int minutes0 = GameManager::Instance().PlayerInfo().TotalPlayMinutes();
    Rt().RunFrames(30 * 60 - 2);
    EXPECT_EQ(GameManager::Instance().PlayerInfo().TotalPlayMinutes(), minutes0);
    Rt().RunFrames(2);
    EXPECT_EQ(GameManager::Instance().PlayerInfo().TotalPlayMinutes(), minutes0 + 1);
    Rt().RunSeconds(120);
    EXPECT_EQ(GameManager::Instance().PlayerInfo().TotalPlayMinutes(), minutes0 + 3);
}

TEST_F(BattleLifecycleTest, ExpUpTimerShowsItsRestWhileItRunsAndTheBattleIsInView) {
    EnterBattle();
    bool battleInView = true;
    BattleLifecycle::Instance().SetBattleViewQuery([&] { return battleInView; });
    EXPECT_FALSE(ui.IsVisible(kExpUpGroup));

    GameManager::Instance().PlayerInfo().SetExpUpTime(5);
    Rt().RunFrame();
    EXPECT_TRUE(ui.IsVisible(kExpUpGroup));
    EXPECT_EQ(ui.Text(std::string(kExpUpGroup) + "/ExpUpRestTimeText"), "04:59");
    Rt().RunSeconds(3 * 60 + 30);
    EXPECT_EQ(ui.Text(std::string(kExpUpGroup) + "/ExpUpRestTimeText"), "01:29");

    battleInView = false;  // a menu screen over the battle
    Rt().RunFrame();
    EXPECT_FALSE(ui.IsVisible(kExpUpGroup));
    battleInView = true;
    Rt().RunFrame();
    EXPECT_TRUE(ui.IsVisible(kExpUpGroup));

    Rt().RunSeconds(90);
    EXPECT_FALSE(ui.IsVisible(kExpUpGroup));
}

}  // namespace
}  // namespace Velmora

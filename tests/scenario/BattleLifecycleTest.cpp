// The battle screen's clock work: played minutes and the experience-up timer in the header.
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "core/GameManager.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "presentation/BattleLifecycle.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;

// Runs the battle screen frame by frame at 30 frames a second and reads its clocks from outside:
// the minute count from the player data, the experience-up timer from the header text. EnterBattle
// must come first, as it returns only when the overlay is loaded. The view query stands in for a
// menu covering the battle, so no menu has to be opened.
constexpr const char* kExpUpGroup = "HeaderManager/Header/ExpUpGroup";

class BattleLifecycleTest : public Testing::HeadlessTest {
protected:
    void EnterBattle(int enemyLv = 0) {
        StartGame();
        for (int i = 0; i < 300 && !Scene::SceneManager::Instance().IsLoaded("Title"); ++i) Rt().RunFrame();
        bool tapped = false;
        for (int i = 0; i < 90 && !tapped; ++i) {
            Testing::FinishTutorialOfNewGame();
            if (enemyLv > 0) GameManager::Instance().PlayerInfo().SetEnemyLv(enemyLv);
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
    // 1798 frames, two short of a minute: nothing may be counted yet, and the two frames below
    // must complete it.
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
    // Five minutes less one frame is about 299.97 s; the text drops the fraction, giving 04:59.
    EXPECT_EQ(ui.Text(std::string(kExpUpGroup) + "/ExpUpRestTimeText"), "04:59");
    Rt().RunSeconds(3 * 60 + 30);
    // 210 s later about 89.97 s are left, shown as 01:29.
    EXPECT_EQ(ui.Text(std::string(kExpUpGroup) + "/ExpUpRestTimeText"), "01:29");

    battleInView = false;  // a menu screen over the battle
    Rt().RunFrame();
    EXPECT_FALSE(ui.IsVisible(kExpUpGroup));
    battleInView = true;
    Rt().RunFrame();
    EXPECT_TRUE(ui.IsVisible(kExpUpGroup));

    // Together with the 210 s and the single frames above, this passes the full 300 s, so the
    // group hides although the battle is in view.
    Rt().RunSeconds(90);
    EXPECT_FALSE(ui.IsVisible(kExpUpGroup));
}

// A long bonus (or a clock set back) shows its hours; the badge sits in the header's bar, clear of its
// buttons and of the field below, where the enemy's label is pushed up against the bar.
TEST_F(BattleLifecycleTest, ExpUpBadgeShowsHoursAndStaysInTheHeadersBar) {
    EnterBattle();
    BattleLifecycle::Instance().SetBattleViewQuery([] { return true; });
    GameManager::Instance().PlayerInfo().SetExpUpTime(70 * 60);
    Rt().RunFrame();
    const std::string rest = std::string(kExpUpGroup) + "/ExpUpRestTimeText";
    EXPECT_EQ(ui.Text(rest), "69:59:59");
    const Rect badge = ui.Find(kExpUpGroup)->WorldRect();
    const Rect bar = ui.Find("HeaderManager/Header/BgImage")->WorldRect();
    EXPECT_LE(badge.y + badge.h, bar.y + bar.h) << "below the bar it covers the field's labels";
    const char* neighbours[] = {"ButtonRow/ShareButton",   "ButtonRow/UseItemButton",     "ButtonRow/BgmButton",
                                "ButtonRow/SettingsButton", "CounterRow/AchievementButton", "CounterRow/HelpButton",
                                "CounterRow/ExpGroup",      "CounterRow/GoldGroup",        "CounterRow/CrystalGroup"};
    for (const char* neighbour : neighbours) {
        const UI::Node* node = ui.Find(std::string("HeaderManager/Header/") + neighbour);
        ASSERT_NE(node, nullptr) << neighbour;
        if (node->VisibleInHierarchy()) {
            EXPECT_FALSE(badge.Overlaps(node->WorldRect())) << neighbour;
        }
    }
    // The rest time fits beside the label, hours and all.
    auto* text = ui.FindAs<UI::Text>(rest);
    ASSERT_NE(text, nullptr);
    Render::FixedFontMetrics fonts;
    const auto& laidOut = text->Layout(fonts);
    EXPECT_EQ(laidOut.lines.size(), 1u);
    EXPECT_LE(laidOut.width, text->WorldRect().w);

    GameManager::Instance().PlayerInfo().SetExpUpTime(1);
    Rt().RunFrame();
    EXPECT_EQ(ui.Text(rest), "00:59") << "under an hour, minutes and seconds";
}

}  // namespace
}  // namespace Velmora

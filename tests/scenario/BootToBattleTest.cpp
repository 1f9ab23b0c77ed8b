// The way into the game as a player sees it: boot mark, title, the start button, the battle screen.
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "core/GameManager.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "presentation/HeaderManager.h"
#include "presentation/PopupManager.h"
#include "presentation/TransitionManager.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

// Drives the game through its nodes as a player would and waits by running frames, so the tests
// depend on frame counts, not on the clock.
class BootToBattleTest : public Testing::HeadlessTest {
protected:
    // Runs frames until the screen is loaded and uncovered, at most `seconds`.
    bool WaitForScreen(const char* name, double seconds) {
        // Thirty frames make a second: a limit of 5 gives 150 frames, a limit of 3 gives 90.
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            Rt().RunFrame();
            auto& scenes = Scene::SceneManager::Instance();
            // Being loaded is not enough, since the fade may still cover the screen and swallow
            // the next tap. Both the running fade and its visible node are ruled out.
            if (scenes.IsLoaded(name) && !TransitionManager::Instance().IsFading() &&
                !ui.IsVisible("TransitionManager/Fade")) {
                return true;
            }
        }
        // Running out of time is only reported; the callers assert on the result, and some add the
        // node tree to the message.
        return false;
    }
    UiAutomation ui;
};

TEST_F(BootToBattleTest, BootLeadsToTitleAndTheStartButtonToTheBattle) {
    StartGame();
    // Few enough frames that the boot screen is still up for the checks below.
    Rt().RunFrames(2);
    EXPECT_TRUE(Scene::SceneManager::Instance().IsLoaded("Boot"));
    EXPECT_EQ(ui.Text("Boot/StudioMark"), "VELMORA PROJECT ヴェルモラ・プロジェクト");

    ASSERT_TRUE(WaitForScreen("Title", 5)) << ui.DumpTree();
    EXPECT_FALSE(Scene::SceneManager::Instance().IsLoaded("Boot"));
    EXPECT_EQ(ui.Text("Title/Logo/TitleLogo"), "Velmora");
    EXPECT_EQ(ui.Text("StartButton"), "タップしてスタート");

    // Done before the start button is tapped in both tests that go on to the battle; the fade test
    // leaves it out.
    Testing::FinishTutorialOfNewGame();
    auto tapped = ui.Tap("Title/StartButton");
    ASSERT_TRUE(tapped) << tapped.error();
    ASSERT_TRUE(WaitForScreen("Battle", 3)) << ui.DumpTree();
    // The battle screen and its overlay.
    EXPECT_EQ(Scene::SceneManager::Instance().LoadedNames(), (std::vector<std::string>{"Battle", "BattleUI"}));
}

TEST_F(BootToBattleTest, TapsDoNotGoThroughTheFade) {
    StartGame();
    ASSERT_TRUE(WaitForScreen("Title", 5));
    ASSERT_TRUE(ui.Tap("Title/StartButton"));
    Rt().RunFrames(3);  // fading out: the fade covers the start button
    // The first tap has already begun the transition, so this one has to be refused by what covers
    // the button, though the button itself still exists.
    auto again = ui.Tap("Title/StartButton");
    EXPECT_FALSE(again);
}

TEST_F(BootToBattleTest, OnTheBattleScreenTheHeaderOpensTheSettingsAndTheVolumesAreStored) {
    StartGame();
    ASSERT_TRUE(WaitForScreen("Title", 5));
    Testing::FinishTutorialOfNewGame();
    ASSERT_TRUE(ui.Tap("Title/StartButton"));
    ASSERT_TRUE(WaitForScreen("Battle", 3));
    Rt().RunSeconds(0.5);
    EXPECT_EQ(ui.AnimationState("HeaderManager/Header"), "Show");
    EXPECT_FLOAT_EQ(HeaderManager::Instance().BarHeight(), HeaderManager::kBarHeightThree);

    auto opened = ui.Tap("HeaderManager/Header/ButtonRow/SettingsButton");
    ASSERT_TRUE(opened) << opened.error();
    Rt().RunSeconds(0.5);
    // The position is a fraction of the slider's size: its left end at half height, which should
    // set the volume to 0.
    ASSERT_TRUE(ui.TapAt("SettingsPopupController/Window/Content/SeRow/SeSlider", {0.0f, 0.5f}));
    ASSERT_TRUE(ui.Tap("SettingsPopupController/Window/CloseButton"));
    Rt().RunSeconds(0.5);
    EXPECT_FALSE(PopupManager::Instance().HasActivePopup());
    // Read from the game's settings after the pop-up has closed, so the value must have outlived
    // the slider.
    EXPECT_FLOAT_EQ(CommonLibrary::GameManager::Instance().SettingInfo().SeVolume(), 0.0f);
}

}  // namespace
}  // namespace Velmora

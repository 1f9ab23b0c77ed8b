// The title's privacy-policy button and the settings' credits: the pages of config.toml open in the
// system browser, and the credits pop-up lists what the game is built on.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/GameApp.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "presentation/TransitionManager.h"
#include "support/HeadlessTest.h"
#include "support/ScopedEnv.h"

namespace Velmora {
namespace {

// Runs the game against a temporary config.toml and follows its two web links from the screens
// that offer them. The headless backend records the addresses instead of showing a browser, and
// the test reads that record through Opened(). The record is never emptied, so its size rising
// from 1 to 2 shows that each button opened exactly one page. The test goes one way, from the
// title through the battle to the settings and the credits on top of them.
class WebPagesFlowTest : public Testing::HeadlessTest {
protected:
    void SetUp() override {
        // Written before the base SetUp, so that the addresses are in place for whatever starts
        // there.
        config_.emplace(configHome_.Path(),
                        "[web]\nprivacy_policy_url = \"https://pages.example/privacy\"\ncredits_url = "
                        "\"https://pages.example/credits\"\n");
        HeadlessTest::SetUp();
    }
    void TearDown() override {
        // The reverse of SetUp: the base is torn down while the config file still stands.
        HeadlessTest::TearDown();
        config_.reset();
    }
    bool TapWhenReady(const std::string& path) {
        return RunUntil([&] { return static_cast<bool>(ui.Tap(path)); }, 5);
    }
    const std::vector<std::string>& Opened() { return Rt().Headless()->OpenedUrls(); }

    UiAutomation ui;

private:
    Testing::TempDir configHome_;
    // Optional because it is built only in SetUp, and declared after configHome_ so that it is
    // destroyed before the directory it was given.
    std::optional<Testing::ScopedConfigFile> config_;
};

TEST_F(WebPagesFlowTest, ThePrivacyPolicyAndTheCreditsOpenTheirPagesAndTheCreditsNameTheLibraries) {
    StartGame();
    ASSERT_TRUE(RunUntil([] { return Scene::SceneManager::Instance().IsLoaded("Title"); }, 5));
    ASSERT_TRUE(TapWhenReady("Title/PrivacyPolicyButton")) << ui.DumpTree();
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], "https://pages.example/privacy");

    // Has to precede the tap on StartButton, as the wait below expects that tap to lead to
    // BattleUI.
    Testing::FinishTutorialOfNewGame();
    ASSERT_TRUE(TapWhenReady("Title/StartButton"));
    ASSERT_TRUE(RunUntil(
        [] {
            // A loaded scene alone is not enough: the fade over it may still be running when the
            // next button is due.
            return Scene::SceneManager::Instance().IsLoaded("BattleUI") && !TransitionManager::Instance().IsFading();
        },
        5));
    Rt().RunSeconds(1);
    ASSERT_TRUE(TapWhenReady("SettingsButton"));
    ASSERT_TRUE(TapWhenReady("SettingsPopupController/Window/Content/CreditsButton")) << ui.DumpTree();
    ASSERT_TRUE(RunUntil([&] { return ui.IsVisible("CreditsPopupController"); }, 2));
    EXPECT_EQ(ui.Text("CreditsPopupController/Window/TitleBand/Title"), "クレジット");
    const std::string credits = ui.Text("CreditsText");
    for (const char* named :
         {"Velmora 開発チーム", "SDL2", "FluidSynth", "LGPL-2.1-or-later", "VL Gothic", "TimGM6mb"}) {
        // EXPECT, not ASSERT, so that one run lists every name missing from the credits.
        EXPECT_NE(credits.find(named), std::string::npos) << named;
    }
    ASSERT_TRUE(TapWhenReady("CreditsPopupController/Window/Content/CreditsWebButton"));
    ASSERT_EQ(Opened().size(), 2u);
    EXPECT_EQ(Opened()[1], "https://pages.example/credits");
    ASSERT_TRUE(TapWhenReady("CreditsPopupController/Window/CloseButton"));
    // Closing has to remove the credits, not just hide them, and must leave the settings open
    // beneath.
    EXPECT_TRUE(RunUntil([&] { return !ui.Exists("CreditsPopupController"); }, 2));
    EXPECT_TRUE(ui.Exists("SettingsPopupController"));
}

}  // namespace
}  // namespace Velmora

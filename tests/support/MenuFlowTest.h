#pragma once
// Scenario tests of the menu screens over the battle: a fresh game started from the title into the
// battle, then the screens opened from the footer and the header as a player would.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/GameApp.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "presentation/PopupManager.h"
#include "presentation/TransitionManager.h"
#include "support/HeadlessTest.h"

namespace Velmora::Testing {

class MenuFlowTest : public HeadlessTest {
protected:
    // Into the battle of a new game. With holdFight game time stands still once the battle shows, so
    // enemies and cool-downs stay where they are while the menus are used (menus run on real time).
    // The title leads past the tutorial; unless tutorialEnd, the record then says the tutorial is not
    // done, so what waits for its end (the bonus pickups) stays away until a test marks it.
    void EnterBattle(bool holdFight = true, bool tutorialEnd = false) {
        StartGame();
        ASSERT_TRUE(RunUntil([] { return Scene::SceneManager::Instance().IsLoaded("Title"); }, 5));
        FinishTutorialOfNewGame();
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui.Tap("Title/StartButton")); }, 3));
        if (!tutorialEnd) MarkTutorialEnd(false);
        ASSERT_TRUE(RunUntil([] { return Scene::SceneManager::Instance().IsLoaded("BattleUI"); }, 3));
        if (holdFight) Rt().Frames().SetTimeScale(0);
        ASSERT_TRUE(RunUntil([] { return !TransitionManager::Instance().IsFading(); }, 3));
        // The login bonus and other openers may greet a new game; close whatever is open.
        RunUntil([] { return !PopupManager::Instance().HasActivePopup(); }, 0.1);
        PopupManager::Instance().ClearAll();
        Rt().RunFrames(2);
    }
    // Taps `path` once it can be tapped (an opening pop-up or screen may still cover it).
    ::testing::AssertionResult TapWhenReady(const std::string& path, double seconds = 2) {
        std::string last;
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            auto tapped = ui.Tap(path);
            if (tapped) {
                Rt().RunFrames(1);
                return ::testing::AssertionSuccess();
            }
            last = tapped.error();
            Rt().RunFrame();
        }
        return ::testing::AssertionFailure() << "cannot tap " << path << ": " << last << "\n" << ui.DumpTree();
    }
    // Runs frames until the named screen is loaded (or gone, with loaded false).
    bool WaitForScene(const char* name, bool loaded = true, double seconds = 2) {
        return RunUntil([&] { return Scene::SceneManager::Instance().IsLoaded(name) == loaded; }, seconds);
    }
    // A text node's text with its colour tags; empty when there is no such text.
    std::string RichText(const std::string& path) const {
        const auto* text = ui.FindAs<UI::Text>(path);
        return text != nullptr ? text->RichText() : std::string("(no text " + path + ")");
    }
    // Lets pop-up animations and button gates pass.
    void Settle(double seconds = 0.6) { Rt().RunSeconds(seconds); }

    UiAutomation ui;
};

}  // namespace Velmora::Testing

#pragma once
// Scenario tests that play a new game through its screens: from the title, past the tutorial, into the
// battle, then on by taps as a player would.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/GameApp.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "presentation/TransitionManager.h"
#include "support/HeadlessTest.h"

namespace Velmora::Testing {

class BattleFlowTest : public HeadlessTest {
protected:
    // Taps `path` as soon as it takes the tap (a fade or a show animation may still cover it).
    bool TapWhenReady(const std::string& path, double seconds = 2) {
        return RunUntil([&] { return static_cast<bool>(ui.Tap(path)); }, seconds);
    }
    static bool Loaded(std::string_view scene) { return Scene::SceneManager::Instance().IsLoaded(scene); }
    // Title → the battle of a new game, its fade over. With holdFight game time stands still from the
    // moment the overlay is there, so the first enemy never gets ready and no reservation is played.
    void EnterBattle(bool holdFight = false) {
        StartGame();
        ASSERT_TRUE(RunUntil([] { return Loaded("Title"); }, 5));
        FinishTutorialOfNewGame();
        ASSERT_TRUE(TapWhenReady("Title/StartButton", 3));
        ASSERT_TRUE(RunUntil([] { return Loaded("BattleUI"); }, 3));
        if (holdFight) Rt().Frames().SetTimeScale(0);
        ASSERT_TRUE(RunUntil([] { return !TransitionManager::Instance().IsFading(); }, 3));
    }

    UiAutomation ui;
};

}  // namespace Velmora::Testing

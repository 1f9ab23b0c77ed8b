/*
 * Takes a fresh game from the title into the battle, opens the character list there, and reads or
 * closes message pop-ups. EnterBattle has to run first, since OpenCharaList taps a button of the
 * battle's footer. Waiting steps retry their condition until it holds or the time limit fails the
 * test.
 */
#include "support/RosterScenario.h"

#include "app/GameApp.h"
#include "platform/Input.h"
#include "platform/scene/SceneManager.h"
#include "presentation/OKPopupController.h"
#include "presentation/PopupManager.h"
#include "presentation/TransitionManager.h"

namespace Velmora::Testing {

void RosterScenario::EnterBattle() {
    StartGame();
    ASSERT_TRUE(RunUntil([] { return Scene::SceneManager::Instance().IsLoaded("Title"); }, 5));
    FinishTutorialOfNewGame();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui.Tap("Title/StartButton")); }, 3));
    ASSERT_TRUE(RunUntil([] { return Scene::SceneManager::Instance().IsLoaded("BattleUI"); }, 3));
    // Stopped before the fade is waited for, so the fight does not advance during that wait.
    Rt().Frames().SetTimeScale(0);
    ASSERT_TRUE(RunUntil([] { return !TransitionManager::Instance().IsFading(); }, 3));
    // The login bonus or other greetings of a new day are not what these scenarios look at.
    PopupManager::Instance().ClearAll();
}

void RosterScenario::OpenCharaList() {
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui.Tap("BattleUI/Menu/Footer/CharaListButton")); }, 2));
    ASSERT_TRUE(RunUntil([&] { return ui.Exists("CharaList/BattleCharaButton1"); }, 2));
    Rt().RunFrames(2);
}

std::string RosterScenario::OKPopupText() {
    auto popups = PopupManager::Instance().ActivePopups();
    // Searched from the back of the list; a pop-up that is already hiding is passed over, so an
    // older one still showing can answer.
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        if (auto* ok = dynamic_cast<OKPopupController*>(*it); ok != nullptr && !ok->IsHiding()) {
            return ok->Title().PlainText() + "/" + ok->FindAs<UI::Text>("Message")->PlainText();
        }
    }
    return {};
}

void RosterScenario::CloseOKPopup() {
    ASSERT_TRUE(ui.Tap("OKPopupController/Window/CloseButton"));
    Rt().RunSeconds(0.6);
}

Vec2 RosterScenario::CentreOf(const std::string& path) {
    const UI::Node* node = ui.Find(path);
    if (node == nullptr) {
        ADD_FAILURE() << path << " is missing";
        // ASSERT macros need a void function; this marks the test failed and lets it go on with a
        // default point.
        return {};
    }
    const Rect r = node->WorldRect();
    // A node at x 100 with width 40 gives x 120.
    return {r.x + r.w / 2, r.y + r.h / 2};
}

void RosterScenario::PointerDown(Vec2 at) { Rt().Platform().Input().Push({PointerEvent::Phase::Down, 0, at}); }
void RosterScenario::PointerMove(Vec2 to) { Rt().Platform().Input().Push({PointerEvent::Phase::Move, 0, to}); }
void RosterScenario::PointerUp(Vec2 at) { Rt().Platform().Input().Push({PointerEvent::Phase::Up, 0, at}); }

}  // namespace Velmora::Testing

#pragma once
// A fresh game taken into the battle with the fight held still, for the roster screens' scenarios:
// helpers to open the character list and to read the message pop-ups.
#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/headless/UiAutomation.h"
#include "support/HeadlessTest.h"

namespace Velmora::Testing {

class RosterScenario : public HeadlessTest {
protected:
    // Title → battle; game time stands still so that no enemy falls meanwhile.
    void EnterBattle();
    // The footer's character button, then the list's first tab built.
    void OpenCharaList();
    // The title and message of the newest message pop-up, "" when none is open.
    std::string OKPopupText();
    // Closes the newest message pop-up.
    void CloseOKPopup();
    // Pointer events at a node's centre, as a finger would send them.
    Vec2 CentreOf(const std::string& path);
    void PointerDown(Vec2 at);
    void PointerMove(Vec2 to);
    void PointerUp(Vec2 at);

    UiAutomation ui;
};

}  // namespace Velmora::Testing

#pragma once
// UI automation for the headless back-end: scenario tests and the simulator find nodes by name or path,
// read their text and state, and tap, hold and drag them the way a player would — as pointer events
// that go through the same hit testing as the desktop's mouse. Each gesture runs the frames it needs.
//
// A path's first part names a node anywhere in the canvases (a screen's or overlay's root, or any node
// below it), searched from the topmost canvas down, depth first; the rest is a path below that node:
// "Title/StartButton", "StartButton", "OKCancelPopupController/Window/OKButton".
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/Result.h"
#include "platform/ui/Node.h"

namespace Velmora {

class UiAutomation {
public:
    UI::Node* Find(std::string_view path) const;
    template <class T>
    T* FindAs(std::string_view path) const {
        return dynamic_cast<T*>(Find(path));
    }
    bool Exists(std::string_view path) const { return Find(path) != nullptr; }
    bool IsVisible(std::string_view path) const;
    bool IsInteractable(std::string_view path) const;
    // The node's text (a text's plain text, a button's label); for other nodes the texts of their
    // visible descendants, joined by spaces.
    std::string Text(std::string_view path) const;
    std::string AnimationState(std::string_view path) const;

    // Fails when the node is missing, hidden, off the screen, or something else lies on top of its centre.
    Result<void, std::string> Tap(std::string_view path);
    Result<void, std::string> PressAndHold(std::string_view path, double seconds);
    // Presses at the node's centre, moves by `delta` over `frames` frames, releases.
    Result<void, std::string> Drag(std::string_view path, Vec2 delta, int frames = 6);
    // Presses at the point a fraction of the node's box from its top-left (0..1), e.g. a slider's 75 %.
    Result<void, std::string> TapAt(std::string_view path, Vec2 fraction);
    void TapPoint(Vec2 point);
    // Turns the mouse wheel over the node's centre (notches > 0 scroll down) and runs the frame.
    Result<void, std::string> Wheel(std::string_view path, float notches);
    // Taps an input field and types into it, as the platform's text input would.
    Result<void, std::string> TypeText(std::string_view path, std::string_view text);

    // Presses a key as the platform's keyboard hands it to the game: "escape" (the back key), "1"–"4"
    // (the skill keys), and while a field has focus "backspace", "delete", "left", "right", "home",
    // "end", "enter", "ctrl+a", "ctrl+v" (also "shift+left" and the like); runs the frame.
    Result<void, std::string> PressKey(std::string_view name);
    static bool IsKeyName(std::string_view name);

    // Where a tap at a fraction of the node's box (0..1 from its top-left) would land, when it would
    // reach the node there: on the screen and not covered.
    Result<Vec2, std::string> Reachable(std::string_view path, Vec2 fraction) const;

    // The visible nodes of every canvas, bottom canvas first, one line per node, indented two spaces
    // per level: name, kind and state, its own text in quotes, and with `withPaths` its path.
    std::string DumpTree(bool withPaths = false) const;

    // Taps, holds and drags that reached the screen so far (a simulated player's sign of life).
    uint64_t GesturesMade() const { return gesturesMade_; }

private:
    // Gestures that take frames of their own are refused inside a frame.
    static Result<void, std::string> OutsideAFrame(std::string_view gesture);

    uint64_t gesturesMade_ = 0;
};

}  // namespace Velmora

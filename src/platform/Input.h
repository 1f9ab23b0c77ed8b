#pragma once
// Pointer input in design units (750 × 1334, origin top left). The desktop turns the mouse into one
// touch; headless, UI automation injects the same events.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace Velmora {

struct PointerEvent {
    enum class Phase : uint8_t { Down, Move, Up, Cancel };
    Phase phase = Phase::Down;
    int pointerId = 0;
    Vec2 position;
};

// A turn of the mouse wheel over a point: `notches` > 0 scrolls down the list under the pointer (the
// content moves up), < 0 scrolls up. Fractions come from smooth-scrolling touchpads.
struct WheelEvent {
    Vec2 position;
    float notches = 0;
};

// A key that stands for a tap on the button marked with it (Button::SetShortcut): Back closes the top
// pop-up or menu screen, Skill1–Skill4 are the battle's four skill buttons.
enum class ShortcutKey : uint8_t { Back, Skill1, Skill2, Skill3, Skill4 };

// Collected by the back-end between frames, consumed by the engine at the start of the next one.
// Typed text (UTF-8, as the platform's text input delivers it) goes to the focused input field;
// a backspace is the text "\b".
class InputQueue {
public:
    void PushWheel(const WheelEvent& e) { wheel_.push_back(e); }
    std::vector<WheelEvent> TakeWheel() {
        std::vector<WheelEvent> out;
        out.swap(wheel_);
        return out;
    }
    void PushText(std::string utf8) { text_.push_back(std::move(utf8)); }
    std::vector<std::string> TakeText() {
        std::vector<std::string> out;
        out.swap(text_);
        return out;
    }
    void PushKey(ShortcutKey key) { keys_.push_back(key); }
    std::vector<ShortcutKey> TakeKeys() {
        std::vector<ShortcutKey> out;
        out.swap(keys_);
        return out;
    }
    void Push(const PointerEvent& e) { events_.push_back(e); }
    std::vector<PointerEvent> Take() {
        std::vector<PointerEvent> out;
        out.swap(events_);
        return out;
    }

private:
    std::vector<PointerEvent> events_;
    std::vector<WheelEvent> wheel_;
    std::vector<std::string> text_;
    std::vector<ShortcutKey> keys_;
};

}  // namespace Velmora

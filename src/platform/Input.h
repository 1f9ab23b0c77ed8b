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

// Keys that edit the text of the focused input field. The desktop maps Backspace, Delete, the arrows,
// Home, End, Ctrl+A, Ctrl+V and Enter onto them while a field has focus; a browser's <input> overlay
// would send the same.
enum class EditKey : uint8_t { Backspace, Delete, Left, Right, Home, End, SelectAll, Paste, Submit };

// One piece of text input for the focused field, in the order the player made them.
struct TextInputEvent {
    enum class Kind : uint8_t {
        Commit,       // `text` was typed (or chosen from the input method): it goes in at the caret
        Composition,  // the input method is composing `text` (not yet part of the value; empty: composing ended)
        Key,          // `key` was pressed; `extend` (Shift) makes the caret drag the selection along
    };
    Kind kind = Kind::Commit;
    std::string text;
    int cursor = 0;  // Composition: where the input method's caret stands in `text`, in characters
    EditKey key = EditKey::Backspace;
    bool extend = false;
};

// Collected by the back-end between frames, consumed by the engine at the start of the next one.
// Text input (UTF-8, as the platform's text input delivers it) goes to the focused input field.
class InputQueue {
public:
    void PushWheel(const WheelEvent& e) { wheel_.push_back(e); }
    std::vector<WheelEvent> TakeWheel() {
        std::vector<WheelEvent> out;
        out.swap(wheel_);
        return out;
    }
    void PushText(std::string utf8) { text_.push_back({TextInputEvent::Kind::Commit, std::move(utf8)}); }
    void PushComposition(std::string utf8, int cursor) {
        text_.push_back({TextInputEvent::Kind::Composition, std::move(utf8), cursor});
    }
    void PushEditKey(EditKey key, bool extend = false) {
        text_.push_back({TextInputEvent::Kind::Key, {}, 0, key, extend});
    }
    std::vector<TextInputEvent> TakeText() {
        std::vector<TextInputEvent> out;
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
    std::vector<TextInputEvent> text_;
    std::vector<ShortcutKey> keys_;
};

}  // namespace Velmora

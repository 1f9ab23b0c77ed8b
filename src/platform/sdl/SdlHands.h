#pragma once
// The player's hands on the desktop, moving as the window system would: mouse clicks, keys and typed
// text put on SDL's own event queue, so that the back-end reads them at the next frame exactly as it
// reads real input (its mouse mapping, its keys, its text input). The desktop's --script plays its
// taps, typing and keys through them, and so do the desktop tests.
#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Math.h"
#include "platform/Result.h"

namespace Velmora::Sdl {

class SdlBackend;

class SdlHands {
public:
    explicit SdlHands(SdlBackend& backend) : backend_(backend) {}

    // Presses the left button over a point in design units and releases it, then the frame that handles both.
    Result<void, std::string> Click(Vec2 design);
    // Down and up, then the frame that handles them.
    Result<void, std::string> PressKey(SDL_Keycode key, Uint16 mod = KMOD_NONE);
    // What a keyboard (or an input method) commits, then the frame that handles it.
    Result<void, std::string> Type(std::string_view utf8);
    // What an input method is still composing, its caret at the end.
    Result<void, std::string> Compose(std::string_view utf8);
    // "escape", "enter", "backspace", "delete", "left", "right", "home", "end", "1"…"4", "ctrl+a",
    // "ctrl+v", "shift+left"…; nothing for a name it does not know.
    static std::optional<std::pair<SDL_Keycode, Uint16>> ParseKey(std::string_view name);

private:
    SdlBackend& backend_;
};

}  // namespace Velmora::Sdl

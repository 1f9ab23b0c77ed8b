/*
 * Builds zeroed SDL events for clicks, keys and text, pushes them onto SDL's queue and then runs
 * one frame of the current Runtime, so that frame is over when a successful call returns. A failed
 * push ends the action at once, before its frame is run. ParseKey pushes nothing; it turns a name
 * into the key and modifiers that PressKey takes.
 */
#include "platform/sdl/SdlHands.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/TextLayout.h"

namespace Velmora::Sdl {
namespace {

// SDL_PushEvent gives 1 for a queued event, 0 for one a filter dropped and a negative number on
// error, so anything but 1 fails.
Result<void, std::string> Push(SDL_Event& event) {
    if (SDL_PushEvent(&event) != 1) return Err{fmt::format("SDL took no event: {}", SDL_GetError())};
    return {};
}

// SDL's text events hold 31 bytes; longer text goes in pieces cut between characters.
std::vector<std::string> Pieces(std::string_view utf8) {
    // Starts with one empty piece, so empty text still gives Type an event to push.
    std::vector<std::string> pieces(1);
    for (char32_t c : UI::TextLayout::Decode(utf8)) {
        std::string one;
        UI::TextLayout::Append(one, c);
        // The >= leaves a byte for the closing zero: ten 3-byte characters fill 30 bytes, and an
        // eleventh would make 33, not below 32, so it opens a new piece.
        if (pieces.back().size() + one.size() >= SDL_TEXTINPUTEVENT_TEXT_SIZE) pieces.emplace_back();
        pieces.back() += one;
    }
    return pieces;
}

}  // namespace

Result<void, std::string> SdlHands::Click(Vec2 design) {
    const Vec2 point = backend_.ToWindowPoints(design);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<int>(point.x);
        event.button.y = static_cast<int>(point.y);
        VELMORA_TRY_VOID(Push(event));
    }
    // A quick click: both reach the same frame, as a tap does.
    Runtime::Current().RunFrame();
    return {};
}

// The modifiers travel inside both events; no events are pushed for Ctrl or Shift themselves.
Result<void, std::string> SdlHands::PressKey(SDL_Keycode key, Uint16 mod) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        VELMORA_TRY_VOID(Push(event));
    }
    Runtime::Current().RunFrame();
    return {};
}

Result<void, std::string> SdlHands::Type(std::string_view utf8) {
    for (const std::string& piece : Pieces(utf8)) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, piece.c_str(), sizeof event.text.text);
        VELMORA_TRY_VOID(Push(event));
    }
    Runtime::Current().RunFrame();
    return {};
}

Result<void, std::string> SdlHands::Compose(std::string_view utf8) {
    const std::string text(utf8.substr(0, SDL_TEXTEDITINGEVENT_TEXT_SIZE - 1));
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    SDL_strlcpy(event.edit.text, text.c_str(), sizeof event.edit.text);
    // The caret counts characters, not bytes: three kana of 3 bytes each put it at 3.
    event.edit.start = static_cast<Sint32>(SDL_utf8strlen(event.edit.text));
    VELMORA_TRY_VOID(Push(event));
    Runtime::Current().RunFrame();
    return {};
}

std::optional<std::pair<SDL_Keycode, Uint16>> SdlHands::ParseKey(std::string_view name) {
    Uint16 mod = KMOD_NONE;
    // Prefixes come off in any order until none is left: "ctrl+shift+left" ends as "left" with
    // both modifiers set, while a bare "ctrl+" leaves an empty name that matches no key.
    while (true) {
        if (name.rfind("ctrl+", 0) == 0) {
            mod |= KMOD_LCTRL;
            name.remove_prefix(5);
        } else if (name.rfind("shift+", 0) == 0) {
            mod |= KMOD_LSHIFT;
            name.remove_prefix(6);
        } else {
            break;
        }
    }
    struct Named {
        std::string_view name;
        SDL_Keycode key;
    };
    static constexpr Named kKeys[] = {
        {"escape", SDLK_ESCAPE}, {"enter", SDLK_RETURN}, {"backspace", SDLK_BACKSPACE}, {"delete", SDLK_DELETE},
        {"left", SDLK_LEFT},     {"right", SDLK_RIGHT},  {"home", SDLK_HOME},           {"end", SDLK_END},
        {"1", SDLK_1},           {"2", SDLK_2},          {"3", SDLK_3},                 {"4", SDLK_4},
        {"a", SDLK_a},           {"v", SDLK_v},          {"f11", SDLK_F11},             {"f12", SDLK_F12},
    };
    for (const Named& k : kKeys) {
        if (k.name == name) return std::pair{k.key, mod};
    }
    return std::nullopt;
}

}  // namespace Velmora::Sdl

/*
 * Runs the game in a browser canvas: SDL supplies the window, the GL context and raw events, and
 * small JavaScript functions reach the page for storage, text fields, links and the clipboard.
 * Each frame begins in WaitNextFrame, which drains SDL's events into input_ and returns the time
 * step, and ends in EndFrame, which presents the picture and starts a wanted storage sync. Pointer
 * positions pass through the renderer's Fit, which UpdateDrawableSize keeps in step with the
 * canvas. The background state set by PageVisibilityChanged stops presentation and resets the
 * frame clock.
 */
#include "platform/web/WebBackend.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <fmt/format.h>

#include <algorithm>

#include "platform/FrameRuntime.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/TtfFont.h"

namespace Velmora::Web {
namespace {

// A CSS selector; the keyboard hint and the size query must name the same element.
constexpr const char* kCanvas = "#canvas";

// The page's own parts (web/velmora-page.js): the copy to IndexedDB, coalesced while one runs.
EM_JS(void, PageSyncStorage, (), { if (Module.velmoraSyncStorage) Module.velmoraSyncStorage(); });
EM_JS(int, PageOnLine, (), { return navigator.onLine ? 1 : 0; });
// Strings arrive as pointers into the module's memory, so UTF8ToString has to turn them into
// JavaScript strings first.
EM_JS(void, PageOpen, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
EM_JS(void, PageCopy, (const char* text), {
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(UTF8ToString(text)).catch(function() {});
});

// EM_JS passes numbers, hence the int for digitsOnly; on a page without the hook the call does
// nothing.
EM_JS(void, PageStartTextInput, (float x, float y, float w, float h, int maxLength, int digitsOnly), {
    if (Module.velmoraStartTextInput) Module.velmoraStartTextInput(x, y, w, h, maxLength, digitsOnly !== 0);
});
EM_JS(void, PageStopTextInput, (), { if (Module.velmoraStopTextInput) Module.velmoraStopTextInput(); });

}  // namespace

Result<std::unique_ptr<WebBackend>> WebBackend::Create() {
    // SDL reads this when it attaches its key handlers, so it is set before the window exists.
    // Keys are then listened for on the canvas instead of the whole browser window.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, kCanvas);
    // Touches come as fingers of their own; the mouse SDL would make of them would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        return Err{fmt::format("SDL could not start its video: {}", SDL_GetError())};
    }
    // From here on an early return destroys the partly built backend, and its destructor skips a
    // null context or window.
    auto backend = std::unique_ptr<WebBackend>(new WebBackend());
    // The attributes count only for windows and contexts created afterwards. OpenGL ES 3.0 is what
    // the browser provides as WebGL 2.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The canvas fills the page (its style sheet); the window takes the size it is shown at.
    double cssWidth = 450, cssHeight = 800;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    // A canvas that is not laid out can measure 0, so each side is at least 1. The size is in CSS
    // pixels; the high-DPI flag lets the drawable have more.
    backend->window_ = SDL_CreateWindow("Velmora", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        std::max(1, static_cast<int>(cssWidth)), std::max(1, static_cast<int>(cssHeight)),
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (backend->window_ == nullptr) return Err{fmt::format("the canvas could not be set up: {}", SDL_GetError())};
    backend->context_ = SDL_GL_CreateContext(backend->window_);
    if (backend->context_ == nullptr) return Err{fmt::format("no WebGL 2 context: {}", SDL_GetError())};
    // GL calls act on the current context, so this comes before the renderer is created and
    // glGetString is asked below.
    SDL_GL_MakeCurrent(backend->window_, backend->context_);
    VELMORA_TRY(auto font, Sdl::TtfFont::OpenFirst(Sdl::TtfFont::Candidates()));
    VELMORA_TRY(backend->renderer_, Sdl::GlRenderer::Create(std::move(font)));
    // Needs renderer_, and gives it a first size without waiting for a resize event.
    backend->UpdateDrawableSize();

    // Sound is optional: when the device does not open, a silent output takes its place and
    // start-up goes on.
    auto audio = Sdl::SdlAudioOutput::Open();
    if (audio) {
        backend->audio_ = std::move(*audio);
    } else {
        Log::Get("platform").warn("playing without sound: {}", audio.error());
        backend->audio_ = std::make_unique<SilentAudioOutput>();
    }
    Log::Get("platform").info("canvas {}×{}, {} on {}", cssWidth, cssHeight,
                              reinterpret_cast<const char*>(glGetString(GL_VERSION)), backend->renderer_->DeviceName());
    return backend;
}

// The renderer goes while its GL context still exists, the context before its window, and SDL
// itself last.
WebBackend::~WebBackend() {
    audio_.reset();
    renderer_.reset();
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
}

// The renderer gets the new size first, because the screen size is then read back from its Fit.
void WebBackend::UpdateDrawableSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    renderer_->SetWindowSize(w, h);
    SetScreenSize({static_cast<float>(renderer_->Fit().WindowWidth()), static_cast<float>(renderer_->Fit().WindowHeight())});
}

// Scales window points to drawable pixels before the Fit maps them: with a window 450 points wide
// and a Fit 900 pixels wide, x = 100 becomes pixel 200. The max keeps a zero-sized window from
// dividing by zero.
Vec2 WebBackend::MouseToDesign(int x, int y) const {
    // SDL's mouse is in CSS pixels; the drawable may have more (a phone's pixel ratio).
    int pointsW = 1, pointsH = 1;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    const auto& fit = renderer_->Fit();
    const float sx = static_cast<float>(fit.WindowWidth()) / static_cast<float>(std::max(pointsW, 1));
    const float sy = static_cast<float>(fit.WindowHeight()) / static_cast<float>(std::max(pointsH, 1));
    return fit.ToDesign({static_cast<float>(x) * sx, static_cast<float>(y) * sy});
}

Vec2 WebBackend::FingerToDesign(float x, float y) const {
    // Fingers come as fractions of the canvas.
    const auto& fit = renderer_->Fit();
    // The fraction is multiplied by pixels directly, so no pixel ratio enters: 0.25 of a 900-pixel
    // width is pixel 225.
    return fit.ToDesign({x * static_cast<float>(fit.WindowWidth()), y * static_cast<float>(fit.WindowHeight())});
}

// The way back from MouseToDesign: design units to drawable pixels to CSS pixels, the unit in
// which the page places its elements.
Vec2 WebBackend::ToPage(Vec2 design) const {
    int pointsW = 1, pointsH = 1;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    const auto& fit = renderer_->Fit();
    const Vec2 pixels = fit.ToPixels(design);
    return {pixels.x * static_cast<float>(pointsW) / static_cast<float>(std::max(fit.WindowWidth(), 1)),
            pixels.y * static_cast<float>(pointsH) / static_cast<float>(std::max(fit.WindowHeight(), 1))};
}

void WebBackend::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED) {
                UpdateDrawableSize();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // mouseDown_ keeps the pairs whole: a second Down is dropped, an Up counts only after
            // a Down, and motion without the button held is not reported.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                mouseDown_ = true;
                input_.Push({PointerEvent::Phase::Down, 0, MouseToDesign(event.button.x, event.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && mouseDown_) {
                input_.Push({PointerEvent::Phase::Move, 0, MouseToDesign(event.motion.x, event.motion.y)});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                input_.Push({PointerEvent::Phase::Up, 0, MouseToDesign(event.button.x, event.button.y)});
            }
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            // SDL counts scrolling away from the user as positive; here it is negative. A flipped
            // device reports the opposite sign, so it is negated once more. A purely horizontal
            // scroll gives 0 and pushes nothing.
            float notches = -event.wheel.preciseY;
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            if (notches != 0) input_.PushWheel({MouseToDesign(x, y), notches});
            break;
        }
        // All three finger events share one path. The low 16 bits plus 1 give pointer ids from 1
        // to 65536, so finger 0 becomes pointer 1 and cannot collide with the mouse.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger ids are the browser's touch identifiers; the mouse keeps 0.
            const int id = 1 + static_cast<int>(event.tfinger.fingerId & 0xffff);
            const PointerEvent::Phase phase = event.type == SDL_FINGERDOWN   ? PointerEvent::Phase::Down
                                              : event.type == SDL_FINGERUP ? PointerEvent::Phase::Up
                                                                           : PointerEvent::Phase::Move;
            input_.Push({phase, id, FingerToDesign(event.tfinger.x, event.tfinger.y)});
            break;
        }
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        default:
            break;
    }
}

// A held key counts once, and combinations with Ctrl, Alt or the system key are left alone, so
// Ctrl+1 does not also trigger a skill.
void WebBackend::HandleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat != 0 || (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            input_.PushKey(ShortcutKey::Back);
            break;
        case SDLK_1:
            input_.PushKey(ShortcutKey::Skill1);
            break;
        case SDLK_2:
            input_.PushKey(ShortcutKey::Skill2);
            break;
        case SDLK_3:
            input_.PushKey(ShortcutKey::Skill3);
            break;
        case SDLK_4:
            input_.PushKey(ShortcutKey::Skill4);
            break;
        default:
            break;
    }
}

// Does not block despite its name: it handles what is queued and measures the time since the
// previous call.
double WebBackend::WaitNextFrame() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleEvent(event);
    const double now = emscripten_get_now();
    // The first frame, and the first back from the background, cover one frame's time.
    if (lastFrameMs_ == 0 || InBackground()) {
        // Zero marks the clock as stopped. While in the background it stays zero, so the first
        // frame after the return does not count the hidden time.
        lastFrameMs_ = InBackground() ? 0 : now;
        return FrameRuntime::kFrameDelta;
    }
    // Milliseconds become seconds: from 1000 to 1016 is 0.016. The clamp below cuts a long stall
    // to kMaxFrameDelta and a negative step to 0.
    const double delta = (now - lastFrameMs_) / 1000.0;
    lastFrameMs_ = now;
    return std::clamp(delta, 0.0, kMaxFrameDelta);
}

void WebBackend::EndFrame() {
    if (!InBackground()) {
        renderer_->Present();
        SDL_GL_SwapWindow(window_);
    }
    // Runs in the background too, where nothing is presented; however often a sync was wanted
    // during the frame, one is started here.
    if (syncWanted_) SyncNow();
}

void WebBackend::SyncNow() {
    syncWanted_ = false;
    PageSyncStorage();
}

// A repeated report of the same state changes nothing. The state is set before the extra frame so
// that this frame already sees the background, and InFrame keeps a frame in progress from being
// entered again.
void WebBackend::PageVisibilityChanged(bool hidden) {
    if (hidden == InBackground()) return;
    SetInBackground(hidden);
    if (!hidden) return;
    // A hidden page gets no more animation frames: the frame that sees the background (it stores the
    // fight and saves) runs now, and the save goes to IndexedDB at once.
    if (Runtime::HasCurrent() && !Runtime::Current().InFrame()) Runtime::Current().RunFrame();
    // Not left to the flag: the sync starts even when no extra frame could run.
    SyncNow();
}

bool WebBackend::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Get("platform").warn("not opening {}: only web addresses open from the game", url);
        return false;
    }
    // The result of window.open is not looked at, so true means that the page was asked, not that
    // a tab appeared.
    PageOpen(url.c_str());
    return true;
}

void WebBackend::StartTextInput(const TextInputRequest& request) {
    Backend::StartTextInput(request);
    // ToPage maps points, not sizes, so both corners are converted and subtracted; any offset of
    // the Fit cancels out of the width and height.
    const Vec2 topLeft = ToPage({request.area.x, request.area.y});
    const Vec2 bottomRight = ToPage({request.area.x + request.area.w, request.area.y + request.area.h});
    PageStartTextInput(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y, request.maxLength,
                       request.digitsOnly ? 1 : 0);
}

void WebBackend::StopTextInput() {
    Backend::StopTextInput();
    PageStopTextInput();
}

// Text counts only while a request is active; what arrives after input has stopped is dropped. The
// next two methods do the same.
void WebBackend::TextTyped(const char* text) {
    if (TextInput()) input_.PushText(text);
}

void WebBackend::TextComposing(const char* text, int cursor) {
    if (TextInput()) input_.PushComposition(text, cursor);
}

void WebBackend::TextKey(EditKey key, bool extend) {
    if (TextInput()) input_.PushEditKey(key, extend);
}

// The browser's onLine tells of a network connection, not that a particular server answers.
bool WebBackend::IsNetworkReachable() const { return PageOnLine() != 0; }

void WebBackend::SetClipboardText(const std::string& text) {
    // The page's clipboard write is asynchronous and may be refused without notice, so the text is
    // also kept here.
    clipboardText_ = text;
    PageCopy(text.c_str());
}

}  // namespace Velmora::Web

#include "platform/sdl/SdlBackend.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <thread>

#include "platform/FrameRuntime.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlAudioOutput.h"

namespace Velmora::Sdl {
namespace {

// A remembered place counts while the window's title bar would land on one of the displays there are
// now; a display unplugged since, and the window opens centred instead.
bool OnSomeDisplay(const WindowPlacement& placement) {
    // The point halfway along the top edge and 16 down: a window at 100, 50 that is 800 wide is
    // tested at 500, 66.
    const SDL_Point titleBar{placement.x + placement.width / 2, placement.y + 16};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_PointInRect(&titleBar, &bounds)) return true;
    }
    return false;
}

std::filesystem::path NewScreenshotPath(const std::filesystem::path& folder) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path path = folder / fmt::format("velmora-{}.png", stamp);
    // The stamp is exact to the second, so a second shot within it gets the ending -2 and a third
    // -3.
    for (int n = 2; std::filesystem::exists(path); ++n) path = folder / fmt::format("velmora-{}-{}.png", stamp, n);
    return path;
}

// SDL opens addresses with xdg-open; without it nothing opens, and the log says why in so many words.
bool HasXdgOpen() {
    const char* path = std::getenv("PATH");
    std::string_view rest = path != nullptr ? path : "";
    while (true) {
        const size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        if (!dir.empty() && ::access((std::filesystem::path(dir) / "xdg-open").c_str(), X_OK) == 0) return true;
        if (colon == std::string_view::npos) return false;
        rest.remove_prefix(colon + 1);
    }
}

// A file:// address of a local path, every byte outside the unreserved ones and '/' escaped.
std::string FileUrl(const std::filesystem::path& path) {
    std::string url = "file://";
    for (const unsigned char c : std::filesystem::absolute(path).string()) {
        if (std::isalnum(c) != 0 || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += fmt::format("%{:02X}", c);
        }
    }
    return url;
}

}  // namespace

Result<std::unique_ptr<SdlBackend>> SdlBackend::Create(const Options& options) {
    // Input methods may compose more than SDL's 32 bytes of an ordinary editing event.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        return Err{fmt::format("SDL could not start its video: {}", SDL_GetError())};
    }
    auto backend = std::unique_ptr<SdlBackend>(new SdlBackend());
    backend->paced_ = options.paced;
    backend->fixedStep_ = options.fixedStep;
    if (options.clockStart) backend->stepped_ = std::make_unique<SteppedClock>(*options.clockStart);
    // From here on the destructor undoes whatever was set up.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, width = options.width, height = options.height;
    if (options.placement) {
        width = options.placement->width;
        height = options.placement->height;
        if (OnSomeDisplay(*options.placement)) {
            x = options.placement->x;
            y = options.placement->y;
        }
    }
    backend->window_ = SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags);
    if (backend->window_ == nullptr) return Err{fmt::format("the window could not be created: {}", SDL_GetError())};
    backend->context_ = SDL_GL_CreateContext(backend->window_);
    if (backend->context_ == nullptr) {
        return Err{fmt::format("no OpenGL 3.3 core context: {}", SDL_GetError())};
    }
    SDL_GL_MakeCurrent(backend->window_, backend->context_);
    // SDL starts with text input on; it belongs only to a focused field, or the input method takes keys.
    SDL_StopTextInput();
    // We pace the frames ourselves; a blocking swap would stretch them.
    SDL_GL_SetSwapInterval(0);
    VELMORA_TRY(auto font, TtfFont::OpenFirst(TtfFont::Candidates()));
    VELMORA_TRY(backend->renderer_, GlRenderer::Create(std::move(font)));
    backend->UpdateDrawableSize();
    backend->screenshotFolder_ = options.screenshotFolder;
    backend->RememberNormalPlacement();
    if (options.placement && options.placement->fullScreen) backend->SetFullScreen(true);

    auto audio = SdlAudioOutput::Open();
    if (audio) {
        backend->audio_ = std::move(*audio);
        backend->hasAudioDevice_ = true;
    } else {
        Log::Get("platform").warn("playing without sound: {}", audio.error());
        backend->audio_ = std::make_unique<SilentAudioOutput>();
    }
    Log::Get("platform")
        .info("window {}×{}, OpenGL {} on {}", options.width, options.height,
              reinterpret_cast<const char*>(glGetString(GL_VERSION)), backend->renderer_->DeviceName());
    return backend;
}

SdlBackend::~SdlBackend() {
    // Closes the audio device first, which ends its callbacks, and does so while SDL is still
    // running. The pointers below can be null when Create stopped early.
    audio_.reset();
    renderer_.reset();  // GL objects go while their context is current
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlBackend::UpdateDrawableSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    renderer_->SetWindowSize(w, h);
    SetScreenSize({static_cast<float>(renderer_->Fit().WindowWidth()), static_cast<float>(renderer_->Fit().WindowHeight())});
}

Vec2 SdlBackend::ToDesign(int windowX, int windowY) const {
    // Mouse positions are in screen points; the drawable may have more pixels (high-density screens).
    int pointsW = 1, pointsH = 1;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    const auto& fit = renderer_->Fit();
    // A window 800 points wide with a 1600 pixel drawable gives a factor of 2, so x = 100 becomes
    // pixel 200 before the fit turns it into design units. The floor of 1 avoids dividing by zero.
    const float sx = static_cast<float>(fit.WindowWidth()) / static_cast<float>(std::max(pointsW, 1));
    const float sy = static_cast<float>(fit.WindowHeight()) / static_cast<float>(std::max(pointsH, 1));
    return fit.ToDesign({static_cast<float>(windowX) * sx, static_cast<float>(windowY) * sy});
}

Vec2 SdlBackend::ToWindowPoints(Vec2 design) const {
    int pointsW = 1, pointsH = 1;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    const auto& fit = renderer_->Fit();
    const Vec2 pixels = fit.ToPixels(design);
    return {pixels.x * static_cast<float>(pointsW) / static_cast<float>(std::max(fit.WindowWidth(), 1)),
            pixels.y * static_cast<float>(pointsH) / static_cast<float>(std::max(fit.WindowHeight(), 1))};
}

void SdlBackend::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    SetInBackground(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    SetInBackground(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateDrawableSize();
                    RememberNormalPlacement();
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    RememberNormalPlacement();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // A touch cannot outlive the window's focus.
                    if (pointerDown_) {
                        pointerDown_ = false;
                        SDL_CaptureMouse(SDL_FALSE);
                        input_.Push({PointerEvent::Phase::Cancel, 0, {}});
                    }
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !pointerDown_) {
                pointerDown_ = true;
                // Keeps the release coming when the pointer leaves the window while held.
                SDL_CaptureMouse(SDL_TRUE);
                input_.Push({PointerEvent::Phase::Down, 0, ToDesign(event.button.x, event.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            if (pointerDown_) input_.Push({PointerEvent::Phase::Move, 0, ToDesign(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEWHEEL: {
            // The wheel scrolls what lies under the pointer, pressed or not.
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            float notches = -event.wheel.preciseY;  // SDL: positive is away from the player, up the list
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            if (notches != 0) input_.PushWheel({ToDesign(x, y), notches});
            break;
        }
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            if (TextInput()) input_.PushText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            if (TextInput()) input_.PushComposition(event.edit.text, event.edit.start);
            break;
        case SDL_TEXTEDITING_EXT:
            // The long form's text is ours to free.
            if (TextInput()) input_.PushComposition(event.editExt.text, event.editExt.start);
            SDL_free(event.editExt.text);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && pointerDown_) {
                pointerDown_ = false;
                SDL_CaptureMouse(SDL_FALSE);
                input_.Push({PointerEvent::Phase::Up, 0, ToDesign(event.button.x, event.button.y)});
            }
            break;
        default:
            break;
    }
}

bool SdlBackend::HandleEditKey(const SDL_KeyboardEvent& key) {
    const Uint16 mod = key.keysym.mod;
    const bool ctrl = (mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    const bool shift = (mod & KMOD_SHIFT) != 0;
    switch (key.keysym.sym) {
        case SDLK_BACKSPACE:
            input_.PushEditKey(EditKey::Backspace);
            return true;
        case SDLK_DELETE:
            input_.PushEditKey(EditKey::Delete);
            return true;
        case SDLK_LEFT:
            input_.PushEditKey(EditKey::Left, shift);
            return true;
        case SDLK_RIGHT:
            input_.PushEditKey(EditKey::Right, shift);
            return true;
        case SDLK_HOME:
            input_.PushEditKey(EditKey::Home, shift);
            return true;
        case SDLK_END:
            input_.PushEditKey(EditKey::End, shift);
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (key.repeat == 0) input_.PushEditKey(EditKey::Submit);
            return true;
        case SDLK_a:
            if (!ctrl) return false;
            input_.PushEditKey(EditKey::SelectAll);
            return true;
        case SDLK_v:
            if (!ctrl) return false;
            input_.PushEditKey(EditKey::Paste);
            return true;
        default:
            return false;
    }
}

void SdlBackend::HandleKey(const SDL_KeyboardEvent& key) {
    // Held editing keys repeat, as in any text box.
    if (TextInput() && HandleEditKey(key)) return;
    if (key.repeat != 0) return;
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_F11) {
        SetFullScreen(!IsFullScreen());
        return;
    }
    if (code == SDLK_F12) {
        RequestScreenshot();
        return;
    }
    // Ctrl+1 and the like belong to the desktop, not to the game.
    if ((key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return;
    // While a field takes text, the digits are typed (SDL_TEXTINPUT), not skill taps; Esc still closes.
    if (TextInput() && code != SDLK_ESCAPE && code != SDLK_AC_BACK) return;
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            input_.PushKey(ShortcutKey::Back);
            break;
        case SDLK_1:
        case SDLK_KP_1:
            input_.PushKey(ShortcutKey::Skill1);
            break;
        case SDLK_2:
        case SDLK_KP_2:
            input_.PushKey(ShortcutKey::Skill2);
            break;
        case SDLK_3:
        case SDLK_KP_3:
            input_.PushKey(ShortcutKey::Skill3);
            break;
        case SDLK_4:
        case SDLK_KP_4:
            input_.PushKey(ShortcutKey::Skill4);
            break;
        default:
            break;
    }
}

void SdlBackend::StartTextInput(const TextInputRequest& request) {
    Backend::StartTextInput(request);
    // The field in window points, for the input method's candidate window to open beside it.
    const Vec2 topLeft = ToWindowPoints({request.area.x, request.area.y});
    const Vec2 bottomRight = ToWindowPoints({request.area.x + request.area.w, request.area.y + request.area.h});
    SDL_Rect rect{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                  std::max(1, static_cast<int>(bottomRight.x - topLeft.x)),
                  std::max(1, static_cast<int>(bottomRight.y - topLeft.y))};
    SDL_SetTextInputRect(&rect);
    if (SDL_IsTextInputActive() == SDL_FALSE) SDL_StartTextInput();
}

void SdlBackend::StopTextInput() {
    Backend::StopTextInput();
    SDL_StopTextInput();
}

// Desktop full screen contains the SDL_WINDOW_FULLSCREEN bit, so one test covers both kinds.
// Asking SDL keeps the answer right after a failed switch.
bool SdlBackend::IsFullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlBackend::SetFullScreen(bool fullScreen) {
    if (fullScreen == IsFullScreen()) return;
    if (fullScreen) RememberNormalPlacement();
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Get("platform").warn("cannot {} full screen: {}", fullScreen ? "enter" : "leave", SDL_GetError());
    }
    UpdateDrawableSize();
}

void SdlBackend::RememberNormalPlacement() {
    // In these states the rectangle is not the one to restore, so the last normal one is kept.
    if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0) return;
    SDL_GetWindowPosition(window_, &normal_.x, &normal_.y);
    SDL_GetWindowSize(window_, &normal_.width, &normal_.height);
}

WindowPlacement SdlBackend::Placement() const {
    WindowPlacement placement = normal_;
    placement.fullScreen = IsFullScreen();
    return placement;
}

void SdlBackend::WriteScreenshot() {
    const std::filesystem::path folder = screenshotFolder_.empty() ? PicturesFolder() : screenshotFolder_;
    auto pixels = renderer_->ReadPixels();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path path = NewScreenshotPath(folder);
    // A failed read is passed on as a failed write, so both take the same path to the log and the
    // notice.
    Result<void> written = pixels ? PngFile::Write(path, *pixels) : Result<void>(Err{pixels.error()});
    if (!written) {
        Log::Get("platform").warn("screenshot not written: {}", written.error());
        PushNotice({PlatformNotice::Kind::ScreenshotFailed, written.error()});
        return;
    }
    Log::Get("platform").info("screenshot written to {}", path.string());
    PushNotice({PlatformNotice::Kind::ScreenshotSaved, path.string()});
}

void SdlBackend::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleEvent(event);
}

bool SdlBackend::OpenUrl(const std::string& url) {
    if (!HasXdgOpen()) {
        Log::Get("platform").warn("cannot open {}: xdg-open is not installed (it comes with xdg-utils)", url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Get("platform").warn("cannot open {}: {}", url, SDL_GetError());
    return false;
}

ShareResult SdlBackend::Share(const std::string& message, const std::filesystem::path& image) {
    // The desktop has no share sheet of its own: the message goes on the clipboard and the picture's
    // folder opens in the file manager, for the player to paste and attach wherever they share.
    SetClipboardText(message);
    const std::filesystem::path folder = image.parent_path();
    if (!HasXdgOpen()) {
        Log::Get("platform")
            .warn("cannot open the folder of {}: xdg-open is not installed (it comes with xdg-utils)", image.string());
        return ShareResult::NotAvailable;
    }
    if (SDL_OpenURL(FileUrl(folder).c_str()) != 0) {
        Log::Get("platform").warn("cannot open the folder of {}: {}", image.string(), SDL_GetError());
        return ShareResult::Error;
    }
    return ShareResult::Success;
}

double SdlBackend::WaitNextFrame() {
    if (!stepped_) return WaitFrame();
    // The runtime runs no game frame while it stands still in the background; the time it sleeps
    // then is time away, and a frame that runs moves the clock on by its own time.
    const bool wasSuspended = Runtime::HasCurrent() && Runtime::Current().IsSuspended();
    // The suspended state is read before the wait, because events handled inside WaitFrame can
    // change it.
    const Uint64 before = SDL_GetTicks64();
    const double delta = WaitFrame();
    // Milliseconds times 10'000 gives units of 100 ns: 250 ms away is 2'500'000.
    if (wasSuspended) stepped_->AddAway(TimeSpan(static_cast<int64_t>(SDL_GetTicks64() - before) * 10'000));
    // Skipped only when the runtime was suspended and the window is still in the background; the
    // wait that brings the window back does step the clock.
    if (!(wasSuspended && InBackground())) stepped_->StepFrame(delta);
    return delta;
}

double SdlBackend::WaitFrame() {
    if (InBackground()) {
        // Nothing to draw and no game frames to step: sleep until the window comes back (or closes).
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, kBackgroundWakeMs) != 0) HandleEvent(event);
        PumpEvents();
        // The first frame back starts the 30 fps grid afresh.
        lastFrame_ = SDL_GetPerformanceCounter();
        return FrameRuntime::kFrameDelta;
    }
    if (!paced_) {
        PumpEvents();
        return FrameRuntime::kFrameDelta;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto frameTicks = static_cast<Uint64>(frequency / FrameRuntime::kFrameRate);
    if (!started_) {
        started_ = true;
        lastFrame_ = SDL_GetPerformanceCounter();
        PumpEvents();
        return FrameRuntime::kFrameDelta;
    }
    const Uint64 due = lastFrame_ + frameTicks;
    // Sleep to the deadline itself: the system's timer wakes the thread within tens of microseconds of
    // it, where spinning the last fraction of a millisecond cost half a millisecond of CPU a frame.
    for (Uint64 now = SDL_GetPerformanceCounter(); now < due; now = SDL_GetPerformanceCounter()) {
        const double remaining = static_cast<double>(due - now) / frequency;
        std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const double delta = static_cast<double>(now - lastFrame_) / frequency;
    // Late frames start the next one from now; on-time frames keep the 30 fps grid.
    lastFrame_ = now - lastFrame_ > 2 * frameTicks ? now : due;
    PumpEvents();
    return fixedStep_ ? FrameRuntime::kFrameDelta : std::min(delta, kMaxFrameDelta);
}

void SdlBackend::EndFrame() {
    // Read while this frame is still in the back buffer, before it is shown.
    if (screenshotRequested_) {
        // Cleared first, so a failed write is not tried again on the next frame.
        screenshotRequested_ = false;
        WriteScreenshot();
    }
    renderer_->Present();
    SDL_GL_SwapWindow(window_);
}

// True once some interface other than loopback is up, running and has an address. That says a
// network is there, not that a server answers.
bool SdlBackend::IsNetworkReachable() const {
    ifaddrs* interfaces = nullptr;
    // Not knowing is no reason to refuse: the request finds out.
    if (getifaddrs(&interfaces) != 0) return true;
    bool reachable = false;
    for (const ifaddrs* at = interfaces; at != nullptr && !reachable; at = at->ifa_next) {
        const unsigned flags = at->ifa_flags;
        // ifa_addr is null for an interface without an address. The loop ends at the first match,
        // and the list is freed after it either way.
        reachable = at->ifa_addr != nullptr && (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 &&
                    (flags & IFF_LOOPBACK) == 0;
    }
    freeifaddrs(interfaces);
    return reachable;
}

void SdlBackend::SetClipboardText(const std::string& text) {
    clipboardText_ = text;
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Get("platform").warn("clipboard: {}", SDL_GetError());
}

std::string SdlBackend::GetClipboardText() {
    // SDL hands back an empty text (never null) when the clipboard holds none, and the caller frees it.
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return {};
    std::string out(text);
    SDL_free(text);
    return out;
}

}  // namespace Velmora::Sdl

#pragma once
// A platform back-end: where time comes from and how frames are paced. The headless back-end steps
// fixed 1/30 s frames as fast as the CPU allows; the desktop one (platform/sdl) steps in real time.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/AudioOutput.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/MidiRenderer.h"
#include "platform/RenderFrame.h"

namespace Velmora {

// Something the platform did for the player on its own, for the game to tell them (a pop-up).
struct PlatformNotice {
    enum class Kind : uint8_t { ScreenshotSaved, ScreenshotFailed };
    Kind kind = Kind::ScreenshotSaved;
    std::string detail;  // the file written, or why nothing was
};

// What the game asks of the platform's text input while an input field has focus. `area` is the field
// in design units: the desktop puts the input method's candidate window beside it, a browser would lay
// its <input> over it. `maxLength` (characters, 0: none) and `digitsOnly` are hints for an on-screen
// keyboard; the field itself enforces them.
struct TextInputRequest {
    Rect area;
    int maxLength = 0;
    bool digitsOnly = false;
    friend bool operator==(const TextInputRequest&, const TextInputRequest&) = default;
};

// What the system's share sheet made of a message and a picture.
enum class ShareResult : uint8_t { Success, NotAvailable, Error };

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool IsHeadless() const = 0;
    virtual Clock& WallClock() = 0;
    virtual Render::Renderer& Renderer() = 0;
    virtual InputQueue& Input() = 0;
    virtual AudioOutput& Audio() = 0;
    // Waits for the next frame and returns the real seconds it covers.
    virtual double WaitNextFrame() = 0;
    // Called after every frame's game work (the desktop draws and presents here).
    virtual void EndFrame() {}
    // The graphics device's name as the driver reports it; empty when there is none (headless).
    virtual std::string GpuName() const { return {}; }
    // Opens a web address in the system browser; false when the platform cannot.
    virtual bool OpenUrl(const std::string& url) {
        (void)url;
        return false;
    }

    // Hands a message and a picture file to the system's share sheet.
    virtual ShareResult Share(const std::string& message, const std::filesystem::path& image) {
        (void)message;
        (void)image;
        return ShareResult::NotAvailable;
    }

    // What renders the music's scores; nothing where no music is rendered (headless, or no sound font).
    MidiRenderer* Music() { return music_.get(); }
    void SetMusicRenderer(std::shared_ptr<MidiRenderer> renderer) { music_ = std::move(renderer); }
    // Whether the machine has any network beyond itself. Headless back-ends answer what a test set.
    virtual bool IsNetworkReachable() const { return networkReachable_; }
    void SetNetworkReachable(bool reachable) { networkReachable_ = reachable; }
    // Puts a text on the system clipboard. Headless back-ends keep it here.
    virtual void SetClipboardText(const std::string& text) { clipboardText_ = text; }
    const std::string& ClipboardText() const { return clipboardText_; }
    // The text on the system clipboard (whatever program put it there); empty when there is none.
    virtual std::string GetClipboardText() { return clipboardText_; }

    // Text input, asked for by the stage while a field has focus (again when the field moves) and
    // stopped when none has. Between the two the platform delivers typed text, the input method's
    // composition and the editing keys through Input() (TextInputEvent). Headless back-ends only keep
    // the request, for tests to see.
    virtual void StartTextInput(const TextInputRequest& request) { textInput_ = request; }
    virtual void StopTextInput() { textInput_.reset(); }
    const std::optional<TextInputRequest>& TextInput() const { return textInput_; }

    void PushNotice(PlatformNotice notice) { notices_.push_back(std::move(notice)); }
    std::vector<PlatformNotice> TakeNotices() {
        std::vector<PlatformNotice> out;
        out.swap(notices_);
        return out;
    }

    // The screen's size in pixels (the desktop window's drawable). The interface lays out 750 units wide
    // and, on a screen taller than the design's shape, as tall as the screen makes it (see
    // UI::CanvasScaleAdjuster); the stage follows a change at the next frame. Headless it is 750 × 1334
    // unless a test or the simulator plays another screen.
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }

    // The window was closed (desktop) or a test asked the game to end.
    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    // True while the game is in the background: the desktop window is minimised or hidden. Headless
    // callers (tests, the simulator's play sessions) set it to leave and return; see Runtime::RunFrame
    // for what the game does meanwhile.
    bool InBackground() const { return inBackground_; }
    void SetInBackground(bool background) { inBackground_ = background; }

private:
    std::shared_ptr<MidiRenderer> music_;
    std::vector<PlatformNotice> notices_;
    std::optional<TextInputRequest> textInput_;
    bool quitRequested_ = false;
    bool inBackground_ = false;
    Vec2 screenSize_{Render::kDesignWidth, Render::kDesignHeight};

protected:
    std::string clipboardText_;
    bool networkReachable_ = true;
};

}  // namespace Velmora

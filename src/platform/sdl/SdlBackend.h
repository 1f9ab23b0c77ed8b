#pragma once
// The desktop back-end: an SDL2 window with an OpenGL 3.3 core context, frames paced in real time at
// 30 fps, the system's local clock, the mouse as one touch in design units, and the audio device (the
// silent output when there is none). Keys: Esc and 1–4 go to the game as shortcut keys, F11 toggles
// full screen, F12 saves a screenshot into the pictures folder. While the game asks for text input
// (an input field has focus) SDL's text input is on: typed text, the input method's composition and
// the editing keys (Backspace, Delete, arrows, Home, End, Ctrl+A, Ctrl+V, Enter) go to the game as
// TextInputEvents, and 1–4 type digits instead of tapping skills.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/Backend.h"
#include "platform/Result.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/LetterBox.h"
#include "platform/sdl/WindowPlacement.h"

namespace Velmora::Sdl {

class SdlBackend final : public Backend {
public:
    struct Options {
        std::string title = "Velmora";
        int width = 450;  // window size in screen points; portrait, the design ratio at 60 %
        int height = 800;
        // Real-time pacing; off, every frame covers exactly 1/30 s and none waits (renderer tests).
        bool paced = true;
        // Paced or not, every frame covers exactly 1/30 s of game time, so that a run of N frames ends on
        // the same picture every time (screenshots for tests and bug reports).
        bool fixedStep = false;
        bool hidden = false;
        // The clock starts here and moves on with the frames (and the time away) instead of reading the
        // system's: runs started at a given time, runs recorded for a replay.
        std::optional<DateTime> clockStart;
        // Where the window was the last time (its size replaces width and height); nothing: centred.
        std::optional<WindowPlacement> placement;
        // Where F12 writes its screenshots; empty: the XDG pictures folder.
        std::filesystem::path screenshotFolder;
    };

    // Fails when the window, the OpenGL context, the renderer or the font cannot be set up.
    static Result<std::unique_ptr<SdlBackend>> Create(const Options& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool IsHeadless() const override { return false; }
    Clock& WallClock() override { return stepped_ ? static_cast<Clock&>(*stepped_) : clock_; }
    // The clock of a run with a set start, or nullptr when the system's clock is read.
    SteppedClock* Stepped() { return stepped_.get(); }
    Render::Renderer& Renderer() override { return *renderer_; }
    InputQueue& Input() override { return input_; }
    AudioOutput& Audio() override { return *audio_; }
    double WaitNextFrame() override;
    void EndFrame() override;
    std::string GpuName() const override { return renderer_->DeviceName(); }
    // Both go through xdg-open; without it they fail and the log says so.
    bool OpenUrl(const std::string& url) override;
    // The message on the clipboard, the picture's folder opened with xdg-open.
    ShareResult Share(const std::string& message, const std::filesystem::path& image) override;
    void SetClipboardText(const std::string& text) override;
    std::string GetClipboardText() override;
    void StartTextInput(const TextInputRequest& request) override;
    void StopTextInput() override;
    // An interface other than the loopback one is up.
    bool IsNetworkReachable() const override;

    GlRenderer& Gl() { return *renderer_; }
    // A point in design units as the window's points the mouse reports (the way back of the mouse's mapping).
    Vec2 ToWindowPoints(Vec2 design) const;
    bool HasAudioDevice() const { return hasAudioDevice_; }
    // Handles one SDL event: window lifecycle, resizing, the mouse as a touch, the keys.
    void HandleEvent(const SDL_Event& event);
    bool IsFullScreen() const;
    void SetFullScreen(bool fullScreen);
    // The window as it is now, for the next start: the size and place it has (or had before it went
    // full screen) and whether it is full screen.
    WindowPlacement Placement() const;
    // Writes the next frame drawn into the screenshot folder as velmora-YYYYMMDD-HHMMSS.png and tells
    // the game where (a PlatformNotice).
    void RequestScreenshot() { screenshotRequested_ = true; }
    // Longest real time one frame may cover, so a stalled window does not jump the game ahead.
    static constexpr double kMaxFrameDelta = 1.0 / 3.0;
    // In the background the loop wakes this often even without window events (a quit signal).
    static constexpr int kBackgroundWakeMs = 500;

private:
    SdlBackend() = default;
    double WaitFrame();
    void PumpEvents();
    void UpdateDrawableSize();
    Vec2 ToDesign(int windowX, int windowY) const;
    void HandleKey(const SDL_KeyboardEvent& key);
    // An editing key for the focused field; false when the key edits nothing.
    bool HandleEditKey(const SDL_KeyboardEvent& key);
    void RememberNormalPlacement();
    void WriteScreenshot();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<AudioOutput> audio_;
    bool hasAudioDevice_ = false;
    SystemClock clock_;
    std::unique_ptr<SteppedClock> stepped_;
    InputQueue input_;
    bool paced_ = true;
    bool fixedStep_ = false;
    bool pointerDown_ = false;
    Uint64 lastFrame_ = 0;
    bool started_ = false;
    WindowPlacement normal_;  // the window's last size and place while it was neither full screen nor maximised
    bool screenshotRequested_ = false;
    std::filesystem::path screenshotFolder_;
};

}  // namespace Velmora::Sdl

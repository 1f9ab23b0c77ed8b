#pragma once
// The browser back-end: the page's canvas as an SDL2 window with a WebGL 2 (OpenGL ES 3.0) context,
// the desktop's renderer, text and audio code over it, and what the browser does its own way: the page's
// main loop hands each frame the real time since the last one, the page's visibility is the game's
// background, touches are pointers (one id a finger), the browser's back gesture is Esc, the save folder
// lives in IndexedDB and is copied there after every save and when the page is hidden or closed. While a
// field takes text, a real <input> lies over it (the page's), so that a phone's keyboard and the input
// methods work; what is typed there comes back as TextInputEvents.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/Result.h"
#include "platform/sdl/GlRenderer.h"

namespace Velmora::Web {

class WebBackend final : public Backend {
public:
    // Fails when the canvas's context, the renderer or the font cannot be set up.
    static Result<std::unique_ptr<WebBackend>> Create();
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    bool IsHeadless() const override { return false; }
    Clock& WallClock() override { return clock_; }
    Render::Renderer& Renderer() override { return *renderer_; }
    InputQueue& Input() override { return input_; }
    AudioOutput& Audio() override { return *audio_; }
    // Never waits: the page calls a frame when it has one to draw. Returns the real time since the last.
    double WaitNextFrame() override;
    void EndFrame() override;
    std::string GpuName() const override { return renderer_->DeviceName(); }
    // A new tab.
    bool OpenUrl(const std::string& url) override;
    // The page's navigator.onLine.
    bool IsNetworkReachable() const override;
    // Also on the page's clipboard, where the browser allows it.
    void SetClipboardText(const std::string& text) override;
    // The page's <input> laid over the field (and focused), or taken away.
    void StartTextInput(const TextInputRequest& request) override;
    void StopTextInput() override;

    Sdl::GlRenderer& Gl() { return *renderer_; }
    // The page went out of sight or came back (visibilitychange, pagehide, pageshow).
    void PageVisibilityChanged(bool hidden);
    // The browser's back gesture or button.
    void BackRequested() { input_.PushKey(ShortcutKey::Back); }
    // A file in the save folder changed: it goes to IndexedDB at the end of the frame.
    void DataChanged() { syncWanted_ = true; }
    // Copies the save folder to IndexedDB now (the page is going away).
    void SyncNow();
    // What the page's <input> saw: text typed (or chosen from the input method), the input method's
    // composition (empty: it ended), an editing key. Dropped while no field takes text.
    void TextTyped(const char* text);
    void TextComposing(const char* text, int cursor);
    void TextKey(EditKey key, bool extend);
    // Where a point in design units lies on the page, in CSS pixels from the canvas's top left.
    Vec2 ToPage(Vec2 design) const;

    // Longest real time one frame may cover, so a stalled tab does not jump the game ahead.
    static constexpr double kMaxFrameDelta = 1.0 / 3.0;

private:
    WebBackend() = default;
    void HandleEvent(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& key);
    void UpdateDrawableSize();
    Vec2 MouseToDesign(int x, int y) const;
    Vec2 FingerToDesign(float x, float y) const;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<Sdl::GlRenderer> renderer_;
    std::unique_ptr<AudioOutput> audio_;
    SystemClock clock_;
    InputQueue input_;
    double lastFrameMs_ = 0;
    bool mouseDown_ = false;
    bool syncWanted_ = false;
};

}  // namespace Velmora::Web

#pragma once
// Fixed 1/30 s frames with a fake wall clock that advances with them. Tests set or jump the clock
// (offline rewards, cool-downs) through FakeWallClock().
#include <string>
#include <utility>
#include <vector>

#include "platform/Backend.h"
#include "platform/FrameRuntime.h"
#include "platform/headless/SoftwareRenderer.h"

namespace Velmora {

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(DateTime start) : clock_(start) {}
    bool IsHeadless() const override { return true; }
    Clock& WallClock() override { return clock_; }
    FakeClock& FakeWallClock() { return clock_; }
    Render::Renderer& Renderer() override { return renderer_; }
    InputQueue& Input() override { return input_; }
    AudioOutput& Audio() override { return audio_; }
    const SilentAudioOutput& SilentAudio() const { return audio_; }
    double WaitNextFrame() override;
    // Tests play a device with a given graphics chip.
    std::string GpuName() const override { return gpuName_; }
    // Headless, nothing opens: the addresses are kept for tests to read. A test plays a machine with
    // no browser to hand them to (no xdg-open) by taking the browser away.
    bool OpenUrl(const std::string& url) override {
        if (!hasBrowser_) return false;
        openedUrls_.push_back(url);
        return true;
    }
    void SetHasBrowser(bool has) { hasBrowser_ = has; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    // Headless, the share sheet answers what a test set (success unless told otherwise) and keeps
    // what it was handed; the message goes to the clipboard, as on the desktop.
    struct SharedItem {
        std::string message;
        std::filesystem::path image;
    };
    ShareResult Share(const std::string& message, const std::filesystem::path& image) override {
        shared_.push_back({message, image});
        SetClipboardText(message);
        return shareResult_;
    }
    void SetShareResult(ShareResult result) { shareResult_ = result; }
    const std::vector<SharedItem>& Shared() const { return shared_; }
    Render::SoftwareRenderer& Software() { return renderer_; }
    void SetGpuName(std::string name) { gpuName_ = std::move(name); }

private:
    FakeClock clock_;
    Render::SoftwareRenderer renderer_;
    InputQueue input_;
    SilentAudioOutput audio_;
    std::vector<std::string> openedUrls_;
    bool hasBrowser_ = true;
    std::vector<SharedItem> shared_;
    ShareResult shareResult_ = ShareResult::Success;
    std::string gpuName_;
    int64_t frameRemainder_ = 0;  // keeps 30 frames exactly one second of ticks
};

}  // namespace Velmora

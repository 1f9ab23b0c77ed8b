#pragma once
// The whole game in a hidden window on the desktop (SDL's offscreen driver), played frame by frame in
// fixed 1/30 s steps through the same UI automation as the headless tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "DesktopTest.h"
#include "platform/Runtime.h"
#include "platform/headless/UiAutomation.h"
#include "platform/sdl/SdlBackend.h"
#include "support/HeadlessTest.h"

namespace Velmora::Testing {

class DesktopGameTest : public ::testing::Test {
protected:
    void SetUp() override { UseOffscreenDrivers(); }
    void TearDown() override { runtime_.reset(); }

    // A new window and the game's runtime on the save in DataDir(), replacing any before. Without a
    // placement the window is 300 × 534 unless `small` is off (software rendering pays for every
    // pixel); F12's pictures go to PicturesDir().
    void Open(Sdl::SdlBackend::Options options = {}, bool small = true);
    // Title → the battle of a new game past the tutorial, its fade over.
    void EnterBattle();
    // Runs frames until `condition` holds, for at most `seconds` of frames; whether it holds.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    void Settle(double seconds) { RunUntil([] { return false; }, seconds); }
    bool TapWhenReady(const std::string& path, double seconds) {
        return RunUntil([&] { return static_cast<bool>(ui.Tap(path)); }, seconds);
    }

    // The player's own hands, as the window system hands them to SDL: each pushes real SDL events and
    // runs the frame that handles them. Click presses and releases the left button over the node's
    // centre, failing as a tap would when the node is hidden or covered.
    Result<void, std::string> Click(const std::string& path);
    bool ClickWhenReady(const std::string& path, double seconds) {
        return RunUntil([&] { return static_cast<bool>(Click(path)); }, seconds);
    }
    void PressKey(SDL_Keycode key, Uint16 mod = KMOD_NONE);
    // Text the input method commits, and what it is still composing (the caret at its end).
    void TypeText(const std::string& utf8);
    void Compose(const std::string& utf8);

    std::filesystem::path DataDir() const { return dir_.Path() / "data"; }
    std::filesystem::path PicturesDir() const { return dir_.Path() / "pictures"; }

    UiAutomation ui;
    Sdl::SdlBackend* backend_ = nullptr;
    TempDir dir_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace Velmora::Testing

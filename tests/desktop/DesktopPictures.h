#pragma once
// Pictures of the game's screens drawn on the desktop: the game started from the title, a script of
// steps played through the UI, then a few frames to settle and the last frame read back and checked
// for a drawn screen. With VELMORA_TEST_PICTURES=DIR set the pictures are kept there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DesktopTest.h"
#include "app/DesktopApp.h"
#include "app/GameApp.h"
#include "platform/Runtime.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/PngFile.h"
#include "support/HeadlessTest.h"

namespace Velmora::Testing {

// Plays `steps` one after the other: each waits until it returns true, frame by frame.
class Steps {
public:
    explicit Steps(std::vector<std::function<bool()>> steps) : steps_(std::move(steps)) {}
    void Frame() {
        if (at_ < steps_.size() && steps_[at_]()) ++at_;
    }
    bool Done() const { return at_ == steps_.size(); }

private:
    std::vector<std::function<bool()>> steps_;
    size_t at_ = 0;
};

class DesktopPicturesTest : public ::testing::Test {
protected:
    // Runs the game through the steps, then `settle` more frames, and checks the last frame.
    void Picture(const char* name, std::vector<std::function<bool()>> script, int settle, int frames = 900) {
        UseOffscreenDrivers();
        TempDir dir;
        DesktopApp::Options options;
        options.frames = frames;
        options.screenshot = dir.Path() / (std::string(name) + ".png");
        options.dataDir = dir.Path() / "data";
        options.paced = false;
        options.width = windowWidth;
        options.height = windowHeight;
        Steps steps(std::move(script));
        Owner owner;
        int after = 0;
        ASSERT_EQ(DesktopApp::Run(options,
                                  [&] {
                                      StartGame();
                                      Runtime::Current().Frames().EveryFrame(owner, [&] {
                                          steps.Frame();
                                          if (steps.Done() && ++after == settle)
                                              Runtime::Current().Platform().RequestQuit();
                                      });
                                  }),
                  DesktopApp::kOk);
        ASSERT_TRUE(steps.Done()) << name << ": the script did not get through";
        auto picture = Sdl::PngFile::Read(options.screenshot);
        ASSERT_TRUE(picture.ok()) << picture.error();
        std::map<uint32_t, int> colours;
        for (size_t i = 0; i + 3 < picture->rgba.size(); i += 4) {
            ++colours[(uint32_t{picture->rgba[i]} << 16) | (uint32_t{picture->rgba[i + 1]} << 8) |
                      picture->rgba[i + 2]];
        }
        EXPECT_GT(colours.size(), 200u) << "too few colours for a drawn screen";
        if (const char* keep = std::getenv("VELMORA_TEST_PICTURES")) {
            std::filesystem::copy_file(options.screenshot, std::filesystem::path(keep) / options.screenshot.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    std::function<bool()> Tap(std::string path) {
        return [this, path] { return static_cast<bool>(ui.Tap(path)); };
    }
    // The new game's player has been through the tutorial: the start button leads to the battle.
    static std::function<bool()> TutorialDone() {
        return [] {
            FinishTutorialOfNewGame();
            return true;
        };
    }
    static std::function<bool()> Loaded(const char* scene) {
        return [scene] { return Scene::SceneManager::Instance().IsLoaded(scene); };
    }
    std::function<bool()> Shown(std::string path) {
        return [this, path] { return ui.IsVisible(path); };
    }
    UiAutomation ui;
    // The window's size in points (0: the design size).
    int windowWidth = 0;
    int windowHeight = 0;
};

}  // namespace Velmora::Testing

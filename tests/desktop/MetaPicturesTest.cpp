// The achievement list and the login calendar drawn on the desktop: the game played from the title
// into the battle, the pop-ups opened through their buttons, the last frame read back. With
// VELMORA_TEST_PICTURES=DIR set the pictures are kept there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "DesktopTest.h"
#include "app/DesktopApp.h"
#include "core/GameManager.h"
#include "meta/AchievementManager.h"
#include "platform/Runtime.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/PngFile.h"
#include "presentation/GameApp.h"
#include "support/HeadlessTest.h"

namespace Velmora::Testing {
namespace {

using CommonLibrary::GameManager;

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

class MetaPicturesTest : public ::testing::Test {
protected:
    // Runs the game through the steps, then `settle` more frames, and checks the last frame.
    void Picture(const char* name, std::vector<std::function<bool()>> script, int settle) {
        UseOffscreenDrivers();
        TempDir dir;
        DesktopApp::Options options;
        options.frames = 900;
        options.screenshot = dir.Path() / (std::string(name) + ".png");
        options.dataDir = dir.Path() / "data";
        options.paced = false;
        // The check needs no full-size picture; the README's are taken at the design size.
        const char* keep = std::getenv("VELMORA_TEST_PICTURES");
        if (keep == nullptr) {
            options.width = 375;
            options.height = 667;
        }
        Steps steps(std::move(script));
        Owner owner;
        int after = 0;
        ASSERT_EQ(DesktopApp::Run(options,
                                  [&] {
                                      StartGame();
                                      Runtime::Current().Frames().EveryFrame(owner, [&] {
                                          steps.Frame();
                                          if (steps.Done() && ++after == settle) Runtime::Current().Platform().RequestQuit();
                                      });
                                  }),
                  DesktopApp::kOk);
        ASSERT_TRUE(steps.Done()) << name << ": the script did not get through";
        auto picture = Sdl::PngFile::Read(options.screenshot);
        ASSERT_TRUE(picture.ok()) << picture.error();
        std::map<uint32_t, int> colours;
        for (size_t i = 0; i + 3 < picture->rgba.size(); i += 4) {
            ++colours[(uint32_t{picture->rgba[i]} << 16) | (uint32_t{picture->rgba[i + 1]} << 8) | picture->rgba[i + 2]];
        }
        EXPECT_GT(colours.size(), 200u) << "too few colours for a drawn pop-up";
        if (keep != nullptr) {
            std::filesystem::copy_file(options.screenshot, std::filesystem::path(keep) / options.screenshot.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    std::function<bool()> Tap(std::string path) {
        return [this, path] { return static_cast<bool>(ui.Tap(path)); };
    }
    static std::function<bool()> Loaded(const char* scene) {
        return [scene] { return Scene::SceneManager::Instance().IsLoaded(scene); };
    }
    UiAutomation ui;
};

TEST_F(MetaPicturesTest, TheAchievementList) {
    const std::string rows = "AchievementPopupController/Window/Content/AchievementList/Content/";
    Picture("achievements",
            {Loaded("Title"), Tap("Title/StartButton"), Loaded("BattleUI"),
             [] {
                 // A player some way in: enemies up to level 60 beaten, one reward already claimed.
                 auto& achievements = CommonLibrary::AchievementManager::Instance();
                 for (int lv : {10, 20, 30, 50, 60}) achievements.CheckEnemyDefeatCount(lv);
                 achievements.CheckTakeGacha();
                 achievements.CheckTotalPlayMinutes(60);
                 return true;
             },
             Tap("HeaderManager/Header/CounterRow/AchievementButton"), Tap(rows + "Achievement1"),
             Tap("GetRewardPopupController/Window/CloseButton"), [this] { return !ui.Exists("GetRewardPopupController"); }},
            30);
}

TEST_F(MetaPicturesTest, TheLoginCalendar) {
    Picture("login-calendar",
            {Loaded("Title"),
             [] {
                 // The fifth login day.
                 auto& game = GameManager::Instance();
                 game.PlayerInfo().SetTotalLoginCount(5);
                 game.SetIsLoginBonusProcessRequired(true);
                 return true;
             },
             Tap("Title/StartButton"), Tap("GetRewardPopupController/Window/CloseButton"),
             [this] { return !ui.Exists("GetRewardPopupController"); }},
            20);
}

}  // namespace
}  // namespace Velmora::Testing

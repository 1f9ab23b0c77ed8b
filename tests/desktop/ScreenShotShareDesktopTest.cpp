// The screenshot share on the desktop: the picture is drawn by OpenGL into a framebuffer of its own and
// read back from it, it matches what the window shows, the pop-up shows it the right way up, and the
// share sheet puts the message on the clipboard and opens the picture's folder with xdg-open.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "DesktopGameTest.h"
#include "DesktopPictures.h"
#include "app/GameApp.h"
#include "core/GameManager.h"
#include "platform/Runtime.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "presentation/HeaderManager.h"
#include "presentation/TransitionManager.h"
#include "services/ImageCaptureManager.h"
#include "services/ScreenShotShare.h"
#include "support/HeadlessTest.h"

namespace Velmora::Testing {
namespace {

constexpr int kWindowWidth = 300;  // the shared fixture's small window
constexpr int kWindowHeight = 534;

class ScreenShotShareDesktopTest : public DesktopGameTest {
protected:
    void SetUp() override {
        DesktopGameTest::SetUp();
        if (const char* path = std::getenv("PATH")) oldPath_ = path;
    }
    void TearDown() override {
        DesktopGameTest::TearDown();
        setenv("PATH", oldPath_.c_str(), 1);
    }
    void EnterBattle() {
        DesktopGameTest::EnterBattle();
        if (HasFatalFailure()) return;
        Settle(1.5);
        // The fight holds still, so the window and the picture show the same moment.
        runtime_->Frames().SetTimeScale(0);
        Settle(0.5);
    }
    // A folder on PATH with a stand-in xdg-open that writes down what it was asked to open.
    std::filesystem::path FakeXdgOpen() {
        const auto bin = dir_.Path() / "bin";
        std::filesystem::create_directories(bin);
        const auto script = bin / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << (dir_.Path() / "opened").string() << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        return bin;
    }
    std::string Opened() const {
        std::ifstream in(dir_.Path() / "opened");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string oldPath_;
};

// Colours of a picture at a fraction of its width and height.
Rgb At(const Render::TextureData& picture, float fx, float fy) {
    return PixelAt(picture, std::min(static_cast<int>(fx * static_cast<float>(picture.width)), picture.width - 1),
                   std::min(static_cast<int>(fy * static_cast<float>(picture.height)), picture.height - 1));
}

TEST_F(ScreenShotShareDesktopTest, ThePictureIsDrawnIntoAFramebufferOfTheLayoutsSizeAndShownTheRightWayUp) {
    Open();
    EnterBattle();
    auto window = backend_->Gl().ReadPixels();
    ASSERT_TRUE(window.ok()) << window.error();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui.Tap("HeaderManager/Header/ButtonRow/ShareButton")); }, 2));
    ASSERT_TRUE(RunUntil([&] { return ui.IsVisible("ScreenShotSharePopupController"); }, 2));
    RunUntil([] { return false; }, 0.8);  // the pop-up's show animation

    auto* picture = ui.FindAs<UI::Image>("ScreenShotSharePopupController/Window/Content/PictureFrame/Picture");
    ASSERT_NE(picture, nullptr);
    auto shot = ImageCaptureManager::GetTexture2DFromRenderTexture(picture->Texture());
    ASSERT_TRUE(shot.ok()) << shot.error();
    // The layout's size: 300 × 534 is a hair taller than the design, so the layout is 750 × 1335.
    ASSERT_EQ(shot->width, 750);
    ASSERT_EQ(shot->height, std::lround(750.0 * kWindowHeight / kWindowWidth));

    // The picture is the window's frame at full size (but for its own strip along the bottom).
    int alike = 0, points = 0;
    for (float fy = 0.02f; fy < 0.9f; fy += 0.04f) {
        for (float fx = 0.03f; fx < 1; fx += 0.06f) {
            ++points;
            if (Distance(At(*shot, fx, fy), At(*window, fx, fy)) < 60) ++alike;
        }
    }
    EXPECT_GT(alike, points * 9 / 10) << alike << " of " << points;
    const Rgb rim = At(*shot, 0.5f, static_cast<float>(shot->height - 99) / static_cast<float>(shot->height));
    EXPECT_TRUE(rim.r > 190 && rim.g > 140 && rim.b < 140) << "the strip's gold rim";

    // The pop-up shows it as it reads back: rows compared the right way up and upside down.
    auto shown = backend_->Gl().ReadPixels();
    ASSERT_TRUE(shown.ok());
    const Rect area = picture->WorldRect();
    const float scale = static_cast<float>(shown->width) / Render::kDesignWidth;
    int upright = 0, flipped = 0;
    for (float fy = 0.05f; fy < 1; fy += 0.1f) {
        for (float fx = 0.1f; fx < 1; fx += 0.2f) {
            const Rgb inPopup = PixelAt(*shown, static_cast<int>((area.x + fx * area.w) * scale),
                                        static_cast<int>((area.y + fy * area.h) * scale));
            upright += Distance(inPopup, At(*shot, fx, fy));
            flipped += Distance(inPopup, At(*shot, fx, 1 - fy));
        }
    }
    EXPECT_LT(upright * 2, flipped) << upright << " against " << flipped;
}

TEST_F(ScreenShotShareDesktopTest, SharingCopiesTheMessageAndOpensThePicturesFolder) {
    setenv("PATH", (FakeXdgOpen().string() + ":" + oldPath_).c_str(), 1);
    Open();
    EnterBattle();
    CommonLibrary::GameManager::Instance().PlayerInfo().SetEnemyLv(12);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui.Tap("HeaderManager/Header/ButtonRow/ShareButton")); }, 2));
    ASSERT_TRUE(
        RunUntil([&] { return static_cast<bool>(ui.Tap("ScreenShotSharePopupController/Window/ShareButton")); }, 2));
    ASSERT_TRUE(RunUntil([&] { return !Opened().empty(); }, 3));
    const auto folder = std::filesystem::absolute(DataDir());
    EXPECT_EQ(Opened(), "file://" + folder.string());
    EXPECT_TRUE(std::filesystem::exists(folder / ScreenShotShare::kFileName));
    char* clipboard = SDL_GetClipboardText();
    EXPECT_STREQ(clipboard, "【Velmora】敵レベル12と戦闘中！ https://velmora.example/ #Velmora");
    SDL_free(clipboard);
    EXPECT_FALSE(ui.Exists("OKPopupController"));
}

TEST_F(ScreenShotShareDesktopTest, WithoutXdgOpenTheShareIsNotAvailable) {
    const auto empty = dir_.Path() / "empty";
    std::filesystem::create_directories(empty);
    setenv("PATH", empty.c_str(), 1);
    Open();
    EnterBattle();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui.Tap("HeaderManager/Header/ButtonRow/ShareButton")); }, 2));
    ASSERT_TRUE(
        RunUntil([&] { return static_cast<bool>(ui.Tap("ScreenShotSharePopupController/Window/ShareButton")); }, 2));
    ASSERT_TRUE(RunUntil([&] { return ui.IsVisible("OKPopupController"); }, 2));
    EXPECT_EQ(ui.Text("OKPopupController/Window/Content/Message"), "有効ではありません。");
    EXPECT_EQ(backend_->ClipboardText().rfind("【Velmora】", 0), 0u) << "the message is still on the clipboard";
}

// The README's picture of the share pop-up over the battle.
class ScreenShotSharePicturesTest : public DesktopPicturesTest {};

TEST_F(ScreenShotSharePicturesTest, TheSharePopup) {
    auto frames = std::make_shared<int>(90);
    Picture("screenshot-share",
            {Loaded("Title"), TutorialDone(), Tap("Title/StartButton"), Loaded("BattleUI"),
             [frames] { return --*frames <= 0; }, Tap("HeaderManager/Header/ButtonRow/ShareButton"),
             Shown("ScreenShotSharePopupController/Window/ShareButton")},
            30);
}

}  // namespace
}  // namespace Velmora::Testing

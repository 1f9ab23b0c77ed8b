// The keyboard on the desktop, pressed as SDL delivers it: Esc closes the top pop-up, then the menu
// screen, and does nothing over the bare battle; 1–4 tap the four skill buttons unless something
// covers them; F11 goes full screen and back; F12 writes the frame into the pictures folder and says
// where. And the window opens where the last run left it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "DesktopGameTest.h"
#include "app/GameApp.h"
#include "platform/Runtime.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/WindowPlacement.h"
#include "presentation/PopupManager.h"
#include "presentation/TransitionManager.h"
#include "support/HeadlessTest.h"
#include "support/ScopedEnv.h"

namespace Velmora::Testing {
namespace {

class DesktopKeysTest : public DesktopGameTest {
protected:
    // A key goes down and up as the window system sends it, then a frame handles it.
    void Press(SDL_Keycode key) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.sym = key;
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        }
        runtime_->RunFrame();
    }
    bool IsShowing(const char* popup) const { return ui.Exists(popup) && ui.AnimationState(popup) != "Hide"; }
    std::string Reservation(const std::string& button) {
        const std::string path = "BattleUI/Menu/" +
                                 std::string(button.rfind("Chara1", 0) == 0 ? "CharaPanel1/" : "CharaPanel2/") +
                                 button + "/ReservationText";
        return ui.IsVisible(path) ? ui.Text(path) : std::string();
    }
};

TEST_F(DesktopKeysTest, EscapeClosesTheTopPopUpThenTheMenuScreenAndLeavesTheBattleAlone) {
    Open();
    EnterBattle();
    Settle(1);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui.Tap("SettingsButton")); }, 2));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui.Tap("EnvironmentSettingsButton")); }, 2)) << ui.DumpTree();
    ASSERT_TRUE(RunUntil([&] { return IsShowing("EnvironmentSettingsPopupController"); }, 2));

    // One press, one pop-up: the one on top.
    Press(SDLK_ESCAPE);
    EXPECT_TRUE(RunUntil([&] { return !ui.Exists("EnvironmentSettingsPopupController"); }, 2));
    // The pop-up underneath survives, so the one press was not handled twice.
    EXPECT_TRUE(ui.Exists("SettingsPopupController"));
    Settle(0.6);  // past the close button's gate
    Press(SDLK_ESCAPE);
    EXPECT_TRUE(RunUntil([] { return !PopupManager::Instance().HasActivePopup(); }, 2));

    // A menu screen closes as its own close button closes it.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui.Tap("CharaListButton")); }, 2));
    ASSERT_TRUE(RunUntil([] { return Scene::SceneManager::Instance().IsLoaded("CharaList"); }, 3));
    Settle(1);
    Press(SDLK_ESCAPE);
    EXPECT_TRUE(RunUntil([] { return !Scene::SceneManager::Instance().IsLoaded("CharaList"); }, 3));

    // Over the bare battle there is nothing to close, and the game goes on.
    Settle(1);
    Press(SDLK_ESCAPE);
    Settle(0.5);
    EXPECT_TRUE(Scene::SceneManager::Instance().IsLoaded("BattleUI"));
    EXPECT_FALSE(PopupManager::Instance().HasActivePopup());
    // Esc over the battle must not be taken as a wish to leave the game either.
    EXPECT_FALSE(backend_->QuitRequested());
}

TEST_F(DesktopKeysTest, NumberKeysTapTheFourSkillButtonsUnlessSomethingCoversThem) {
    Open();
    EnterBattle();
    // A new game starts with its skills charged: 1 reserves the first, 4 the last.
    ASSERT_TRUE(RunUntil([&] { return ui.IsInteractable("BattleUI/Menu/CharaPanel2/Chara2SpecialSkillButton"); }, 5));
    Press(SDLK_1);
    EXPECT_EQ(Reservation("Chara1SkillButton"), "予約 1");
    // The keypad digit works like the one in the top row. The label shows the place in the queue
    // and not the key: key 4 comes second here.
    Press(SDLK_KP_4);
    EXPECT_EQ(Reservation("Chara2SpecialSkillButton"), "予約 2");
    EXPECT_EQ(Reservation("Chara1SpecialSkillButton"), "");

    // Under a pop-up the keys reach nothing, as a tap would not.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui.Tap("SettingsButton")); }, 30)) << ui.DumpTree();
    ASSERT_TRUE(RunUntil([&] { return IsShowing("SettingsPopupController"); }, 2));
    // 2 and 3 belong to the buttons not reserved above, so a label appearing on either would show
    // that a key got through.
    Press(SDLK_2);
    Press(SDLK_3);
    EXPECT_EQ(Reservation("Chara1SpecialSkillButton"), "");
    EXPECT_EQ(Reservation("Chara2SkillButton"), "");
}

TEST_F(DesktopKeysTest, F11TogglesFullScreenAndF12SavesAScreenshotIntoThePicturesFolder) {
    Open();
    EnterBattle();
    ASSERT_FALSE(backend_->IsFullScreen());
    Press(SDLK_F11);
    EXPECT_TRUE(backend_->IsFullScreen());
    EXPECT_TRUE(backend_->Placement().fullScreen);
    Press(SDLK_F11);
    EXPECT_FALSE(backend_->IsFullScreen());
    EXPECT_EQ(backend_->Placement().width, 300) << "the window's own size comes back after full screen";

    Press(SDLK_F12);
    ASSERT_TRUE(RunUntil([&] { return IsShowing("OKPopupController"); }, 2));
    const auto folder = PicturesDir();
    std::vector<std::filesystem::path> shots;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) shots.push_back(entry.path());
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].extension(), ".png");
    EXPECT_EQ(shots[0].filename().string().rfind("velmora-", 0), 0u);
    auto picture = Sdl::PngFile::Read(shots[0]);
    ASSERT_TRUE(picture.ok()) << picture.error();
    EXPECT_EQ(picture->width, 300);
    // The pop-up says where, and the picture is of the battle, not of the pop-up that says so.
    EXPECT_NE(ui.Text("OKPopupController").find(shots[0].filename().string()), std::string::npos)
        << ui.Text("OKPopupController");
    EXPECT_NE(ui.Text("OKPopupController").find(folder.string()), std::string::npos);
    Settle(0.6);
    Press(SDLK_ESCAPE);
    EXPECT_TRUE(RunUntil([] { return !PopupManager::Instance().HasActivePopup(); }, 2));
}

TEST_F(DesktopKeysTest, TheWindowOpensWithTheSizeAndFullScreenStateOfTheLastRun) {
    Sdl::SdlBackend::Options options;
    // Position 40, 30 and size 320 by 560. The size differs from Open's default of 300 by 534, so
    // the values checked below can only come from the placement.
    options.placement = Sdl::WindowPlacement{40, 30, 320, 560, false};
    Open(options);
    EXPECT_EQ(backend_->Placement().width, 320);
    EXPECT_EQ(backend_->Placement().height, 560);
    EXPECT_FALSE(backend_->IsFullScreen());

    // The second start has the same size, now behind full screen: the window's own size must not
    // be replaced by the screen's.
    options.placement->fullScreen = true;
    Open(options);
    EXPECT_TRUE(backend_->IsFullScreen());
    EXPECT_EQ(backend_->Placement().width, 320) << "the size to come back to when leaving full screen";
}

TEST(WindowPlacementTest, ReadsWhatItWroteAndRefusesWhatNoWindowCanBe) {
    TempDir dir;
    // A negative position is valid, as on a monitor above or left of the main one, and has to
    // survive the round trip.
    const Sdl::WindowPlacement placement{120, -40, 900, 1500, true};
    ASSERT_TRUE(placement.Save(dir.Path()).ok());
    const auto read = Sdl::WindowPlacement::Load(dir.Path());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->x, 120);
    EXPECT_EQ(read->y, -40);
    EXPECT_EQ(read->width, 900);
    EXPECT_EQ(read->height, 1500);
    EXPECT_TRUE(read->fullScreen);
    EXPECT_FALSE(Sdl::WindowPlacement::Load(dir.Path() / "nowhere").has_value());

    // Refused are text that does not parse, JSON that is not an object, a width too small, of the
    // wrong type or absent, and one too large. 9000000000 does not fit 32 bits; cut down to them
    // it would become 410065408 and look like a plain positive number.
    for (const char* text : {"", "not json", "[]", R"({"x":0,"y":0,"width":10,"height":800})",
                             R"({"x":0,"y":0,"width":"wide","height":800})", R"({"x":0,"y":0,"height":800})",
                             R"({"x":0,"y":0,"width":9000000000,"height":800})"}) {
        EXPECT_FALSE(Sdl::WindowPlacement::FromJson(text).has_value()) << text;
    }
}

TEST(WindowPlacementTest, ThePicturesFolderFollowsTheUserDirsOfTheDesktop) {
    TempDir dir;
    ScopedEnv home("HOME", dir.Path().string());
    ScopedEnv config("XDG_CONFIG_HOME", (dir.Path() / "config").string());
    ScopedEnv pictures("XDG_PICTURES_DIR", std::nullopt);
    EXPECT_EQ(Sdl::PicturesFolder(), dir.Path() / "Pictures");
    std::filesystem::create_directories(dir.Path() / "config");
    std::ofstream(dir.Path() / "config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                            << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                            << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(Sdl::PicturesFolder(), dir.Path() / "Bilder");
    ScopedEnv set("XDG_PICTURES_DIR", "/srv/shots");
    EXPECT_EQ(Sdl::PicturesFolder(), std::filesystem::path("/srv/shots"));
}

}  // namespace
}  // namespace Velmora::Testing

// Typing on the desktop, as SDL delivers it: the restore pop-up's fields take the mouse click that
// focuses them, then text input, the input method's composition and the editing keys — and SDL's
// text input is on exactly while one of them has focus.
#include <gtest/gtest.h>

#include "DesktopGameTest.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/InputField.h"
#include "app/GameApp.h"
#include "presentation/TransitionManager.h"

namespace Velmora::Testing {
namespace {

class DesktopTextInputTest : public DesktopGameTest {};

TEST_F(DesktopTextInputTest, TheRestoreCodeIsTypedComposedPastedAndEditedThroughSdl) {
    constexpr const char* kCode = "RestorePopupController/Window/Content/UserCodeRow/UserCodeInputField";
    constexpr const char* kPassword = "RestorePopupController/Window/Content/PasswordRow/PasswordInputField";
    Open();
    StartGame();
    ASSERT_TRUE(RunUntil(
        [] { return Scene::SceneManager::Instance().IsLoaded("Title") && !TransitionManager::Instance().IsFading(); }, 8));
    EXPECT_FALSE(SDL_IsTextInputActive()) << "no field has focus: the keys are the game's";
    ASSERT_TRUE(ClickWhenReady("Title/RestoreButton", 3)) << ui.DumpTree();
    ASSERT_TRUE(ClickWhenReady(kCode, 3)) << ui.DumpTree();
    auto* code = ui.FindAs<UI::InputField>(kCode);
    ASSERT_NE(code, nullptr);
    EXPECT_TRUE(code->IsFocused());
    EXPECT_TRUE(SDL_IsTextInputActive());

    // A Japanese input method composes full-width digits, then commits them.
    Compose("４８");
    EXPECT_EQ(ui.Text(std::string(kCode) + "/Text"), "４８");
    EXPECT_EQ(code->Value(), "");
    TypeText("４８");
    EXPECT_EQ(code->Value(), "48");
    // A digit key types its digit (SDL sends the key and then the text) and taps nothing.
    PressKey(SDLK_2);
    TypeText("2");
    EXPECT_EQ(code->Value(), "482");
    PressKey(SDLK_BACKSPACE);
    EXPECT_EQ(code->Value(), "48");

    // Select all and paste a code copied with spaces over it.
    ASSERT_EQ(SDL_SetClipboardText("4821 093 756"), 0) << SDL_GetError();
    PressKey(SDLK_a, KMOD_LCTRL);
    PressKey(SDLK_v, KMOD_LCTRL);
    EXPECT_EQ(code->Value(), "4821093756");
    // Fix a digit in the middle: Home, Right ×2, Delete, type.
    PressKey(SDLK_HOME);
    PressKey(SDLK_RIGHT);
    PressKey(SDLK_RIGHT);
    PressKey(SDLK_DELETE);
    TypeText("7");
    EXPECT_EQ(code->Value(), "4871093756");
    EXPECT_EQ(code->Caret(), 3);
    TypeText("9");  // full: nothing more goes in
    EXPECT_EQ(code->Value(), "4871093756");

    // The password field takes the focus (and the text input) over; Enter ends the editing.
    ASSERT_TRUE(Click(kPassword));
    auto* password = ui.FindAs<UI::InputField>(kPassword);
    EXPECT_FALSE(code->IsFocused());
    EXPECT_TRUE(password->IsFocused());
    TypeText("06a13");
    EXPECT_EQ(password->Value(), "0613");
    PressKey(SDLK_RETURN);
    EXPECT_FALSE(password->IsFocused());
    EXPECT_FALSE(SDL_IsTextInputActive());
    TypeText("5");
    EXPECT_EQ(password->Value(), "0613");
}

}  // namespace
}  // namespace Velmora::Testing

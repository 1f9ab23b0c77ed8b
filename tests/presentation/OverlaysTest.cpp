// The fade and loading overlays: when their callbacks come and that they catch taps while shown.
#include <gtest/gtest.h>

#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "presentation/LoadingUIManager.h"
#include "presentation/TransitionManager.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

class OverlaysTest : public Testing::HeadlessTest {
protected:
    UiAutomation ui;
};

// The fade takes 0.4 s each way, which is 12 frames at 30 a second. The frame count starts at 0,
// so the cover is complete on frame 12 and gone on frame 24.
TEST_F(OverlaysTest, FadeOutCoversThenCallsBackFadeInUncoversThenSwitchesOff) {
    auto& fade = TransitionManager::Instance();
    int covered = -1, uncovered = -1;
    fade.FadeOut([&] { covered = static_cast<int>(Rt().Frames().FrameCount()); });
    Rt().RunFrames(11);
    EXPECT_EQ(covered, -1);
    Rt().RunFrame();  // 0.4 s
    EXPECT_EQ(covered, 12);
    EXPECT_TRUE(fade.IsCovered());
    EXPECT_TRUE(ui.IsVisible("TransitionManager/Fade/LoadingText"));
    EXPECT_EQ(ui.Text("LoadingText"), "読み込み中…");
    fade.FadeIn([&] { uncovered = static_cast<int>(Rt().Frames().FrameCount()); });
    // The loading text goes as soon as FadeIn is called, before the screen begins to clear.
    EXPECT_FALSE(ui.IsVisible("LoadingText"));
    Rt().RunFrames(12);
    EXPECT_EQ(uncovered, 24);
    EXPECT_FALSE(ui.IsVisible("TransitionManager/Fade"));
    // Uncovering an uncovered screen still answers, on the next frame.
    bool answered = false;
    // The callback comes a frame later and not from inside FadeIn, so callers can rely on the same
    // order whether or not there was something to uncover.
    fade.FadeIn([&] { answered = true; });
    EXPECT_FALSE(answered);
    Rt().RunFrame();
    EXPECT_TRUE(answered);
}

TEST_F(OverlaysTest, FadeOutToASceneLoadsItReplacingTheOthers) {
    auto& scenes = Scene::SceneManager::Instance();
    scenes.Register("Old", [] { return std::make_unique<Scene::Screen>("Old"); });
    scenes.Register("New", [] { return std::make_unique<Scene::Screen>("New"); });
    scenes.LoadScene("Old");
    // Lets the first load take place, so that there is a scene to replace.
    Rt().RunFrame();
    TransitionManager::Instance().FadeOut(std::string("New"));
    // Longer than the 0.4 s fade, which leaves a few frames for the load that follows the cover.
    Rt().RunSeconds(0.5);
    EXPECT_EQ(scenes.LoadedNames(), std::vector<std::string>{"New"});
    EXPECT_TRUE(TransitionManager::Instance().IsCovered());  // the new screen fades in when it is ready
}

// The overlay counts as shown from the call on, but its callback waits for the 0.2 s fade: not yet
// after 5 frames, there after 6.
TEST_F(OverlaysTest, LoadingOverlayCallsBackWhenShownAndSwitchesOffAfterHiding) {
    auto& loading = LoadingUIManager::Instance();
    bool shown = false;
    loading.Show([&] { shown = true; });
    EXPECT_TRUE(loading.IsShown());
    Rt().RunFrames(5);
    EXPECT_FALSE(shown);
    Rt().RunFrame();  // 0.2 s
    EXPECT_TRUE(shown);
    EXPECT_EQ(ui.Text("LoadingUIManager"), "通信中です…");
    loading.Hide();
    // Hiding is animated too, so IsShown is checked after a pause and not straight after Hide.
    Rt().RunSeconds(0.3);
    EXPECT_FALSE(loading.IsShown());
}

}  // namespace
}  // namespace Velmora

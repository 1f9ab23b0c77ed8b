// The pop-up layer: stacking, hiding with its animation, clearing, and the two generic pop-ups.
#include <gtest/gtest.h>

#include "platform/headless/UiAutomation.h"
#include "presentation/PopupManager.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

// Tests go through the manager's own accessors. Each call of OKPopupController or
// OKCancelPopupController opens a further pop-up, so a test that needs one again must keep the
// reference.
class PopupManagerTest : public Testing::HeadlessTest {
protected:
    PopupManager& popups() { return PopupManager::Instance(); }
    UiAutomation ui;
};

// A pop-up counts as active until its hide animation is over, and is then taken out of the tree.
// Code that waits for HasActivePopup to turn false therefore waits for the animation as well.
TEST_F(PopupManagerTest, StaysActiveWhileTheHideAnimationPlays) {
    popups().OKPopupController().SetUp("エラー", "エラーが発生しました。");
    // Gives the pop-up half a second to open before it is tapped.
    Rt().RunSeconds(0.5);
    ASSERT_TRUE(ui.Tap("OKPopupController/Window/CloseButton"));
    EXPECT_TRUE(popups().HasActivePopup());
    EXPECT_EQ(ui.AnimationState("OKPopupController"), "Hide");
    Rt().RunFrames(2);
    EXPECT_TRUE(popups().HasActivePopup());
    Rt().RunSeconds(0.5);
    EXPECT_FALSE(popups().HasActivePopup());
    EXPECT_FALSE(ui.Exists("OKPopupController"));
}

// Two pop-ups of the same kind are open together, each with its own texts and callback. Confirming
// the second must neither run the first one's callback nor close it.
TEST_F(PopupManagerTest, TwoConfirmationsAreIndependent) {
    int first = 0, second = 0;
    auto& a = popups().OKCancelPopupController();
    a.SetUp("確認", "一つ目", [&] { ++first; });
    auto& b = popups().OKCancelPopupController();
    // This form also names the buttons, the confirming one before the cancelling one.
    b.SetUp("確認", "二つ目", "はい", "いいえ", [&] { ++second; });
    Rt().RunSeconds(0.5);
    EXPECT_EQ(popups().ActivePopups().size(), 2u);
    // The newer one is on top and is the one a tap reaches.
    EXPECT_EQ(ui.Text("OKCancelPopupController/Window/OKButton"), "はい");
    EXPECT_EQ(ui.Text("OKCancelPopupController/Window/CloseButton"), "いいえ");
    ASSERT_TRUE(ui.Tap("OKCancelPopupController/Window/OKButton"));
    Rt().RunSeconds(0.5);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    // Asserted because the next line indexes the list.
    ASSERT_EQ(popups().ActivePopups().size(), 1u);
    EXPECT_EQ(popups().ActivePopups()[0], &a);
    // Both pop-ups have the same path, so the text found by it changes back to the older one's
    // after the newer has gone.
    EXPECT_EQ(ui.Text("OKCancelPopupController/Window/Content/Message"), "一つ目");
}

// The second tap comes in the same frame, while the hide animation plays and the button still
// exists. Its own result does not matter and is dropped; what counts is that the callback ran
// once.
TEST_F(PopupManagerTest, OKButtonIgnoresADoubleTapAndHidesOnce) {
    int oks = 0;
    popups().OKCancelPopupController().SetUp("確認", "本当に？", [&] { ++oks; });
    Rt().RunSeconds(0.5);
    ASSERT_TRUE(ui.Tap("OKCancelPopupController/Window/OKButton"));
    (void)ui.Tap("OKCancelPopupController/Window/OKButton");
    Rt().RunSeconds(1);
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(popups().HasActivePopup());
}

// Closing hides the pop-up just as confirming does, but without calling the callback.
TEST_F(PopupManagerTest, CancelRunsNothing) {
    int oks = 0;
    popups().OKCancelPopupController().SetUp("確認", "本当に？", [&] { ++oks; });
    Rt().RunSeconds(0.5);
    ASSERT_TRUE(ui.Tap("OKCancelPopupController/Window/CloseButton"));
    Rt().RunSeconds(1);
    EXPECT_EQ(oks, 0);
    EXPECT_FALSE(popups().HasActivePopup());
}

// HideAll marks each pop-up as hiding and leaves it active until its animation ends. ClearAll
// empties the active list at once, even for pop-ups opened in the same frame, and their nodes are
// gone from the holder after the next frame.
TEST_F(PopupManagerTest, HideAllAnimatesClearAllRemovesAtOnce) {
    popups().OKPopupController().SetUp("a", "1");
    popups().OKPopupController().SetUp("b", "2");
    Rt().RunSeconds(0.5);
    popups().HideAll();
    EXPECT_TRUE(popups().HasActivePopup());
    for (auto* p : popups().ActivePopups()) EXPECT_TRUE(p->IsHiding());
    Rt().RunSeconds(0.5);
    EXPECT_FALSE(popups().HasActivePopup());

    popups().OKPopupController().SetUp("c", "3");
    popups().OKCancelPopupController().SetUp("d", "4", [] {});
    popups().ClearAll();
    EXPECT_FALSE(popups().HasActivePopup());
    Rt().RunFrame();
    EXPECT_TRUE(popups().PopupHolder().Children().empty());
}

TEST_F(PopupManagerTest, APopupBlocksTapsOnWhatLiesBelow) {
    popups().OKPopupController().SetUp("下", "下の窓");
    popups().OKPopupController().SetUp("上", "上の窓");
    Rt().RunSeconds(0.5);
    // The active list runs from the oldest to the newest, so index 0 is the window below.
    auto& lower = *popups().ActivePopups()[0];
    auto& closeLower = lower.CloseButton();
    // The lower window's button lies under the upper pop-up's blocker.
    const auto blocked = ui.Tap(closeLower.Path());
    EXPECT_FALSE(blocked);
    // Checks the effect as well as the tap's result: the lower pop-up must not have begun to
    // close.
    EXPECT_FALSE(lower.IsHiding());
}

}  // namespace
}  // namespace Velmora

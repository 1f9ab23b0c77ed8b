// The tap ripple and its pool: copies handed out in the order they were made, returned under the pool's
// parent, one more made only when all are in use, and a burst of six taps on a pool of five.
#include <gtest/gtest.h>

#include "content/PreloadPool.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/Stage.h"
#include "presentation/TapEffectManager.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

// Checks the pool first on bare nodes, then through TapEffectManager with touches fed into
// PointerInput. A copy moves between idle (hidden, under the pool's parent) and in use (visible,
// under whichever parent was asked for). The manager test needs the Stage and Start before its
// first touch, and frames must run for touches to be seen and for ripples to end.
class TapEffectTest : public Testing::HeadlessTest {};

TEST_F(TapEffectTest, ThePoolHandsOutFreeCopiesInOrderAndTakesThemBackUnderItsParent) {
    UI::Node home("Home");
    UI::Node elsewhere("Elsewhere");
    int made = 0;
    // The counter names copies by creation, so a name tells which copy was handed out.
    PreloadPool<UI::Node> pool([&] { return std::make_unique<UI::Node>("Copy" + std::to_string(made++)); });
    pool.Load(&home, 2, false);
    ASSERT_EQ(home.Children().size(), 2u);
    EXPECT_FALSE(home.Children()[0]->Visible()) << "idle copies are hidden";

    UI::Node& first = pool.GetInstance();
    EXPECT_EQ(first.Name(), "Copy0");
    EXPECT_TRUE(first.Visible());
    UI::Node& second = pool.GetInstance(elsewhere);
    EXPECT_EQ(second.Name(), "Copy1");
    EXPECT_EQ(second.Parent(), &elsewhere);
    UI::Node& third = pool.GetInstance({10, 20}, 0);
    EXPECT_EQ(third.Name(), "Copy2") << "all in use: one more";
    EXPECT_EQ(third.Position().x, 10);

    pool.Release(second);
    EXPECT_EQ(second.Parent(), &home);
    EXPECT_FALSE(second.Visible());
    // Copy0 and Copy2 are still in use, so the freed Copy1 is reused and the list stays at three.
    EXPECT_EQ(&pool.GetInstance(), &second) << "the first free one in the order they were made";
    EXPECT_EQ(pool.LoadedLists().size(), 3u);

    pool.UnloadAll();
    EXPECT_TRUE(pool.LoadedLists().empty());
    // Unloading empties the pool's list at once, but the parent's children are checked only after
    // this sweep.
    home.SweepDestroyed();
    EXPECT_TRUE(home.Children().empty());
}

TEST_F(TapEffectTest, SixQuickTapsOnAPoolOfFiveLeaveSixRipplesIdleAfterwards) {
    UI::Stage::Instance();
    auto& manager = TapEffectManager::Instance();
    manager.Start();
    EXPECT_EQ(manager.Pool().LoadedLists().size(), 5u);
    for (int i = 0; i < 6; ++i) {
        UI::Touch touch;
        touch.pointerId = i;
        touch.phase = UI::TouchPhase::Began;
        touch.position = {100.0f + 40 * i, 300};
        // Replaces the previous touch, so each frame sees exactly one new finger going down.
        UI::PointerInput::Instance().Mutable() = {touch};
        Rt().RunFrames(1);
    }
    UI::PointerInput::Instance().Mutable().clear();
    // A reference to the pool's own list, so the checks after the wait below read the current
    // state.
    const auto& ripples = manager.Pool().LoadedLists();
    ASSERT_EQ(ripples.size(), 6u);
    for (const auto& ripple : ripples) EXPECT_TRUE(ripple.isUsing && ripple.instance->Visible());
    // The last touch has i = 5, so x is 100 + 40 * 5 = 300.
    EXPECT_EQ(ripples[5].instance->Position().x, 300) << "where the sixth tap went down";

    Rt().RunFrames(30);  // one second: every ripple has played out
    ASSERT_EQ(ripples.size(), 6u) << "the sixth stays in the pool";
    for (const auto& ripple : ripples) {
        EXPECT_FALSE(ripple.isUsing);
        EXPECT_FALSE(ripple.instance->Visible());
        EXPECT_EQ(ripple.instance->Parent(), ripples[0].instance->Parent());
    }
}

}  // namespace
}  // namespace Velmora

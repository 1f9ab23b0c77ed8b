// The touches game code sees each frame: count, phase, position, hold time, and whether they went down
// on the interface.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/Stage.h"
#include "support/HeadlessTest.h"

namespace Velmora::UI {
namespace {

// Feeds raw pointer events to the headless platform and reads back the touches built from them. An
// event pushed between frames shows up once the next frame has run, so the tests alternate Push
// and RunFrame. Each touch then carries a phase, a position, a hold time and a flag for starting
// on the interface.
class PointerInputTest : public Testing::HeadlessTest {
protected:
    void Push(PointerEvent::Phase phase, Vec2 at, int id = 0) {
        PointerEvent e;
        e.phase = phase;
        e.pointerId = id;
        e.position = at;
        Rt().Platform().Input().Push(e);
    }
    PointerInput& touches() { return PointerInput::Instance(); }
};

TEST_F(PointerInputTest, ATouchGoesFromBeganThroughStationaryAndMovedToEnded) {
    // No canvas is added to the stage here, so nothing lies under the touch and overUI stays
    // false.
    Stage::Instance();
    Push(PointerEvent::Phase::Down, {100, 200});
    Rt().RunFrame();
    ASSERT_EQ(touches().TouchCount(), 1);
    EXPECT_EQ(touches().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FALSE(touches().GetTouch(0).overUI);
    // Fifteen frames at 30 a second are the 0.5 s expected below, counted from the frame that
    // reported Began.
    Rt().RunFrames(15);
    EXPECT_EQ(touches().GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_NEAR(touches().GetTouch(0).heldSeconds, 0.5, 1e-6);
    Push(PointerEvent::Phase::Move, {140, 200});
    Rt().RunFrame();
    EXPECT_EQ(touches().GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(touches().GetTouch(0).position, (Vec2{140, 200}));
    Push(PointerEvent::Phase::Up, {140, 200});
    Rt().RunFrame();
    EXPECT_EQ(touches().GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(touches().WasTapped());  // it travelled too far to be a tap
    // An ended touch is still listed on the frame that reports it and is dropped on the next.
    Rt().RunFrame();
    EXPECT_EQ(touches().TouchCount(), 0);
}

TEST_F(PointerInputTest, TwoFingersCountTwiceAndTapsOnTheInterfaceSaySo) {
    Node root("Root");
    root.Stretch();
    root.Add<Button>("Button").Place({0, 0}, {0, 0}, {200, 200});
    Stage::Instance().AddCanvas(root, 0);
    Push(PointerEvent::Phase::Down, {50, 50}, 1);
    Push(PointerEvent::Phase::Down, {500, 900}, 2);
    Rt().RunFrame();
    ASSERT_EQ(touches().TouchCount(), 2);
    EXPECT_TRUE(touches().GetTouch(0).overUI);
    // The second finger is within the stretched root but outside the button: a plain canvas root
    // does not count as interface.
    EXPECT_FALSE(touches().GetTouch(1).overUI);
    // The first finger stays down, so a tap is reported for one finger while another is still
    // held.
    Push(PointerEvent::Phase::Up, {500, 900}, 2);
    Rt().RunFrame();
    Vec2 at;
    EXPECT_TRUE(touches().WasTapped(&at));
    EXPECT_EQ(at, (Vec2{500, 900}));
    // The stage was given a local node, so the canvas is taken off before that node is destroyed.
    Stage::Instance().RemoveCanvas(root);
}

}  // namespace
}  // namespace Velmora::UI

// The frame timer and tween: when they tick, what they emit, when they complete, and on which clock.
#include <gtest/gtest.h>

#include <vector>

#include "platform/tween/Tween.h"
#include "support/HeadlessTest.h"

namespace Velmora::Tweening {
namespace {

// Runs tweens and timers on the headless runtime at 30 frames a second and records when their
// callbacks come. Their work is bound to an Owner, and the fixture's owner outlives the test body,
// so its tweens stop only by finishing or being cancelled. The easing curves are checked apart, as
// a plain function with no runtime.
class TweenTest : public Testing::HeadlessTest {
protected:
    Owner owner;
};

TEST(EaseTest, CurvesAtQuarterPoints) {
    struct Case {
        EaseType type;
        float t, expected;
    };
    // EaseIn is t squared and EaseOut its mirror: 1 - 0.75 * 0.75 = 0.4375. EaseInOut is 3t² -
    // 2t³: 0.1875 - 0.03125 = 0.15625. The last two cases lie outside 0 to 1 and are clamped;
    // unclamped, 1.5 would give 2.25.
    const Case cases[] = {
        {EaseType::Linear, 0.25f, 0.25f},       {EaseType::EaseIn, 0.25f, 0.0625f}, {EaseType::EaseOut, 0.25f, 0.4375f},
        {EaseType::EaseInOut, 0.25f, 0.15625f}, {EaseType::EaseInOut, 0.5f, 0.5f},  {EaseType::EaseIn, 1.5f, 1.0f},
        {EaseType::EaseOut, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Ease(c.type, c.t), c.expected) << static_cast<int>(c.type) << " at " << c.t;
    }
}

TEST_F(TweenTest, OneSecondTweenEmitsUntilFrame29AndCompletesOnFrame30WithoutTheEndValue) {
    std::vector<float> values;
    int completedAt = -1;
    // Frame n emits n, from 1 to 29. Frame 30 calls the completion instead of emitting 30, so a
    // caller that needs the exact end value must set it there.
    Tween::Float(
        owner, 0, 30, 1.0, EaseType::Linear, TimeKind::Game, [&](float v) { values.push_back(v); },
        [&] { completedAt = static_cast<int>(Rt().Frames().FrameCount()); });
    EXPECT_TRUE(values.empty());  // never inside the call
    Rt().RunFrames(31);
    EXPECT_EQ(completedAt, 30);
    ASSERT_EQ(values.size(), 29u);
    EXPECT_NEAR(values.front(), 1.0f, 1e-4);
    EXPECT_NEAR(values.back(), 29.0f, 1e-3);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextFrame) {
    bool ticked = false, completed = false;
    Tween::Timer(
        owner, 0, TimeKind::Real, [&](float) { ticked = true; }, [&] { completed = true; });
    EXPECT_FALSE(completed);
    Rt().RunFrame();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(ticked);
}

TEST_F(TweenTest, GameTimeFollowsTheTimeScaleRealTimeDoesNot) {
    Rt().Frames().SetTimeScale(0.5f);
    int gameDone = -1, realDone = -1;
    // The returned handles are dropped, yet both timers finish: a handle is for cancelling, not
    // for keeping a timer alive. At scale 0.5 a frame adds 1/60 s of game time, hence 60 frames
    // against 30.
    Tween::Timer(owner, 1.0, TimeKind::Game, {}, [&] { gameDone = static_cast<int>(Rt().Frames().FrameCount()); });
    Tween::Timer(owner, 1.0, TimeKind::Real, {}, [&] { realDone = static_cast<int>(Rt().Frames().FrameCount()); });
    Rt().RunFrames(61);
    EXPECT_EQ(realDone, 30);
    EXPECT_EQ(gameDone, 60);
}

TEST_F(TweenTest, CancelAndOwnerGoneStopWithoutCompleting) {
    bool cancelledDone = false, ownerDone = false;
    auto handle = Tween::Timer(owner, 0.5, TimeKind::Game, {}, [&] { cancelledDone = true; });
    {
        // This owner dies at the end of the block, before a frame has run, and takes its timer
        // with it.
        Owner shortLived;
        Tween::Timer(shortLived, 0.5, TimeKind::Game, {}, [&] { ownerDone = true; });
    }
    EXPECT_TRUE(handle.IsActive());
    handle.Cancel();
    // Thirty frames are twice the 0.5 s both timers would have needed, so a late completion would
    // show.
    Rt().RunFrames(30);
    EXPECT_FALSE(cancelledDone);
    EXPECT_FALSE(ownerDone);
    EXPECT_FALSE(handle.IsActive());
}

}  // namespace
}  // namespace Velmora::Tweening

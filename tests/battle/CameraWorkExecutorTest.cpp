/*
 * Plays camera work sequences on a bare rig, without a battle around it, and checks timing,
 * movement and what is left behind. A test lists actions with their delays in a CameraWorkObject,
 * passes it to Execute with a focus, and steps the runtime. The actions happen during those
 * frames, and their results are read from the rig, the hooks or the time scale. The length of the
 * sequence, not its last action, sets the end of the run.
 */
#include <gtest/gtest.h>

#include "battle/BattleCameraController.h"
#include "battle/CameraWorkExecutor.h"
#include "support/HeadlessTest.h"

namespace Velmora::Testing {
namespace {

using namespace CameraWork;

class CameraWorkExecutorTest : public HeadlessTest {
protected:
    // Fills in only the kind and the delay; each test adds the fields that its kind of action
    // uses.
    static CameraWork::CameraWork Action(CameraWorkActionType type, float delay) {
        CameraWork::CameraWork a;
        a.actionType = type;
        a.delayBeforeStart = delay;
        return a;
    }
    // Declared before the executor, which is built on it: members are destroyed in reverse, so the
    // executor goes first.
    BattleCameraController rig{{0, 0, 0}, {0, 0, 5}};
    CameraWorkExecutor executor{rig};
    // At the origin and facing along +z, so positions given relative to the focus equal world
    // positions.
    CameraWorkExecutor::Focus focus{{0, 0, 0}, {0, 0, 1}};
};

TEST_F(CameraWorkExecutorTest, ActionsFireOnRealTimeAndTheRunEndsOnTimeWhateverTheTimeScale) {
    CameraWorkObject sequence;
    sequence.cameraWorkLength = 3;
    sequence.cameraWorkList.push_back(Action(CameraWorkActionType::DamageUI, 0));
    auto slow = Action(CameraWorkActionType::TimeScale, 1);
    // At a fifth of normal speed, the second until the next action would take 5 s if delays
    // followed game time.
    slow.timeScale = 0.2f;
    sequence.cameraWorkList.push_back(slow);
    sequence.cameraWorkList.push_back(Action(CameraWorkActionType::SkillNameUI, 2));
    int damage = 0, names = 0, completed = 0;
    executor.ShowDamageUI = [&] { ++damage; };
    executor.ShowSkillNameUI = [&] { ++names; };
    executor.Execute(focus, sequence, [&] { ++completed; });
    EXPECT_EQ(damage, 0) << "never inside the call";
    Rt().RunFrame();
    EXPECT_EQ(damage, 1);
    // Slightly past 1 s, so the frame that fires the action has run.
    Rt().RunSeconds(1.05);
    EXPECT_FLOAT_EQ(Rt().Frames().TimeScale(), 0.2f);
    Rt().RunSeconds(1.0);
    EXPECT_EQ(names, 1) << "later actions keep their real-time schedule";
    EXPECT_EQ(completed, 0);
    Rt().RunSeconds(1.0);
    EXPECT_EQ(completed, 1);
    // No action asks for normal speed again; the end of the run restores it.
    EXPECT_FLOAT_EQ(Rt().Frames().TimeScale(), 1.0f);
}

TEST_F(CameraWorkExecutorTest, ShakeChangesEveryOtherFrameAndComesBackExactly) {
    // A rest offset other than zero, so that a reset to zero would not pass as coming back.
    rig.LocalShake() = {0.5f, 0.25f, 0};
    const Vec3 home = rig.LocalShake();
    CameraWorkObject sequence;
    sequence.cameraWorkLength = 1;
    auto shake = Action(CameraWorkActionType::CameraShake, 0);
    shake.duration = 0.5f;
    shake.cameraShakeStrength = 0.1f;
    shake.cameraShakeCountInterval = 2;
    sequence.cameraWorkList.push_back(shake);
    executor.Execute(focus, sequence, {});
    Rt().RunFrame();  // the action fires
    std::vector<Vec3> seen;
    for (int i = 0; i < 8; ++i) {
        Rt().RunFrame();
        seen.push_back(rig.LocalShake());
    }
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_LE(std::abs(seen[i].x - home.x), 0.1f + 1e-6f);
        // With an interval of 2, new offsets come at even indexes and are kept for the odd one
        // that follows.
        if (i % 2 == 1) {
            EXPECT_EQ(seen[i].x, seen[i - 1].x) << "held between the interval's frames";
        }
    }
    // About 0.8 s in, the 0.5 s shake is over but the 1 s run is not, so it is the shake's own end
    // that has put the offset back.
    Rt().RunSeconds(0.5);
    EXPECT_EQ(rig.LocalShake().x, home.x);
    EXPECT_EQ(rig.LocalShake().y, home.y);
    EXPECT_EQ(rig.LocalShake().z, home.z);
}

TEST_F(CameraWorkExecutorTest, CircleMovesPassInFrontOrBehindByDirection) {
    for (bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise);
        rig.ChangeStatusToSkill();
        CameraWorkObject sequence;
        sequence.cameraWorkLength = 2;
        auto start = Action(CameraWorkActionType::SetCameraPosAndAim, 0);
        start.cameraPos = {3, 1, 0};  // the focus's right
        sequence.cameraWorkList.push_back(start);
        // Also has delay 0, so it depends on the list order to start from the position just set.
        auto circle = Action(CameraWorkActionType::CameraMove, 0);
        circle.cameraMoveType = CameraMoveType::Circle;
        circle.isClockwise = clockwise;
        circle.cameraToPos = {-3, 1, 0};  // to its left
        circle.duration = 1;
        sequence.cameraWorkList.push_back(circle);
        executor.Execute(focus, sequence, {});
        Rt().RunSeconds(0.5);
        const Vec3 halfway = rig.CameraPosition();
        // Halfway round a circle of radius 3 the camera is near z = 3 in front of the focus or z =
        // -3 behind it. A straight move would pass through z = 0, so 2.5 proves both the arc and
        // its side.
        if (clockwise) {
            EXPECT_LT(halfway.z, -2.5f);
        } else {
            EXPECT_GT(halfway.z, 2.5f);
        }
        Rt().RunSeconds(0.6);
        EXPECT_NEAR(rig.CameraPosition().x, -3, 1e-4);
        EXPECT_NEAR(rig.CameraPosition().z, 0, 1e-4);
        // Lets the 2 s run finish before the other direction starts on the same executor.
        Rt().RunSeconds(1);
    }
}

TEST_F(CameraWorkExecutorTest, FilterShowsForAColourAndHidesWhenItFadesToNothing) {
    CameraWorkObject sequence;
    sequence.cameraWorkLength = 3;
    auto tint = Action(CameraWorkActionType::CameraFilterColor, 0);
    tint.filterToColor = {1, 0, 0, 0.5f};
    tint.duration = 0.5f;
    sequence.cameraWorkList.push_back(tint);
    auto clear = Action(CameraWorkActionType::CameraFilterColor, 1);
    clear.filterToColor = {0, 0, 0, 0};
    clear.duration = 0.5f;
    sequence.cameraWorkList.push_back(clear);
    executor.Execute(focus, sequence, {});
    Rt().RunFrame();
    EXPECT_TRUE(rig.FilterVisibleValue());
    // About 1.2 s in, the fade that began at 1 s still has until 1.5 s to go.
    Rt().RunSeconds(1.2);
    EXPECT_TRUE(rig.FilterVisibleValue()) << "still fading out";
    Rt().RunSeconds(0.5);
    // At about 1.7 s the 3 s run is still going, so the finished fade hides the filter and not the
    // end of the run.
    EXPECT_FALSE(rig.FilterVisibleValue());
}

TEST_F(CameraWorkExecutorTest, ARunCutShortLeavesNoSlowMotionBehind) {
    CameraWorkObject sequence;
    sequence.cameraWorkLength = 5;
    auto slow = Action(CameraWorkActionType::TimeScale, 0);
    slow.timeScale = 0.3f;
    sequence.cameraWorkList.push_back(slow);
    {
        // Leaves its scope a few frames into a 5 s run, so only its destruction can bring the time
        // scale back to 1.
        CameraWorkExecutor screenOwned(rig);
        screenOwned.Execute(focus, sequence, {});
        Rt().RunFrames(3);
        ASSERT_FLOAT_EQ(Rt().Frames().TimeScale(), 0.3f);
    }
    EXPECT_FLOAT_EQ(Rt().Frames().TimeScale(), 1.0f);
}

}  // namespace
}  // namespace Velmora::Testing

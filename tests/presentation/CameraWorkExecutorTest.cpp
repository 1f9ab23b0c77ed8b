// The camera-work sequencer: when actions fire, what timed changes emit and where they end, the end of
// a run on real time whatever the time scale does, and the rig object the camera can follow.
#include <gtest/gtest.h>

#include <cmath>

#include "CameraWorkFixture.h"

namespace Velmora::Testing {
namespace {

using CameraWork::CameraMoveType;
using CameraWork::CameraWorkActionType;
using CameraWork::EaseType;
using A = CameraWorkActionType;

// Plays short hand-made sequences through the executor and steps the runtime frame by frame, at
// thirty frames a second. A test builds its actions, hands them to Play with the run's length in
// seconds, and then reads the recorded events with their frames, or the state of the camera, the
// targets, the filter and the time scale. A timed change makes no progress on the frame it fires,
// so half of a one-second change is reached 15 frames after that, on frame 16 for a delay of 0.
// Delays and the run's length count real time, while a change counts game time unless it is marked
// as real time.
constexpr float kTolerance = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraWorkTest, ActionsFireOnTheFrameTheirDelayIsReachedAndTheRunEndsAtItsLength) {
    struct Case {
        A type;
        float delay;
        const char* event;
        int64_t frame;
    };
    // The expected frame is the delay times 30, rounded up and at least 1: 1.5 s gives 45.
    const Case cases[] = {
        {A::SkillNameUI, 0.0f, "name", 1},  // the first frame after Execute, never inside it
        {A::SkillCutInUI, 1.0f, "cutin", 30},
        {A::DamageUI, 1.5f, "damage", 45},
        {A::Voice, 0.99f, "voice1", 30},  // 29.7 frames: not due on frame 29
    };
    std::vector<CameraWork::CameraWork> actions;
    for (const Case& c : cases) actions.push_back(Action(c.type, c.delay));
    Play(2.0f, actions);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(executor->IsPlaying());
    // A length of 2 s is 60 frames, so frame 59 is the last one on which the run still plays.
    Rt().RunFrames(59);
    EXPECT_EQ(completedAt, -1);
    EXPECT_TRUE(executor->IsPlaying());
    Rt().RunFrame();
    EXPECT_EQ(completedAt, 60);
    EXPECT_FALSE(executor->IsPlaying());
    for (const Case& c : cases) EXPECT_EQ(FrameOf(c.event), c.frame) << c.event;
}

TEST_F(CameraWorkTest, ActionsDueInTheSameFrameFireInListOrderAndInactiveOnesNever) {
    auto inactive = Action(A::SkillCutInUI, 0);
    inactive.isActive = false;
    // 0.05 s is 1.5 frames and 0.04 s is 1.2, and both round up to frame 2. B has the shorter
    // delay, so sorting by delay would put it first; the list order has to win.
    auto faceA = Action(A::ChangeCharaFace, 0.05f);
    faceA.textureName = "A";
    auto faceB = Action(A::ChangeCharaFace, 0.04f);  // due on the same frame as A, listed after it
    faceB.textureName = "B";
    Play(1, {Action(A::DamageUI, 0), inactive, Action(A::SkillNameUI, 0), faceA, faceB});
    // Ten frames past the end of the run, so an inactive action firing late would be caught as
    // well.
    Rt().RunFrames(40);
    std::vector<std::string> order;
    for (const Event& e : events) order.push_back(e.what);
    EXPECT_EQ(order, (std::vector<std::string>{"damage", "name", "face:A", "face:B"}));
    EXPECT_EQ(FrameOf("face:B"), 2);
}

TEST_F(CameraWorkTest, SlowMotionDoesNotStretchTheRunAndTheTimeScaleIsBackAtItsEnd) {
    auto slow = Action(A::TimeScale, 1.0f);
    slow.timeScale = 0.2f;
    Play(3.0f, {slow, Action(A::DamageUI, 2.0f), Action(A::SkillNameUI, 3.5f)});
    Rt().RunFrames(30);
    EXPECT_FLOAT_EQ(Rt().Frames().TimeScale(), 0.2f);
    Rt().RunFrames(60);
    // By this frame only 1.2 s of game time have passed (1 + 0.2), so a delay counted in game time
    // would not be due yet.
    EXPECT_EQ(FrameOf("damage"), 60);
    EXPECT_EQ(completedAt, 90);
    EXPECT_FLOAT_EQ(Rt().Frames().TimeScale(), 1.0f);
    // One second at full speed, two at a fifth.
    EXPECT_NEAR(Rt().Frames().GameTime(), 1.4, 1e-3);
    // An action delayed past the end still fires.
    Rt().RunFrames(15);
    EXPECT_EQ(FrameOf("name"), 105);
}

TEST_F(CameraWorkTest, TimedChangesEaseOnTheirClockAndLandOnTheirEndValue) {
    auto fov = Action(A::CameraFov, 0);
    fov.fieldOfView = 30;
    fov.duration = 1;
    fov.easeType = EaseType::EaseIn;
    fov.isRealTime = true;
    auto roll = Action(A::CameraZRotate, 0);
    roll.cameraZAngle = 20;
    roll.duration = 1;  // game time, at half speed below: two real seconds
    // Listed first, so the time scale is already halved when the two changes start on the same
    // frame.
    auto half = Action(A::TimeScale, 0);
    half.timeScale = 0.5f;
    Play(5, {half, fov, roll});
    Rt().RunFrames(16);  // the tweens start on frame 1: 15 frames = half of the second
    // Both values stand at a quarter, for different reasons. The field of view is half way in time
    // and its ease-in squares that, 0.5 * 0.5. The roll has had 15 frames at half speed, a quarter
    // of its second, and runs evenly.
    EXPECT_NEAR(camera->fieldOfView, 60 - 30 * 0.25f, 1e-3);
    EXPECT_NEAR(camera->LocalEuler().z, 20 * 0.25f, 0.05f);
    // Frame 31: the field of view has had its full second of real time, the roll only half a
    // second of game time.
    Rt().RunFrames(15);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30);
    EXPECT_LT(camera->LocalEuler().z, 20);
    // Frame 61: 60 frames at half speed make up the roll's one second.
    Rt().RunFrames(30);
    EXPECT_FLOAT_EQ(camera->LocalEuler().z, 20);
}

TEST_F(CameraWorkTest, ImmediateChangesApplyOnTheFrameTheyFire) {
    auto fov = Action(A::CameraFov, 0);
    fov.fieldOfView = 45;
    // Has no effect beside isImmediate; a change that still took its two seconds would not be at
    // 45 after one frame.
    fov.duration = 2;
    fov.isImmediate = true;
    auto place = Action(A::SetCameraPosAndAim, 0);
    place.cameraPos = {1, 2, -3};
    place.cameraAimPos = {0, 1, 2};
    focus->SetLocalPosition({5, 0, 0});
    focus->SetLocalEuler({0, 90, 0});  // facing +x: its right is -z
    Play(1, {fov, place});
    Rt().RunFrame();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 45);
    // Placements are in the focus's own frame. Its forward -3 becomes x = 5 - 3, and its right 1
    // becomes z = -1; the height is unchanged.
    ExpectNear(posTarget->WorldPosition(), {5 - 3, 2, -1});
    ExpectNear(aimTarget->WorldPosition(), {5 + 2, 1, 0});
}

TEST_F(CameraWorkTest, AMoveWithoutAStartPointStartsWhereThePreviousMoveLeftTheTarget) {
    // Without a duration the move lands on the frame it fires, which leaves the target at (0, 1,
    // 4) for the next one.
    auto first = Action(A::CameraMove, 0);
    first.cameraToPos = {0, 1, 4};
    // No start point is given, so half way lies between the left-over z of 4 and 8, at 6. A start
    // at the origin would give 4 there.
    auto second = Action(A::CameraMove, 0.5f);
    second.cameraToPos = {0, 1, 8};
    second.duration = 1;
    auto aim = Action(A::CameraAimMove, 0);
    aim.cameraFromPos = {0, 0, 10};
    aim.cameraToPos = {0, 2, 10};
    aim.duration = 1;
    Play(3, {first, second, aim});
    Rt().RunFrame();
    ExpectNear(posTarget->WorldPosition(), {0, 1, 4});
    Rt().RunFrames(29);  // the second move fires on frame 15 and is half way 15 frames later
    ExpectNear(posTarget->WorldPosition(), {0, 1, 6}, 1e-3f);
    // Frame 45 is 30 frames after the second move fired. The aim finished on frame 31 and must
    // have stayed put since.
    Rt().RunFrames(15);
    ExpectNear(posTarget->WorldPosition(), {0, 1, 8});
    ExpectNear(aimTarget->WorldPosition(), {0, 2, 10});
}

TEST_F(CameraWorkTest, CirclingRunsInFrontCounterClockwiseAndBehindClockwise) {
    for (bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        auto move = Action(A::CameraMove, 0);
        move.cameraMoveType = CameraMoveType::Circle;
        move.cameraFromPos = {2, 1, 0};  // the focus's right, 0°
        move.cameraToPos = {-3, 2, 0};   // its left, 180°
        move.duration = 1;
        move.isClockwise = clockwise;
        Play(2, {move});
        Rt().RunFrames(16);  // half way
        const Vec3 p = posTarget->WorldPosition();
        // Angle, radius and height are blended separately: half way is 90°, radius 2.5 between 2
        // and 3, and height 1.5 between 1 and 2. A straight line would pass close to the focus
        // instead.
        EXPECT_NEAR(p.x, 0, 1e-3);
        EXPECT_NEAR(p.y, 1.5f, 1e-3);
        EXPECT_NEAR(p.z, clockwise ? -2.5f : 2.5f, 1e-3);
        Rt().RunFrames(15);
        ExpectNear(posTarget->WorldPosition(), {-3, 2, 0});
        // Brings the total to 61 frames, past the 60 of this run, so the next pass of the loop
        // starts with no run playing.
        Rt().RunFrames(30);
    }
}

TEST_F(CameraWorkTest, CirclingAroundARaisedFocusKeepsItsStartAndEndPoints) {
    // Raised and shifted, so that mixing up local and world coordinates shows: the start (0, 1,
    // -3) is (1, 3, -3) in the world.
    focus->SetLocalPosition({1, 2, 0});
    auto move = Action(A::CameraMove, 0);
    move.cameraMoveType = CameraMoveType::Circle;
    move.cameraFromPos = {0, 1, -3};
    move.cameraToPos = {3, 1, 0};
    move.duration = 1;
    Play(2, {move});
    Rt().RunFrames(2);
    // One frame in, the camera is near its start, not off by the focus's height.
    EXPECT_NEAR(posTarget->WorldPosition().y, 3, 1e-3);
    // A quarter turn in 30 frames is 3° a frame, which at radius 3 is an arc of about 0.16. The
    // long way round would be 9° and break the bound.
    EXPECT_LT((posTarget->WorldPosition() - Vec3{1, 3, -3}).Length(), 0.2f);
}

TEST_F(CameraWorkTest, ShakeChangesTheOffsetEveryIntervalAndRestoresThePosition) {
    // A rest position other than zero tells restoring it apart from merely clearing the offset.
    camera->SetLocalPosition({0.5f, 0, 0});
    auto shake = Action(A::CameraShake, 0);
    shake.duration = 0.5f;
    shake.cameraShakeStrength = 0.1f;
    shake.cameraShakeCountInterval = 2;
    Play(1, {shake});
    Rt().RunFrame();  // the shake starts; its first value comes on the next frame
    std::vector<Vec3> seen;
    // Fourteen frames are seven pairs at an interval of 2, all inside the 15 frames of the shake.
    for (int i = 0; i < 14; ++i) {
        Rt().RunFrame();
        seen.push_back(camera->LocalPosition());
    }
    for (size_t i = 0; i < seen.size(); ++i) {
        const Vec3 offset = seen[i] - Vec3{0.5f, 0, 0};
        // The strength bounds each axis by itself, so the whole offset may be longer than 0.1.
        EXPECT_LE(std::fabs(offset.x), 0.1f + 1e-6f);
        EXPECT_LE(std::fabs(offset.y), 0.1f + 1e-6f);
        EXPECT_LE(std::fabs(offset.z), 0.1f + 1e-6f);
        // An odd index is the second frame of a pair and must repeat the first exactly.
        if (i % 2 == 1) {
            EXPECT_EQ(seen[i], seen[i - 1]) << "frame " << i;
        }
    }
    EXPECT_NE(seen[0], seen[2]);
    // Steps past the end of the shake, on frame 17, while the run itself lasts until frame 30.
    Rt().RunFrames(2);
    EXPECT_EQ(camera->LocalPosition(), (Vec3{0.5f, 0, 0}));
}

TEST_F(CameraWorkTest, TheFilterShowsForAVisibleColourAndHidesWhenFadedOut) {
    auto in = Action(A::CameraFilterColor, 0);
    in.filterToColor = {1, 0, 0, 0.5f};
    in.duration = 1;
    auto out = Action(A::CameraFilterColor, 1.5f);
    out.filterToColor = {1, 0, 0, 0};
    out.duration = 0.5f;
    Play(3, {in, out});
    EXPECT_FALSE(executor->IsFilterVisible());
    Rt().RunFrame();
    // Shown as soon as the action fires, though the fade has made no progress yet: the colour it
    // is heading for counts, not the current alpha.
    EXPECT_TRUE(executor->IsFilterVisible());
    Rt().RunFrames(15);
    EXPECT_NEAR(world->screenFilter.a, 0.25f, 1e-3);
    EXPECT_NEAR(world->screenFilter.r, 0.5f, 1e-3);  // from the run's clear (0, 0, 0, 0)
    Rt().RunFrames(15);
    EXPECT_EQ(world->screenFilter, (Color{1, 0, 0, 0.5f}));
    // Frame 59. The fade-out fired on frame 45 and takes 15 frames, so one fifteenth of the alpha
    // is left; it reaches zero on frame 60.
    Rt().RunFrames(28);
    EXPECT_TRUE(executor->IsFilterVisible());  // fading out, still shown
    Rt().RunFrames(1);
    EXPECT_FALSE(executor->IsFilterVisible());
    EXPECT_EQ(world->screenFilter.a, 0);
}

TEST_F(CameraWorkTest, CuesAndCharacterActionsReachTheirHooksAndUnsetHooksAreSkipped) {
    auto voice = Action(A::Voice, 0);
    voice.voiceType = CameraWork::VoiceType::SpecialSkillVoice;
    auto alpha = Action(A::CharaTransparent, 0);
    alpha.actionValue = 0.3f;
    alpha.duration = 0.5f;
    alpha.isRealTime = true;
    auto sound = Action(A::Sound, 0);
    sound.soundData = std::make_shared<CameraWork::SoundData>(CameraWork::SoundData{"chime", false, 1, 1});
    auto play = Action(A::Animation, 0);
    play.animationName = "Cast";
    auto trigger = Action(A::Animation, 0);
    trigger.animationName = "Jump";
    trigger.animationCallType = CameraWork::AnimationCallType::TriggerName;
    auto speed = Action(A::AnimationSpeed, 0);
    speed.animationSpeed = 0.25f;
    // Cleared before the run; the cut-in action at the end of the list must then pass without a
    // call and without an event.
    executor->ShowSkillCutInUI = nullptr;
    Play(1, {voice, alpha, sound, play, trigger, speed, Action(A::SkillCutInUI, 0)});
    Rt().RunFrame();
    std::vector<std::string> order;
    for (const Event& e : events) order.push_back(e.what);
    // Character animations go to the model and not to the event list, so the two orders are
    // checked apart. The alpha entry carries value, duration and clock.
    EXPECT_EQ(order, (std::vector<std::string>{"voice2", "alpha:0.300000/0.500000/real", "sound:chime"}));
    EXPECT_EQ(model->calls, (std::vector<std::string>{"play:Cast", "trigger:Jump"}));
    EXPECT_FLOAT_EQ(model->speed, 0.25f);
}

TEST_F(CameraWorkTest, SpawnedObjectsGoUnderTheFocusAtTheirPlacement) {
    auto spark = std::make_shared<CameraWork::VisualTemplate>();
    spark->name = "Spark";
    spark->shape = CameraWork::VisualShape::Sphere;
    spark->position = {9, 9, 9};  // replaced by the action's placement
    spark->lifetime = 0.5f;
    auto spawn = Action(A::Instantiate, 0);
    spawn.spawnTemplate = spark;
    spawn.instantiatePos = {0, 1, 0.5f};
    spawn.instantiateAngle = {0, 45, 0};
    Play(1, {spawn});
    Rt().RunFrame();
    Spatial::Node3D* node = focus->Find("Spark");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->LocalPosition(), (Vec3{0, 1, 0.5f}));
    EXPECT_EQ(node->LocalEuler(), (Vec3{0, 45, 0}));
    // The lifetime of 0.5 s is 15 frames from the spawn on frame 1, so the object is gone by frame
    // 17.
    Rt().RunFrames(16);
    EXPECT_EQ(focus->Find("Spark"), nullptr);  // removed itself after its lifetime
}

TEST_F(CameraWorkTest, TheCameraFollowsTheRigObjectOnceItExistsEvenWhenSwitchedEarlier) {
    auto rigTemplate = std::make_shared<CameraWork::VisualTemplate>();
    rigTemplate->name = "SpinRig";
    rigTemplate->spin = {0, 90, 0};  // a quarter turn per second
    CameraWork::VisualTemplate eye;
    eye.name = "Eye";
    eye.position = {0, 1, -2};
    CameraWork::VisualTemplate anchor;
    anchor.name = "Anchor";
    anchor.position = {0, 0, 3};
    // The children are copied here, so eye and anchor must be complete by now.
    rigTemplate->children = {eye, anchor};
    auto flash = std::make_shared<CameraWork::VisualTemplate>();
    flash->name = "Flash";
    flash->position = {0, 0.5f, 0};

    auto follow = Action(A::SwitchAnimationCamera, 0);
    follow.cameraPosName = "Eye";
    follow.cameraAimName = "SpinRig";  // the rig object itself counts
    auto onAnchor = Action(A::InstantiateOnAnimation, 0);
    onAnchor.nullName = "Anchor";
    onAnchor.spawnTemplate = flash;
    // The rig object appears on frame 15, while the two actions that need its nodes fire on frame
    // 1 and have to wait for it.
    auto rigAction = Action(A::AnimationObject, 0.5f);
    rigAction.spawnTemplate = rigTemplate;
    focus->SetLocalPosition({1, 0, 0});
    Play(3, {follow, onAnchor, rigAction});
    Rt().RunFrames(14);
    EXPECT_EQ(executor->AnimationCameraPos(), nullptr);
    Rt().RunFrames(2);
    ASSERT_NE(executor->AnimationObject(), nullptr);
    ASSERT_NE(executor->AnimationCameraPos(), nullptr);
    Spatial::Node3D* flashNode = focus->Find("Flash");
    ASSERT_NE(flashNode, nullptr);
    EXPECT_EQ(flashNode->Parent()->Name(), "Anchor");
    EXPECT_EQ(flashNode->LocalPosition(), (Vec3{0, 0.5f, 0}));  // the template's own placement
    Rt().RunFrames(30);
    // Whatever the rig has turned to, the targets are on its nodes.
    ExpectNear(posTarget->WorldPosition(), executor->AnimationCameraPos()->WorldPosition());
    // The rig spins on the spot at the focus, so an aim on the rig object stays there while the
    // eye circles 2 units out.
    ExpectNear(aimTarget->WorldPosition(), {1, 0, 0});
    // The absolute value leaves open to which side the eye has swung.
    EXPECT_GT(std::fabs(posTarget->WorldPosition().x - 1), 0.5f);  // it has swung round
    // The end of the run forgets the rig object: the targets stay where they are.
    Rt().RunFrames(60);
    EXPECT_EQ(executor->AnimationObject(), nullptr);
}

TEST_F(CameraWorkTest, ARunCutShortLeavesNoSlowMotionBehind) {
    auto slow = Action(A::TimeScale, 0);
    slow.timeScale = 0.3f;
    Play(5, {slow});
    Rt().RunFrames(3);
    ASSERT_FLOAT_EQ(Rt().Frames().TimeScale(), 0.3f);
    // Destroying the executor has to restore the time scale itself; the next check comes before
    // another frame runs.
    executor.reset();  // the battle screen goes away mid-sequence
    EXPECT_FLOAT_EQ(Rt().Frames().TimeScale(), 1.0f);
    // Well past the 150 frames the run would have taken: a run cut short never reports completion.
    Rt().RunFrames(200);
    EXPECT_EQ(completedAt, -1);
}

TEST_F(CameraWorkTest, ARunEndsCleanlyWhenItsFocusIsRemovedMidway) {
    auto move = Action(A::CameraMove, 0.5f);
    move.cameraToPos = {0, 1, 4};
    auto spawn = Action(A::Instantiate, 0.5f);
    spawn.spawnTemplate = std::make_shared<CameraWork::VisualTemplate>();
    auto fov = Action(A::CameraFov, 0);
    fov.fieldOfView = 20;
    // Marks the target so that a move carried out without its focus would show.
    posTarget->SetLocalPosition({7, 7, 7});
    Play(1, {fov, move, spawn, Action(A::DamageUI, 0.6f)});
    Rt().RunFrames(5);
    // Frame 5: the field of view has already changed, while the move and the spawn, due on frame
    // 15, will find no focus.
    focus->Destroy();
    Rt().RunFrames(30);
    EXPECT_EQ(posTarget->LocalPosition(), (Vec3{7, 7, 7}));
    EXPECT_EQ(FrameOf("damage"), 18);  // cues do not need the focus
    EXPECT_EQ(completedAt, 30);
    // The action had set 20; by the end of the run the starting value is back, focus or not.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
}

}  // namespace
}  // namespace Velmora::Testing

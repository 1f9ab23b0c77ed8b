// The battle camera rig: the idle orbit on game time, the skill mode in which a sequence drives the
// targets, and the camera placed on the targets every frame.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/scene3d/World3D.h"
#include "presentation/camerawork/BattleCameraController.h"
#include "support/HeadlessTest.h"

namespace Velmora::Testing {
namespace {

// Checks the rig against a closed formula of its orbit: the fixture builds a rig in a world of its
// own, the tests step the runtime's frames, and the targets, the camera and the kept render camera
// are compared component by component within a tolerance. In normal mode the rig moves its targets
// itself; after the change to skill mode they belong to the test or to a sequence run by the rig's
// executor, and the camera still follows them.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraWorkBattleCameraTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        world = std::make_unique<Spatial::World3D>();
        rig = std::make_unique<BattleCameraController>(world->Root(), Vec3{0, 0, 0}, Vec3{0, 0, 5}, world.get());
    }
    void TearDown() override {
        // The rig was built on the world's root and pointer, so it goes before the world, and both
        // go before the base class takes down its part.
        rig.reset();
        world.reset();
        HeadlessTest::TearDown();
    }
    // Where the orbit puts the targets at an angle, with the players at the origin facing +z.
    static Vec3 OrbitPosition(float degrees) {
        const float a = degrees * std::numbers::pi_v<float> / 180;
        // An upright ellipse behind the players, 3 wide and 1 high to each side of its centre at
        // height 1.3: 0° gives (3, 1.3, -2.5) and 90° gives (0, 2.3, -2.5).
        return {3 * std::cos(a), 1.3f + std::sin(a), -2.5f};
    }
    static Vec3 OrbitAim(float degrees) {
        const float a = degrees * std::numbers::pi_v<float> / 180;
        // The aim slides along z between 1 at 0° and 2 at 90°. The absolute value makes both
        // halves of the orbit alike, so 180° gives 1 again.
        return {0, 1, 5 * (0.4f - std::fabs(std::cos(a)) * 0.2f)};
    }

    std::unique_ptr<Spatial::World3D> world;
    std::unique_ptr<BattleCameraController> rig;
};

TEST_F(CameraWorkBattleCameraTest, TheIdleOrbitAdvancesOnGameTimeAndTheCameraSitsOnItsTargets) {
    EXPECT_TRUE(rig->IsCameraNormalMode());
    EXPECT_EQ(world->Camera(), &rig->MainCamera());
    ExpectNear(rig->CameraPositionTr().WorldPosition(), OrbitPosition(0));
    ExpectNear(rig->CameraAimTr().WorldPosition(), OrbitAim(0));
    EXPECT_FLOAT_EQ(rig->CurrentZAngle(), 3);

    // Thirty frames are one second, so the orbit runs at 2° per second; the next thirty at half
    // time scale add only 1°, which makes 3°.
    Rt().RunFrames(30);
    EXPECT_NEAR(rig->OrbitAngle(), 2, 1e-3);
    Rt().Frames().SetTimeScale(0.5f);
    Rt().RunFrames(30);
    EXPECT_NEAR(rig->OrbitAngle(), 3, 1e-3);
    ExpectNear(rig->CameraPositionTr().WorldPosition(), OrbitPosition(3));
    ExpectNear(rig->CameraAimTr().WorldPosition(), OrbitAim(3));

    // The camera stands on the position target, looks at the aim target and rolls with the rig.
    const Render::Camera seen = rig->MainCamera().ToRender();
    ExpectNear(seen.position, OrbitPosition(3));
    const Vec3 towards = (OrbitAim(3) - OrbitPosition(3)).Normalized();
    // Directions are compared, not target points, since a render target may lie at any distance
    // along the line of sight.
    ExpectNear((seen.target - seen.position).Normalized(), towards, 1e-3f);
    EXPECT_NEAR(seen.rollDegrees, 3 * std::cos(3 * std::numbers::pi_v<float> / 180), 1e-2);
    // The picture the rig keeps for the frame is the camera's own.
    const Render::Camera kept = rig->RenderCamera();
    ExpectNear(kept.position, seen.position);
    ExpectNear(kept.target, seen.target);
    EXPECT_NEAR(kept.rollDegrees, seen.rollDegrees, 1e-3);
    EXPECT_FLOAT_EQ(kept.fieldOfViewDegrees, seen.fieldOfViewDegrees);
}

TEST_F(CameraWorkBattleCameraTest, InSkillModeTheOrbitStopsAndTheSequenceHasTheTargets) {
    Rt().RunFrames(15);
    const float angle = rig->OrbitAngle();
    const float roll = rig->CurrentZAngle();
    // Set away from 60 first, so that the reset made by the mode change can be seen.
    rig->MainCamera().fieldOfView = 35;
    rig->ChangeStatusToSkill();
    EXPECT_FALSE(rig->IsCameraNormalMode());
    EXPECT_FLOAT_EQ(rig->MainCamera().fieldOfView, 60);
    // Were the orbit still writing the targets, this position would be lost within the next
    // frames.
    rig->CameraPositionTr().SetWorldPosition({1, 2, 3});
    Rt().RunFrames(30);
    EXPECT_FLOAT_EQ(rig->OrbitAngle(), angle);
    EXPECT_FLOAT_EQ(rig->CurrentZAngle(), roll);
    ExpectNear(rig->CameraPositionTr().WorldPosition(), {1, 2, 3});
    ExpectNear(rig->MainCamera().WorldPosition(), {1, 2, 3});
    // Roll and offset put on the camera itself, on top of its target, must reach the kept picture
    // too.
    rig->MainCamera().SetLocalEuler({0, 0, 25});
    rig->MainCamera().SetLocalPosition({0.1f, 0, 0});
    Rt().RunFrame();
    EXPECT_NEAR(rig->RenderCamera().rollDegrees, rig->MainCamera().ToRender().rollDegrees, 1e-3);
    ExpectNear(rig->RenderCamera().position, rig->MainCamera().ToRender().position);

    rig->ChangeStatusToNormal();
    Rt().RunFrame();
    EXPECT_GT(rig->OrbitAngle(), angle);
    // Uses the rig's own angle, so the check holds wherever the orbit resumed.
    ExpectNear(rig->CameraPositionTr().WorldPosition(), OrbitPosition(rig->OrbitAngle()));
}

TEST_F(CameraWorkBattleCameraTest, TheRigDrivesTheFollowOfASequencesCameraRigObject) {
    auto eyeRig = std::make_shared<CameraWork::VisualTemplate>();
    eyeRig->name = "Frame";
    CameraWork::VisualTemplate eye;
    eye.name = "Eye";
    eye.position = {0, 2, -4};
    eye.velocity = {0, 0, 3};
    eye.realTime = true;
    // The list copies the eye, so its fields have to be set before this line.
    eyeRig->children = {eye};
    auto object = std::make_shared<CameraWork::CameraWorkObject>();
    object->cameraWorkLength = 2;
    CameraWork::CameraWork spawn;
    spawn.actionType = CameraWork::CameraWorkActionType::AnimationObject;
    spawn.spawnTemplate = eyeRig;
    CameraWork::CameraWork follow;
    follow.actionType = CameraWork::CameraWorkActionType::SwitchAnimationCamera;
    follow.cameraPosName = "Eye";
    object->cameraWorkList = {spawn, follow};

    Spatial::Node3D& chara = world->Root().Add("Chara");
    rig->ChangeStatusToSkill();
    rig->Executor().Execute(chara, object, [] {});
    Rt().RunFrames(31);
    // Driven by the rig, the camera is on the eye in the frame it moves, not a frame behind.
    Spatial::Node3D* eyeNode = chara.Find("Eye");
    ASSERT_NE(eyeNode, nullptr);
    ExpectNear(rig->MainCamera().WorldPosition(), eyeNode->WorldPosition());
    // At 3 units per second the eye has come from -4 to about -1; the loose bound just proves that
    // it moved, or the comparison above would pass on a still eye.
    EXPECT_GT(eyeNode->WorldPosition().z, -3.5f);
}

TEST_F(CameraWorkBattleCameraTest, SwitchingTheViewOffStopsTheSceneBeingDrawn) {
    rig->Set3DCameraEnabled(false);
    EXPECT_FALSE(rig->Is3DCameraEnabled());
    Render::Scene3D scene;
    world->BuildScene(scene);
    EXPECT_FALSE(scene.enabled);
    rig->Set3DCameraEnabled(true);
    // The same scene is filled again, so the build has to write the flag both ways and not merely
    // clear it.
    world->BuildScene(scene);
    EXPECT_TRUE(scene.enabled);
}

}  // namespace
}  // namespace Velmora::Testing

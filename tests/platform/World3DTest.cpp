// The 3D scene: transforms through the hierarchy, looking at points, the camera's roll as the renderer
// sees it, and picking the nearest collider with a ray from the camera.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/scene3d/MeshNode3D.h"
#include "platform/scene3d/World3D.h"
#include "platform/ui/Stage.h"
#include "support/HeadlessTest.h"

namespace Velmora::Spatial {
namespace {

// Checks the scene graph's geometry against values worked out by hand or by a second route. Nodes
// are added under a world's root and placed, and their world positions, directions, picks or
// render output are compared within a tolerance. The fixture's Project repeats the renderer's
// camera mathematics, so that the path from screen to ray can be tested against the path from
// point to screen. The last test follows a whole world into the stage's frame.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class World3DTest : public Testing::HeadlessTest {
protected:
    // Where the renderer puts a world point on a view of this size (the design's screen by default).
    static Vec2 Project(const Render::Camera& c, Vec3 p, Vec2 size = {750, 1334}) {
        const Mat4 view = Mat4::RotationEuler({0, 0, c.rollDegrees}) * Mat4::LookAt(c.position, c.target, {0, 1, 0});
        const Mat4 vp = Mat4::Perspective(c.fieldOfViewDegrees, size.x / size.y, c.nearZ, c.farZ) * view;
        const Vec3 ndc = vp.TransformPoint(p);
        return {(ndc.x + 1) / 2 * size.x, (1 - ndc.y) / 2 * size.y};
    }
    static Vec2 Project(const CameraNode3D& camera, Vec3 p) { return Project(camera.ToRender(), p); }
};

TEST_F(World3DTest, ChildrenFollowTheirParentsTransform) {
    World3D world;
    auto& parent = world.Root().Add<Node3D>("Parent");
    parent.SetLocalPosition({1, 0, 0});
    parent.SetLocalEuler({0, 90, 0});  // yaw: +z turns to +x
    parent.SetLocalScale({2, 2, 2});
    auto& child = parent.Add<Node3D>("Child");
    child.SetLocalPosition({0, 0, 1});
    // Scale comes first, then rotation, then position: 0, 0, 1 becomes 0, 0, 2, turns to 2, 0, 0
    // and moves to 3, 0, 0.
    ExpectNear(child.WorldPosition(), {3, 0, 0});
    // Forward stays one unit long although the parent scales by 2.
    ExpectNear(child.Forward(), {1, 0, 0});
    // The setter has to undo the parent's transform: the offset 0, 4, 0 halves to a local 0, 2, 0.
    child.SetWorldPosition({1, 4, 0});
    ExpectNear(child.WorldPosition(), {1, 4, 0});
    EXPECT_EQ(world.Root().Find("Child"), &child);
}

TEST_F(World3DTest, LookAtTurnsForwardToTheTargetEvenUnderARotatedParent) {
    World3D world;
    auto& rig = world.Root().Add<Node3D>("Rig");
    // Turned about all three axes, so a LookAt that ignored the parent's rotation would miss the
    // target.
    rig.SetLocalEuler({10, 30, 5});
    auto& eye = rig.Add<Node3D>("Eye");
    eye.SetLocalPosition({0, 2, -5});
    const Vec3 target{3, 1, 4};
    eye.LookAt(target, 15);
    ExpectNear(eye.Forward(), (target - eye.WorldPosition()).Normalized());
}

TEST_F(World3DTest, CameraRollIsItsOwnAndItsRigsTogether) {
    World3D world;
    auto& rig = world.Root().Add<Node3D>("Rig");
    rig.SetLocalPosition({0, 2, -8});
    rig.LookAt({0, 1, 0}, 10);
    auto& camera = rig.Add<CameraNode3D>("Camera");
    camera.SetLocalEuler({0, 0, 25});
    // The rig's roll of 10 and the camera's own 25 add up, as both turn about the same viewing
    // axis.
    EXPECT_NEAR(camera.RollDegrees(), 35, 1e-3);
    const Render::Camera c = camera.ToRender();
    ExpectNear((c.target - c.position).Normalized(), (Vec3{0, 1, 0} - Vec3{0, 2, -8}).Normalized());
}

TEST_F(World3DTest, ARayThroughAProjectedPointHitsIt) {
    World3D world;
    auto& camera = world.Root().Add<CameraNode3D>("Camera");
    camera.fieldOfView = 40;
    camera.SetLocalPosition({1, 3, -9});
    camera.LookAt({0, 1, 0}, -20);
    world.SetCamera(&camera);
    const Vec3 p{1.5f, 0.5f, 2};
    const Vec2 screen = Project(camera, p);
    const Ray ray = camera.ScreenPointToRay(screen, {750, 1334});
    // The distance along the ray to the spot closest to the point. That spot is the point itself
    // only if the ray passes through it.
    const float along = (p - ray.origin).Dot(ray.direction);
    ExpectNear(ray.At(along), p, 1e-3f);
}

TEST_F(World3DTest, ATallerScreenSeesAsFarToTheSidesAndMoreAboveAndBelow) {
    World3D world;
    auto& camera = world.Root().Add<CameraNode3D>("Camera");
    camera.fieldOfView = 40;
    camera.SetLocalPosition({0, 0, -10});
    world.SetCamera(&camera);
    // What the camera sees at the edges of the design's screen, 10 ahead.
    const float halfHeight = 10 * std::tan(20 * std::numbers::pi_v<float> / 180);
    const Vec3 rightEdge{-halfHeight * 750 / 1334, 0, 0};  // the camera looks along +z: its right is -x
    const Vec3 topEdge{0, halfHeight, 0};

    UI::Stage::Instance();
    Rt().Platform().SetScreenSize({1080, 2340});
    Rt().RunFrame();
    const Vec2 tall = UI::Node::RootSize();
    ASSERT_NEAR(tall.y, 1625, 0.5);
    Render::Scene3D scene;
    world.BuildScene(scene);
    EXPECT_GT(scene.camera.fieldOfViewDegrees, 40);
    const Vec2 right = Project(scene.camera, rightEdge, tall);
    EXPECT_NEAR(right.x, 750, 0.5) << "the same width of the world";
    EXPECT_NEAR(right.y, tall.y / 2, 0.5);
    // The design's top edge lies in the taller view, as many units above the middle as before.
    EXPECT_NEAR(Project(scene.camera, topEdge, tall).y, tall.y / 2 - 667, 0.5);
    // Taps pick through the same view.
    auto& ball = world.Root().Add<ColliderNode3D>("Ball", ColliderNode3D::Shape::Sphere, Vec3{0.2f, 0, 0});
    ball.SetLocalPosition(rightEdge + Vec3{0.3f, 0, 0});
    const auto hit = world.Pick(Project(scene.camera, ball.WorldPosition(), tall));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, &ball);

    // A wider screen keeps the design's view between its bars.
    Rt().Platform().SetScreenSize({1536, 2048});
    Rt().RunFrame();
    world.BuildScene(scene);
    EXPECT_FLOAT_EQ(scene.camera.fieldOfViewDegrees, 40);
}

TEST_F(World3DTest, PickReturnsTheNearestVisibleCollider) {
    World3D world;
    auto& camera = world.Root().Add<CameraNode3D>("Camera");
    camera.SetLocalPosition({0, 0, -10});
    world.SetCamera(&camera);
    // A sphere takes its radius from x, while a box takes full edge lengths: this one reaches 1
    // from its centre on each side.
    auto& far = world.Root().Add<ColliderNode3D>("Far", ColliderNode3D::Shape::Sphere, Vec3{1, 0, 0});
    far.SetLocalPosition({0, 0, 5});
    auto& nearBox = world.Root().Add<ColliderNode3D>("Near", ColliderNode3D::Shape::Box, Vec3{2, 2, 2});
    nearBox.SetLocalEuler({0, 45, 0});
    const Vec2 centre{375, 667};
    auto hit = world.Pick(centre);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, &nearBox);
    // Rays start on the near plane, 0.1 in front of the camera; the turned box shows its edge.
    EXPECT_NEAR(hit->distance, 10 - std::sqrt(2.0f) - 0.1f, 1e-3);
    nearBox.SetVisible(false);
    hit = world.Pick(centre);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, &far);
    // The sphere's front is at z 4, which is 14 from the camera at z -10, less the near plane.
    EXPECT_NEAR(hit->distance, 14 - 0.1f, 1e-3);
    // Both colliders lie around the middle of the view, so a ray near the corner meets neither.
    EXPECT_FALSE(world.Pick({10, 10}).has_value());
    world.enabled = false;  // a covered battle view picks nothing
    EXPECT_FALSE(world.Pick(centre).has_value());
}

TEST_F(World3DTest, AnAttachedWorldIsTheFramesScene) {
    World3D world;
    auto& camera = world.Root().Add<CameraNode3D>("Camera");
    camera.fieldOfView = 55;
    world.SetCamera(&camera);
    auto& light = world.Root().Add<LightNode3D>("Sun");
    light.SetLocalEuler({90, 0, 0});  // straight down
    world.SetLight(&light);
    auto& body = world.Root().Add<MeshNode3D>("Body", 7u);
    body.Add<MeshNode3D>("Hat", 8u).SetLocalPosition({0, 1, 0});
    world.Root().Add<MeshNode3D>("Gone", 9u).SetVisible(false);
    world.sky = Render::Sky::Night;
    world.Attach();
    // The test reads the built frame, so building has to be switched on before the frame runs.
    UI::Stage::Instance().SetFrameBuildingEnabled(true);
    Rt().RunFrame();
    const auto& scene = UI::Stage::Instance().LastFrame().scene;
    EXPECT_TRUE(scene.enabled);
    EXPECT_EQ(scene.sky, Render::Sky::Night);
    EXPECT_FLOAT_EQ(scene.camera.fieldOfViewDegrees, 55);
    ExpectNear(scene.light.direction, {0, -1, 0});
    // The hidden mesh is left out, and a child follows its parent in the list, which puts the hat
    // at index 1.
    ASSERT_EQ(scene.meshes.size(), 2u);
    EXPECT_EQ(scene.meshes[1].mesh, 8u);
    ExpectNear(scene.meshes[1].transform.TransformPoint({0, 0, 0}), {0, 1, 0});
    world.Detach();
    Rt().RunFrame();
    // Fetched again from the stage, because the scene read above belongs to the frame before the
    // detach.
    EXPECT_FALSE(UI::Stage::Instance().LastFrame().scene.enabled);
}

}  // namespace
}  // namespace Velmora::Spatial

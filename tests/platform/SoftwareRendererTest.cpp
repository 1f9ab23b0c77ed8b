// The headless renderer's pictures: the 2D items in order inside their clips, scaled into the picture,
// and the 3D scene with its sky and depth.
#include <gtest/gtest.h>

#include <array>

#include "platform/headless/SoftwareRenderer.h"

namespace Velmora::Render {
namespace {

std::array<int, 3> Pixel(const TextureData& t, int x, int y) {
    const uint8_t* p = &t.rgba[(static_cast<size_t>(y) * t.width + x) * 4];
    return {p[0], p[1], p[2]};
}

DrawItem QuadOf(Rect rect, Color color, TextureId texture = 0) {
    DrawItem item;
    item.quad.rect = rect;
    item.quad.top = item.quad.bottom = color;
    item.quad.texture = texture;
    return item;
}

DrawItem Clip(bool push, Rect rect = {}) {
    DrawItem item;
    item.kind = push ? DrawItem::Kind::PushClip : DrawItem::Kind::PopClip;
    item.quad.rect = rect;
    return item;
}

// A square facing the camera (which looks along +z from z = -8), `size` wide, at depth z.
MeshData Square(float size, float z) {
    MeshData mesh;
    const float h = size / 2;
    for (auto [x, y] : {std::pair{-h, -h}, std::pair{h, -h}, std::pair{h, h}, std::pair{-h, h}}) {
        mesh.vertices.push_back({{x, y + 1, z}, {0, 0, -1}, {1, 1, 1, 1}, {0, 0}});
    }
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

TEST(SoftwareRendererTest, UiItemsAreDrawnInOrderInsideTheirClipsAndScaledToThePicture) {
    SoftwareRenderer renderer;
    TextureData stripes{2, 1, {0, 255, 0, 255, 255, 255, 255, 255}};
    const TextureId texture = renderer.RegisterTexture(stripes);
    Frame frame;
    frame.clearColor = {0, 0, 0, 1};
    frame.ui = {QuadOf({100, 100, 200, 200}, {1, 0, 0, 1}),         Clip(true, {100, 100, 100, 200}),
                QuadOf({100, 100, 200, 200}, {0, 0, 1, 1}),         Clip(false),
                QuadOf({400, 100, 100, 50}, {1, 1, 1, 1}, texture), QuadOf({600, 100, 50, 50}, {1, 1, 1, 1}, 999)};
    // Half the design size: every design unit is half a pixel.
    const TextureData picture = renderer.DrawPicture(frame, 375, 667);
    ASSERT_EQ(picture.width, 375);
    ASSERT_EQ(picture.height, 667);
    struct Case {
        int x, y;
        std::array<int, 3> rgb;
        const char* what;
    };
    for (const Case& c :
         {Case{75, 100, {0, 0, 255}, "the clipped quad over the first"},
          Case{125, 100, {255, 0, 0}, "the first quad outside the clip"}, Case{25, 25, {0, 0, 0}, "the clear colour"},
          Case{210, 62, {0, 255, 0}, "the texture's left texel"},
          Case{240, 62, {255, 255, 255}, "the texture's right texel"},
          Case{312, 62, {0, 0, 0}, "an unknown texture draws nothing"}}) {
        EXPECT_EQ(Pixel(picture, c.x, c.y), c.rgb) << c.what;
    }
}

TEST(SoftwareRendererTest, TheNearerOfTwoMeshesHidesTheFartherUnderTheSky) {
    SoftwareRenderer renderer;
    Frame frame;
    frame.scene.enabled = true;
    frame.scene.sky = Sky::Noon;
    frame.scene.camera.position = {0, 1, -8};
    frame.scene.camera.target = {0, 1, 0};
    auto add = [&](MeshData mesh, Color color) {
        MeshInstance instance;
        instance.mesh = renderer.RegisterMesh(std::move(mesh));
        instance.material.color = color;
        instance.material.unlit = true;
        frame.scene.meshes.push_back(instance);
    };
    // The nearer square first, so only the depth test keeps the farther one behind it.
    add(Square(1, 0), {0, 0, 1, 1});
    add(Square(4, 3), {1, 0, 0, 1});
    const TextureId target = renderer.CreateRenderTarget(200, 200);
    ASSERT_TRUE(renderer.DrawToTarget(target, frame));
    auto picture = renderer.ReadTarget(target);
    ASSERT_TRUE(picture);
    EXPECT_EQ(Pixel(*picture, 100, 100), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(Pixel(*picture, 100, 70), (std::array<int, 3>{255, 0, 0})) << "the farther square around the nearer";
    const auto sky = Pixel(*picture, 100, 2);
    EXPECT_GT(sky[2], sky[0]) << "a blue noon sky behind them";

    EXPECT_FALSE(renderer.DrawToTarget(renderer.RegisterTexture(TextureData{1, 1, {0, 0, 0, 0}}), frame));
    EXPECT_FALSE(renderer.ReadTarget(12345));
}

// A scene thumbnail is drawn when a picture first shows it, and shows what it showed when registered;
// one no picture shows is never drawn.
TEST(SoftwareRendererTest, ASceneThumbnailIsDrawnWhenAPictureFirstShowsIt) {
    SoftwareRenderer renderer;
    Scene3D scene;
    scene.sky = Sky::Noon;
    scene.camera.position = {0, 1, -8};
    scene.camera.target = {0, 1, 0};
    MeshInstance square;
    square.mesh = renderer.RegisterMesh(Square(1, 0));
    square.material.color = {0, 0, 1, 1};
    square.material.unlit = true;
    scene.meshes.push_back(square);
    const TextureId thumbnail = renderer.RegisterSceneTexture(scene, 64, 64);
    const TextureId later = renderer.RegisterTexture(TextureData{1, 1, {255, 0, 0, 255}});
    renderer.RegisterSceneTexture(scene, 64, 64);  // one the picture does not show
    EXPECT_NE(thumbnail, later);
    EXPECT_EQ(renderer.PendingSceneCount(), 2u);

    Frame frame;
    frame.ui = {QuadOf({0, 0, 375, 667}, {1, 1, 1, 1}, thumbnail), QuadOf({375, 667, 375, 667}, {1, 1, 1, 1}, later)};
    // Half the design size, as the header's screenshot draws it.
    const TextureId target = renderer.CreateRenderTarget(375, 667);
    ASSERT_TRUE(renderer.DrawToTarget(target, frame));
    EXPECT_EQ(renderer.PendingSceneCount(), 2u) << "nothing is painted before the picture is looked at";
    auto picture = renderer.ReadTarget(target);
    ASSERT_TRUE(picture);
    EXPECT_EQ(renderer.PendingSceneCount(), 1u) << "only the thumbnail shown is drawn";
    EXPECT_EQ(Pixel(*picture, 93, 166), (std::array<int, 3>{0, 0, 255})) << "the square at the thumbnail's middle";
    EXPECT_GT(Pixel(*picture, 93, 3)[2], Pixel(*picture, 93, 3)[0]) << "the noon sky above it";
    EXPECT_EQ(Pixel(*picture, 280, 500), (std::array<int, 3>{255, 0, 0})) << "the texture registered after it";
}

TEST(SoftwareRendererTest, ARenderTargetIsPaintedWhenItsPixelsAreAskedFor) {
    SoftwareRenderer renderer;
    auto flat = [](Color color) {
        Frame frame;
        frame.ui = {QuadOf({0, 0, 750, 1334}, color, 0)};
        return frame;
    };
    const TextureId target = renderer.CreateRenderTarget(10, 10);
    ASSERT_TRUE(renderer.DrawToTarget(target, flat({1, 0, 0, 1})));
    EXPECT_EQ(renderer.PendingTargetCount(), 1u);
    auto red = renderer.ReadTargetLater(target);
    ASSERT_TRUE(red);
    // Drawn anew before either picture is read: each call still hands over the picture of its time.
    ASSERT_TRUE(renderer.DrawToTarget(target, flat({0, 1, 0, 1})));
    auto green = renderer.ReadTargetLater(target);
    ASSERT_TRUE(green);
    EXPECT_EQ(Pixel((*red)(), 5, 5), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Pixel((*green)(), 5, 5), (std::array<int, 3>{0, 255, 0}));
    auto now = renderer.ReadTarget(target);
    ASSERT_TRUE(now);
    EXPECT_EQ(Pixel(*now, 5, 5), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(renderer.PendingTargetCount(), 0u);

    // A frame that shows another render target is painted at once: that target may change before it.
    const TextureId frameOfTarget = renderer.CreateRenderTarget(10, 10);
    Frame showing;
    showing.ui = {QuadOf({0, 0, 750, 1334}, {1, 1, 1, 1}, target)};
    ASSERT_TRUE(renderer.DrawToTarget(frameOfTarget, showing));
    ASSERT_TRUE(renderer.DrawToTarget(target, flat({0, 0, 1, 1})));
    auto shown = renderer.ReadTarget(frameOfTarget);
    ASSERT_TRUE(shown);
    EXPECT_EQ(Pixel(*shown, 5, 5), (std::array<int, 3>{0, 255, 0}));
    EXPECT_FALSE(renderer.ReadTargetLater(12345)) << "no render target";
}

}  // namespace
}  // namespace Velmora::Render

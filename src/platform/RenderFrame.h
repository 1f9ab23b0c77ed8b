#pragma once
// What one frame shows, as plain data: the engine builds it from the node tree, a renderer draws it.
// The desktop renderer (platform/sdl) draws it with OpenGL; headless, frames are not drawn, and pictures
// asked for (render targets) are drawn in software (platform/headless/SoftwareRenderer).
//
// 2D coordinates are design units: 750 wide, 1334 tall or taller on a taller screen (UI::Node::RootSize),
// origin at the top left, y down. The renderer fits them into the window (scaled; letter-boxed on a
// window wider than the design).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Result.h"

namespace Velmora::Render {

constexpr float kDesignWidth = 750;
constexpr float kDesignHeight = 1334;

using TextureId = uint32_t;  // 0: none
using MeshId = uint32_t;     // 0: none

// A filled rectangle: flat, vertical gradient (top → bottom), rounded corners, optionally textured.
struct Quad {
    Rect rect;
    Color top;
    Color bottom;
    float cornerRadius = 0;
    TextureId texture = 0;
    Rect uv{0, 0, 1, 1};
    float rotationDegrees = 0;  // about the rect's centre
};

// One line segment of already laid-out text in one colour; `baseline` is the y of the baseline.
struct TextRun {
    std::string utf8;
    float x = 0;
    float baseline = 0;
    float size = 24;
    Color color;
    bool bold = false;
    Color outline{0, 0, 0, 0};  // alpha 0: no outline
};

struct DrawItem {
    enum class Kind : uint8_t { Quad, Text, PushClip, PopClip };
    Kind kind = Kind::Quad;
    Quad quad;     // Kind::Quad; for PushClip, quad.rect is the clip rectangle
    TextRun text;  // Kind::Text
};

struct Material {
    Color color;
    TextureId texture = 0;
    bool unlit = false;
    bool seeThrough = false;  // drawn translucent with depth writes off (the characters during skills)
    Color emissive{0, 0, 0, 0};
};

struct MeshInstance {
    MeshId mesh = 0;
    Mat4 transform;
    Material material;
    bool castShadow = true;
};

struct Camera {
    Vec3 position{0, 2, -8};
    Vec3 target{0, 1, 0};
    float fieldOfViewDegrees = 40;
    float rollDegrees = 0;
    float nearZ = 0.1f;
    float farZ = 200;
};

// A camera's field of view is chosen for the design's 750 × 1334 screen. A view of a taller shape keeps
// the width the camera sees and sees more above and below instead of less at the sides (the battle
// gains sky and ground): the vertical field of view to draw and pick such a view with. Views as wide
// as the design or wider keep it.
float FieldOfViewForView(float designDegrees, Vec2 viewSize);

struct DirectionalLight {
    Vec3 direction{-0.4f, -1, 0.3f};
    Color color{1, 0.97f, 0.9f, 1};
    float intensity = 1;
    Color ambient{0.35f, 0.38f, 0.45f, 1};
    bool shadows = true;
};

struct Fog {
    bool enabled = false;
    Color color;
    float start = 20;
    float end = 80;
};

// Noon, Evening and Night light the scene themselves (their sun's direction and colour, ambient light and
// a fog colour matching their horizon); `light` then lends only its intensity and shadow switch, and
// `fog` its distances. Legacy and None use `light` and `fog` as they are.
enum class Sky : uint8_t { None = 0, Noon = 1, Evening = 2, Night = 3, Legacy = 99 };

struct Scene3D {
    bool enabled = false;
    Camera camera;
    DirectionalLight light;
    Fog fog;
    Sky sky = Sky::None;
    std::vector<MeshInstance> meshes;
    Color screenFilter{0, 0, 0, 0};  // full-screen filter quad over the 3D view; alpha 0: none
};

struct Frame {
    Color clearColor{0, 0, 0, 1};
    Scene3D scene;             // drawn first
    std::vector<DrawItem> ui;  // then the 2D tree, in painter's order
};

// Geometry the game builds procedurally and registers once; renderers upload it on first use.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    Vec2 uv;
};
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // triangles
};
// RGBA8 pixels, rows top to bottom.
struct TextureData {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};
// A channel from 0–1 to its nearest byte, halves up, as lround would: every float up to 255 plus a half
// is exact in a double, so its floor is that rounding, without a library call for each of a picture's
// million channels. Out of range clamps; not a number gives 0.
inline uint8_t ChannelByte(float unit) {
    const float scaled = unit < 0.0f ? 0.0f : (unit > 1.0f ? 255.0f : unit * 255.0f);
    if (!(scaled >= 0)) return 0;
    return static_cast<uint8_t>(static_cast<int>(static_cast<double>(scaled) + 0.5));
}

// Text measurement for layout. The desktop measures with the real font; headless uses fixed advances
// (full-width characters 1 em, others ½ em) so layouts are the same on every machine.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(char32_t codepoint, float size) = 0;
    virtual float LineHeight(float size) { return size * 1.3f; }
    virtual float Ascent(float size) { return size * 0.9f; }
};

class FixedFontMetrics final : public FontMetrics {
public:
    float Advance(char32_t codepoint, float size) override;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual FontMetrics& Fonts() = 0;
    virtual MeshId RegisterMesh(MeshData mesh) = 0;
    virtual TextureId RegisterTexture(TextureData texture) = 0;
    // Draws a 3D scene once, width × height pixels, and registers the picture as a texture (thumbnails
    // of the battle fields).
    virtual TextureId RegisterSceneTexture(const Scene3D& scene, int width, int height) = 0;
    // A picture painted on the CPU (the places' paintings), registered as a texture. Painted at once here;
    // the headless renderer paints it only when a picture first shows it.
    virtual TextureId RegisterPaintedTexture(std::function<TextureData()> paint) { return RegisterTexture(paint()); }
    virtual void Draw(const Frame& frame) = 0;
    // The visible picture of the last drawn frame, or an error where nothing is drawn.
    virtual Result<TextureData> ReadPixels() { return Err{std::string("nothing is drawn by this renderer")}; }

    // Off-screen pictures of a size of their own that frames are drawn into (the header's screenshot):
    // a render target is a texture quads show like any other, and its pixels can be read back. A frame
    // drawn into one fills it as the window's visible area would be filled.
    virtual TextureId CreateRenderTarget(int width, int height) = 0;
    virtual Result<void> DrawToTarget(TextureId target, const Frame& frame) = 0;
    // The target's pixels, full size, top row first, opaque.
    virtual Result<TextureData> ReadTarget(TextureId target) = 0;
    // The render target's picture as it stands now, handed over when the returned call is made: a
    // renderer that paints in software paints it only then, so a picture that is replaced before
    // anything reads it costs nothing. The call is made while the renderer lives.
    virtual Result<std::function<TextureData()>> ReadTargetLater(TextureId target) {
        auto picture = ReadTarget(target);
        if (!picture) return Err{picture.error()};
        return std::function<TextureData()>([picture = std::move(*picture)] { return picture; });
    }
};

}  // namespace Velmora::Render

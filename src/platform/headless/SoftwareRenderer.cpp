/*
 * Paints frames on the CPU: the 3D scene first, then the UI items in list order under a stack of
 * clip boxes, all into a float canvas that is turned into bytes at the end. Textures made from
 * scenes, paint functions or render target drawings are kept pending and painted when a frame uses
 * them or their pixels are asked for. Paint itself only reads finished textures, so whoever calls
 * it must first have the pending ones of that frame drawn. Measuring text contrast runs through
 * the same Paint, which samples the canvas just before each text is drawn.
 */
#include "platform/headless/SoftwareRenderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/SceneLook.h"
#include "platform/ui/LetterBoxManager.h"
#include "platform/ui/TextLayout.h"

namespace Velmora::Render {
namespace {

struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) × [y0, y1)
    // Boxes that do not meet give an inverted box, for example [0, 10) with [20, 30) gives [20,
    // 10). Empty() tests with <= for that reason, and loops over such a box run zero times.
    PixelBox Intersect(const PixelBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

// Blends all four channels, alpha included. t is not clamped, so callers keep it between 0 and 1.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Multiplies alpha too, which is how a texture's transparency reaches the final blend.
Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Linear colour in floats while drawing; bytes only at the end.
class Canvas {
public:
    // Three floats per pixel and no alpha, since the canvas itself is opaque. The width is widened
    // before multiplying so that the size is not computed in int.
    Canvas(int width, int height) : width_(width), height_(height), rgb_(static_cast<size_t>(width) * height * 3, 0) {}
    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelBox Whole() const { return {0, 0, width_, height_}; }
    // No bounds check: callers must stay inside the canvas, which they do by looping over boxes
    // intersected with Whole(). The colour's alpha is dropped.
    void Set(int x, int y, Color c) {
        float* p = At(x, y);
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
    }
    // The strength is the alpha argument alone; c.a is ignored, so callers multiply it in
    // themselves. Blending 0.8 over 0.4 with alpha 0.25 gives 0.5.
    void Blend(int x, int y, Color c, float alpha) {
        if (alpha <= 0) return;
        // Above 1 the result would overshoot the new colour instead of reaching it.
        alpha = std::min(alpha, 1.0f);
        float* p = At(x, y);
        p[0] += (c.r - p[0]) * alpha;
        p[1] += (c.g - p[1]) * alpha;
        p[2] += (c.b - p[2]) * alpha;
    }
    Color Get(int x, int y) const {
        const float* p = &rgb_[(static_cast<size_t>(y) * width_ + x) * 3];
        return {p[0], p[1], p[2], 1};
    }
    // The mean colour of a box of pixels (inside the canvas); alpha 0 when the box is empty.
    Color Mean(const PixelBox& box) const {
        // Get does not check its coordinates, so the box is cut to the canvas before any pixel is
        // read.
        const PixelBox b = box.Intersect(Whole());
        if (b.Empty()) return {0, 0, 0, 0};
        // Summed in double, so that small values are not lost when a large box is added up.
        double r = 0, g = 0, bl = 0;
        for (int y = b.y0; y < b.y1; ++y) {
            for (int x = b.x0; x < b.x1; ++x) {
                const Color c = Get(x, y);
                r += c.r;
                g += c.g;
                bl += c.b;
            }
        }
        const double n = static_cast<double>(b.x1 - b.x0) * (b.y1 - b.y0);
        return {static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(bl / n), 1};
    }
    void Fill(Color c) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) Set(x, y, c);
        }
    }
    // Alpha is written as 255 throughout: a finished picture is opaque even where nothing but the
    // clear colour was painted.
    TextureData ToTexture() const {
        TextureData out;
        out.width = width_;
        out.height = height_;
        out.rgba.resize(static_cast<size_t>(width_) * height_ * 4);
        for (size_t i = 0, n = static_cast<size_t>(width_) * height_; i < n; ++i) {
            for (size_t k = 0; k < 3; ++k) out.rgba[i * 4 + k] = ChannelByte(rgb_[i * 3 + k]);
            out.rgba[i * 4 + 3] = 255;
        }
        return out;
    }

private:
    // Rows are stored one after another from the top. Get repeats this formula for const access,
    // so the two must change together.
    float* At(int x, int y) { return &rgb_[(static_cast<size_t>(y) * width_ + x) * 3]; }
    int width_, height_;
    std::vector<float> rgb_;
};

// Nearest texel, clamped to the edge (the desktop's textures clamp too).
Color Sample(const TextureData& t, float u, float v) {
    // A texture without size, or with fewer bytes than its size needs, reads as transparent
    // instead of being indexed past its end.
    if (t.width <= 0 || t.height <= 0 || t.rgba.size() < static_cast<size_t>(t.width) * t.height * 4)
        return {0, 0, 0, 0};
    // With a width of 4, u = 0.6 picks column 2, while u = 1 gives 4 and is clamped to column 3.
    // Coordinates beyond the edge repeat the border texel; they do not tile.
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(t.width)), 0, t.width - 1);
    const int y = std::clamp(static_cast<int>(v * static_cast<float>(t.height)), 0, t.height - 1);
    // Each byte's value divided by 255 once, rather than four divisions for every pixel sampled.
    static const std::array<float, 256> kUnit = [] {
        std::array<float, 256> unit{};
        for (int i = 0; i < 256; ++i) unit[static_cast<size_t>(i)] = static_cast<float>(i) / 255.0f;
        return unit;
    }();
    const uint8_t* p = &t.rgba[(static_cast<size_t>(y) * t.width + x) * 4];
    return {kUnit[p[0]], kUnit[p[1]], kUnit[p[2]], kUnit[p[3]]};
}

// How the layout sits in the picture, as on the desktop's window: matched by width from the top edge
// (a taller picture holds a taller layout), or by height when the picture is wider than the design,
// with bars left and right.
struct Fit {
    // originY keeps its 0, which anchors the layout to the top edge; only originX is computed.
    float scale = 1, originX = 0, originY = 0;
    Fit(int width, int height) {
        // A size of 0 is raised to 1, so the divisions below stay finite.
        const float w = static_cast<float>(std::max(width, 1)), h = static_cast<float>(std::max(height, 1));
        const Vec2 layout = UI::CanvasScaleAdjuster::ReferenceResolution(w, h);
        scale = UI::LetterBoxManager::MatchesHeight(w, h) ? h / layout.y : w / layout.x;
        // Matched by width, nothing is left over and the origin is 0, bar rounding. Matched by
        // height, the spare width is split evenly: a layout 100 wide at scale 1 in a picture 300
        // wide starts at 100.
        originX = (w - layout.x * scale) / 2;
    }
    // For positions only. Widths, heights and radii are multiplied by scale without the origin.
    Vec2 ToPixels(Vec2 p) const { return {originX + p.x * scale, originY + p.y * scale}; }
};

// One filled rectangle in pixels, rounded and rotated as the desktop's quad shader draws it.
void FillQuad(Canvas& canvas, const PixelBox& clip, Rect r, Color top, Color bottom, float radius,
              const TextureData* texture, Rect uv, float rotationDegrees) {
    // Also keeps the divisions by r.w and r.h below away from zero.
    if (r.w <= 0 || r.h <= 0) return;
    const float hw = r.w / 2, hh = r.h / 2, cx = r.x + hw, cy = r.y + hh;
    // A radius beyond half the shorter side would make opposite corners overlap; at the limit the
    // short ends become half circles.
    radius = std::clamp(radius, 0.0f, std::min(hw, hh));
    const float angle = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(angle), s = std::sin(angle);
    // Half the size of the upright box round the rotated quad. With hw = 10, hh = 5 and 90
    // degrees, ex is 5 and ey is 10.
    const float ex = std::abs(hw * c) + std::abs(hh * s), ey = std::abs(hw * s) + std::abs(hh * c);
    const PixelBox box = PixelBox{static_cast<int>(std::floor(cx - ex)), static_cast<int>(std::floor(cy - ey)),
                                  static_cast<int>(std::ceil(cx + ex)) + 1, static_cast<int>(std::ceil(cy + ey)) + 1}
                             .Intersect(clip);
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            // Turns the pixel's offset from the centre back by the angle, so that all tests below
            // work in the quad's own unrotated axes. As y grows downwards, a positive angle turns
            // the quad clockwise on the picture.
            const float lx = dx * c + dy * s, ly = -dx * s + dy * c;
            float coverage = 1;
            if (radius > 0) {
                // q is how far the pixel lies past the centre of the nearest corner's arc, per
                // axis. Both positive means the corner region, where the arc decides; otherwise a
                // straight side does.
                const float qx = std::abs(lx) - hw + radius, qy = std::abs(ly) - hh + radius;
                // The signed distance to the rounded outline, negative inside. The coverage below
                // turns it into a soft edge one pixel wide: 1 at half a pixel inside, 0.5 on the
                // outline, 0 at half a pixel outside.
                const float d =
                    std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
                coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            } else if (std::abs(lx) > hw || std::abs(ly) > hh) {
                // Without a radius the edge is hard: the pixel's centre decides between all and
                // nothing.
                coverage = 0;
            }
            if (coverage <= 0) continue;
            // Measured along the quad's own height, so the gradient and the texture turn with the
            // quad.
            const float v = std::clamp((ly + hh) / r.h, 0.0f, 1.0f);
            Color color = Mix(top, bottom, v);
            if (texture != nullptr) {
                const float u = std::clamp((lx + hw) / r.w, 0.0f, 1.0f);
                // The quad's colour tints the texture, and uv selects a part of it: with uv.x =
                // 0.5 and uv.w = 0.5, the middle of the quad samples at 0.75.
                color = Times(color, Sample(*texture, uv.x + u * uv.w, uv.y + v * uv.h));
            }
            canvas.Blend(x, y, color, color.a * coverage);
        }
    }
}

// Where headless text puts each character's block: its rect in pixels, spaces left out.
template <class F>
void ForEachGlyph(const TextRun& run, const Fit& fit, FontMetrics& fonts, const F& visit) {
    // The pen moves in layout units; only the rectangle handed to visit is in pixels. FillText and
    // MeasureRun share this walk, so what is measured is where the blocks are drawn.
    float x = run.x;
    for (const char32_t cp : UI::TextLayout::Decode(run.utf8)) {
        const float advance = fonts.Advance(cp, run.size);
        // Both the ordinary and the ideographic space move the pen without a block.
        if (cp != U' ' && cp != U'\u3000') {
            // For size 100 on baseline 200 the block runs from 128 down to 206, and an advance of
            // 50 gives a width of 38, inset by 6 on either side.
            const Vec2 p = fit.ToPixels({x + run.size * 0.06f, run.baseline - run.size * 0.72f});
            visit(Rect{p.x, p.y, (advance - run.size * 0.12f) * fit.scale, run.size * 0.78f * fit.scale});
        }
        x += advance;
    }
}

// Rounds outwards so that partly touched pixels count: x from 1.2 to 3.2 becomes [1, 4).
PixelBox PixelsOf(const Rect& r) {
    return {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)), static_cast<int>(std::ceil(r.x + r.w)),
            static_cast<int>(std::ceil(r.y + r.h))};
}

// Headless text: a block per character where its glyph would stand.
void FillText(Canvas& canvas, const PixelBox& clip, const TextRun& run, const Fit& fit, FontMetrics& fonts) {
    // The same test opens MeasureRun, so an invisible run is neither drawn nor measured.
    if (run.color.a <= 0 || run.size <= 0) return;
    ForEachGlyph(run, fit, fonts, [&](const Rect& glyph) {
        if (run.outline.a > 0) {
            // The outline is a larger block, 2 layout units wider on each side, painted first so
            // that the character's own block covers its middle.
            const float o = 2 * fit.scale;
            FillQuad(canvas, clip, {glyph.x - o, glyph.y - o, glyph.w + 2 * o, glyph.h + 2 * o}, run.outline,
                     run.outline, run.size * 0.15f * fit.scale, nullptr, {}, 0);
        }
        FillQuad(canvas, clip, glyph, run.color, run.color, run.size * 0.12f * fit.scale, nullptr, {}, 0);
    });
}

// The colour the eye sees once a translucent colour lies on an opaque one. The result has alpha 1,
// as contrast is computed between opaque colours.
Color Over(Color below, Color above) {
    const float a = std::clamp(above.a, 0.0f, 1.0f);
    return {below.r + (above.r - below.r) * a, below.g + (above.g - below.g) * a, below.b + (above.b - below.b) * a, 1};
}

// The run against what the canvas holds under it, before the run is drawn; nothing when no character
// of it shows.
std::optional<TextContrast> MeasureRun(const Canvas& canvas, const PixelBox& clip, const TextRun& run, const Fit& fit,
                                       FontMetrics& fonts) {
    if (run.color.a <= 0 || run.size <= 0) return std::nullopt;
    TextContrast out;
    out.alpha = run.color.a;
    out.text = run.utf8;
    out.size = run.size;
    out.bold = run.bold;
    bool any = false;
    // Inverted extremes, so the first visible character sets all four bounds.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    ForEachGlyph(run, fit, fonts, [&](const Rect& glyph) {
        // A character clipped away entirely is skipped and does not influence the result; one
        // clipped in part is judged by the pixels that remain.
        const PixelBox box = PixelsOf(glyph).Intersect(clip);
        if (box.Empty()) return;
        const Color behind = canvas.Mean(box);
        if (behind.a <= 0) return;
        const Color text = Over(behind, run.color);
        float ratio = ContrastRatio(text, behind);
        // An outline can set the text off where the background does not, so the better of the two
        // contrasts counts.
        if (run.outline.a > 0) ratio = std::max(ratio, ContrastRatio(text, Over(behind, run.outline)));
        // The run is reported by its least readable character. The first visible one is taken
        // whatever ratio out started with.
        if (!any || ratio < out.ratio) {
            out.ratio = ratio;
            out.color = text;
            out.background = behind;
        }
        any = true;
        x0 = std::min(x0, glyph.x);
        y0 = std::min(y0, glyph.y);
        x1 = std::max(x1, glyph.x + glyph.w);
        y1 = std::max(y1, glyph.y + glyph.h);
    });
    if (!any) return std::nullopt;
    // Back from pixels to layout units, because MeasureTextContrast compares this rectangle with
    // the quads of the frame. With scale 2 and originX 100, pixel 300 becomes 100. The bounds are
    // those of the unclipped blocks.
    out.rect = {(x0 - fit.originX) / fit.scale, (y0 - fit.originY) / fit.scale, (x1 - x0) / fit.scale,
                (y1 - y0) / fit.scale};
    return out;
}

struct Vec4 {
    float x, y, z, w;
};
// Treats p as a point (w = 1) and reads the matrix column by column, with the translation in
// elements 12 to 14. The result is not yet divided by w.
Vec4 Transform(const Mat4& m, Vec3 p) {
    return {m.m[0] * p.x + m.m[4] * p.y + m.m[8] * p.z + m.m[12], m.m[1] * p.x + m.m[5] * p.y + m.m[9] * p.z + m.m[13],
            m.m[2] * p.x + m.m[6] * p.y + m.m[10] * p.z + m.m[14],
            m.m[3] * p.x + m.m[7] * p.y + m.m[11] * p.z + m.m[15]};
}

// A vertex on its way to the screen, with what is interpolated across the triangle.
struct ClipVertex {
    // Kept undivided, because the near plane has to be cut before the division by w.
    Vec4 clip;
    Vec3 world;
    Vec3 normal;
    Color color;
    Vec2 uv;
};
// Valid before the perspective division, where position and attributes all vary linearly along an
// edge.
ClipVertex Lerp(const ClipVertex& a, const ClipVertex& b, float t) {
    auto f = [t](float p, float q) { return p + (q - p) * t; };
    return {{f(a.clip.x, b.clip.x), f(a.clip.y, b.clip.y), f(a.clip.z, b.clip.z), f(a.clip.w, b.clip.w)},
            a.world + (b.world - a.world) * t,
            a.normal + (b.normal - a.normal) * t,
            Mix(a.color, b.color, t),
            {f(a.uv.x, b.uv.x), f(a.uv.y, b.uv.y)}};
}

// Draws one scene once: the depth buffer is filled in the constructor and not cleared again. It
// keeps references to the canvas, scene, meshes and textures, so these must outlive it.
class SceneRaster {
public:
    SceneRaster(Canvas& canvas, const Scene3D& scene, const std::unordered_map<MeshId, MeshData>& meshes,
                const std::unordered_map<TextureId, TextureData>& textures)
        : canvas_(canvas),
          scene_(scene),
          meshes_(meshes),
          textures_(textures),
          depth_(static_cast<size_t>(canvas.Width()) * canvas.Height(), 1.0f),
          lighting_(LightingOf(scene)) {
        const auto& camera = scene.camera;
        const float aspect = static_cast<float>(canvas.Width()) / static_cast<float>(std::max(canvas.Height(), 1));
        // The roll is applied after the look-at matrix, so it turns the picture about the viewing
        // axis and leaves the camera's target in the centre.
        const Mat4 view = Mat4::RotationEuler({0, 0, camera.rollDegrees}) *
                          Mat4::LookAt(camera.position, camera.target, Vec3{0, 1, 0});
        viewProjection_ = Mat4::Perspective(camera.fieldOfViewDegrees, aspect, camera.nearZ, camera.farZ) * view;
        // Points from the surface to the light, the sign that the diffuse term in Shade needs.
        toLight_ = lighting_.direction * -1.0f;
    }

    void Draw() {
        // These pointers stay valid because the scene is const and its mesh list does not change
        // while drawing.
        std::vector<const MeshInstance*> translucent;
        for (const auto& instance : scene_.meshes) {
            if (IsTranslucent(instance.material)) {
                translucent.push_back(&instance);
            } else {
                DrawInstance(instance, false);
            }
        }
        // The opaque surfaces replace what is under them, so the sky is painted afterwards and only
        // where none was drawn: the same picture as painting it first, without the hidden part.
        if (scene_.sky != Sky::None) DrawSky();
        // Measured to the instance's origin, taken from the translation of its transform, not to
        // its individual triangles.
        auto distance = [&](const MeshInstance* i) {
            return (Vec3{i->transform.m[12], i->transform.m[13], i->transform.m[14]} - scene_.camera.position).Length();
        };
        // Farthest first, so nearer surfaces blend over those behind them. The stable sort keeps
        // the scene's order for equal distances, which keeps the picture repeatable.
        std::stable_sort(translucent.begin(), translucent.end(),
                         [&](auto* a, auto* b) { return distance(a) > distance(b); });
        for (const auto* instance : translucent) DrawInstance(*instance, true);
        // A tint over the finished scene, sky included. The UI is painted later and is not tinted.
        if (scene_.screenFilter.a > 0) {
            FillQuad(canvas_, canvas_.Whole(),
                     {0, 0, static_cast<float>(canvas_.Width()), static_cast<float>(canvas_.Height())},
                     scene_.screenFilter, scene_.screenFilter, 0, nullptr, {}, 0);
        }
    }

private:
    void DrawSky() {
        const SkyLook look = LookOf(scene_.sky);
        // Undoes view and projection, so that each pixel can be turned into a direction in the
        // world.
        const Mat4 inverse = Inverse(viewProjection_);
        const Vec3 eye = scene_.camera.position;
        const Vec3 sun = look.sunDirection.Normalized();
        const int w = canvas_.Width(), h = canvas_.Height();
        for (int y = 0; y < h; ++y) {
            // Takes the pixel's centre and flips the axis, since rows count down while normalised
            // y points up: row 0 of 100 gives 0.99.
            const float ndcY = 1 - 2 * (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
            for (int x = 0; x < w; ++x) {
                // The exact comparison works because the buffer starts at exactly 1 and opaque
                // surfaces only store smaller depths. Translucent meshes come after the sky and do
                // not write depth.
                if (depth_[static_cast<size_t>(y) * w + x] != 1.0f) continue;  // a surface is there
                const float ndcX = 2 * (static_cast<float>(x) + 0.5f) / static_cast<float>(w) - 1;
                const Vec4 far = Transform(inverse, {ndcX, ndcY, 1});
                // Dividing by w gives the point on the far plane; from the eye to that point runs
                // the view ray.
                const Vec3 dir = (Vec3{far.x / far.w, far.y / far.w, far.z / far.w} - eye).Normalized();
                // The square root makes the colour change fastest near the horizon. Upwards, dir.y
                // = 0.25 is already halfway to the zenith colour; downwards, the doubled root
                // reaches the full ground colour at -0.25.
                Color c = dir.y >= 0 ? Mix(look.horizon, look.zenith, std::sqrt(dir.y))
                                     : Mix(look.horizon, look.ground, std::min(1.0f, std::sqrt(-dir.y) * 2));
                // The dot product of two unit vectors is the cosine of their angle, so a larger
                // sunSize lowers the threshold and widens the disc.
                if (look.sunSize > 0 && dir.Dot(sun) > 1 - look.sunSize) c = look.sun;
                canvas_.Set(x, y, c);
            }
        }
    }

    void DrawInstance(const MeshInstance& instance, bool translucent) {
        auto it = meshes_.find(instance.mesh);
        // An unregistered mesh draws nothing, whereas an unknown texture below leaves the mesh
        // untextured.
        if (it == meshes_.end()) return;
        const MeshData& mesh = it->second;
        const Material& m = instance.material;
        const TextureData* texture = nullptr;
        if (m.texture != 0) {
            if (auto t = textures_.find(m.texture); t != textures_.end()) texture = &t->second;
        }
        // A see-through material with a fully opaque colour would hide what is behind it, so it is
        // drawn at half strength. One whose colour already has an alpha of 0.3 keeps that value.
        const float alphaScale = translucent && m.seeThrough && m.color.a >= 1 ? 0.5f : 1.0f;
        std::vector<ClipVertex> vertices;
        vertices.reserve(mesh.vertices.size());
        // Each vertex is transformed once, however many triangles share it. Normals are not
        // normalised here; Shade does so after interpolation.
        for (const auto& v : mesh.vertices) {
            const Vec3 world = instance.transform.TransformPoint(v.position);
            vertices.push_back({Transform(viewProjection_, world), world,
                                instance.transform.TransformDirection(v.normal), v.color, v.uv});
        }
        // Written as i + 2 < size, so an empty list or an incomplete last triangle is passed over
        // without reading past the end.
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
            // A triangle naming a vertex that does not exist is left out; the rest of the mesh is
            // still drawn.
            if (std::max({a, b, c}) >= vertices.size()) continue;
            ClipNear({vertices[a], vertices[b], vertices[c]}, m, texture, alphaScale, translucent);
        }
    }

    // Cuts the triangle at the near plane (z = -w) and draws what is in front of it.
    void ClipNear(const std::array<ClipVertex, 3>& tri, const Material& m, const TextureData* texture, float alphaScale,
                  bool translucent) {
        // One plane cuts a triangle into at most a quadrilateral.
        std::array<ClipVertex, 4> poly;
        // Walks the edges in order, which keeps the corners in sequence round the outline. Without
        // this cut, points behind the camera, with w at or below 0, would land in wrong places on
        // the picture.
        size_t corners = 0;
        for (size_t i = 0; i < 3; ++i) {
            const ClipVertex& p = tri[i];
            const ClipVertex& q = tri[(i + 1) % 3];
            // Zero on the near plane and positive in front of it.
            const float dp = p.clip.z + p.clip.w, dq = q.clip.z + q.clip.w;
            if (dp >= 0) poly[corners++] = p;
            // The edge crosses the plane: dp = 3 and dq = -1 give t = 0.75. The divisor cannot be
            // 0, because one of the two is negative and the other is not.
            if ((dp >= 0) != (dq >= 0)) poly[corners++] = Lerp(p, q, dp / (dp - dq));
        }
        // A fan from the first corner: nothing for 0 corners, one triangle for 3, two for 4.
        for (size_t i = 1; i + 1 < corners; ++i)
            Raster(poly[0], poly[i], poly[i + 1], m, texture, alphaScale, translucent);
    }

    void Raster(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, const Material& m,
                const TextureData* texture, float alphaScale, bool translucent) {
        const int w = canvas_.Width(), h = canvas_.Height();
        struct Screen {
            float x, y, z, invW;
        };
        auto project = [&](const ClipVertex& v) {
            // The lower bound prevents a division by zero for a corner whose w is 0.
            const float invW = 1.0f / std::max(v.clip.w, 1e-6f);
            // Maps -1..1 to the picture's pixels, with y flipped, and depth to 0..1. In a picture
            // 200 wide, x = 0 lands on pixel 100.
            return Screen{(v.clip.x * invW * 0.5f + 0.5f) * static_cast<float>(w),
                          (0.5f - v.clip.y * invW * 0.5f) * static_cast<float>(h), v.clip.z * invW * 0.5f + 0.5f, invW};
        };
        const Screen s[3] = {project(a), project(b), project(c)};
        // Twice the signed area. Its sign depends on the winding, and the tests below accept
        // either, so triangles are drawn from both sides.
        const float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
        // Seen edge-on or collapsed to a point; the weights below would divide by almost nothing.
        if (std::abs(area) < 1e-8f) return;
        // Cutting the box to the canvas also takes care of triangles that reach past the sides of
        // the picture, which ClipNear leaves whole.
        const PixelBox box = PixelBox{static_cast<int>(std::floor(std::min({s[0].x, s[1].x, s[2].x}))),
                                      static_cast<int>(std::floor(std::min({s[0].y, s[1].y, s[2].y}))),
                                      static_cast<int>(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))) + 1,
                                      static_cast<int>(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))) + 1}
                                 .Intersect(canvas_.Whole());
        const ClipVertex* v[3] = {&a, &b, &c};
        // Edge k lies opposite corner k, and its value at that corner equals area. That is why
        // e[k] / area is the weight of corner k.
        auto edge = [&s](int k, float px, float py) {
            const Screen& p = s[(k + 1) % 3];
            const Screen& q = s[(k + 2) % 3];
            return (q.x - p.x) * (py - p.y) - (px - p.x) * (q.y - p.y);
        };
        auto inside = [&](int k, int x, float py) {
            const float e = edge(k, static_cast<float>(x) + 0.5f, py);
            // Negated on purpose: a value of 0 passes, as does one that is not a number, exactly
            // as in the per-pixel test below. If the two tests differed, the search could cut off
            // pixels that the loop would draw.
            return area > 0 ? !(e < 0) : !(e > 0);
        };
        // Along a row each edge's value, rounding and all, only ever rises or only ever falls (every
        // step of it is a rounded sum or product with one changing term), so the pixels inside an edge
        // are one run from a row's end: found by halving, the rest of the box is never visited. Too big
        // or broken coordinates, where that need not hold, walk the whole box.
        bool sane = true;
        // A coordinate that is not a number fails these comparisons too, and so selects the full
        // walk.
        for (const Screen& p : s) sane = sane && std::abs(p.x) < 1e15f && std::abs(p.y) < 1e15f;
        for (int y = box.y0; y < box.y1; ++y) {
            const float rowY = static_cast<float>(y) + 0.5f;
            int from = box.x0, to = box.x1;
            // In a narrow row the search would cost about as much as it saves.
            if (sane && box.x1 - box.x0 > 8) {
                // Each edge in turn narrows [from, to), and the next edge searches only what is
                // left.
                for (int k = 0; k < 3 && from < to; ++k) {
                    const bool first = inside(k, from, rowY), last = inside(k, to - 1, rowY);
                    if (first && last) continue;
                    if (!first && !last) {
                        // Both ends fail, so by the same reasoning the whole row lies outside this
                        // edge.
                        from = to;
                        break;
                    }
                    // lo is on the side that fails, hi on the side that passes.
                    int lo = first ? to - 1 : from, hi = first ? from : to - 1;
                    // Say pixels 0 to 5 of [0, 16) pass: lo = 15, hi = 0 tries 8, 4, 6 and 5 and
                    // stops at hi = 5, lo = 6, so to becomes 6. The loop also works with hi below
                    // lo, since mid falls strictly between them while they are more than 1 apart.
                    while (std::abs(hi - lo) > 1) {
                        const int mid = lo + (hi - lo) / 2;
                        (inside(k, mid, rowY) ? hi : lo) = mid;
                    }
                    // hi is the last passing pixel here and to is exclusive, hence the + 1. In the
                    // other case hi is the first passing pixel and becomes from directly.
                    if (first) {
                        to = hi + 1;
                    } else {
                        from = hi;
                    }
                }
            }
            for (int x = from; x < to; ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = rowY;
                float e[3];
                for (int k = 0; k < 3; ++k) e[k] = edge(k, px, py);
                // Outside, where a weight would come out negative: an edge's value of the other sign
                // than the area's. Most of a triangle's box is; they are left before any division.
                if (area > 0 ? (e[0] < 0 || e[1] < 0 || e[2] < 0) : (e[0] > 0 || e[1] > 0 || e[2] > 0)) continue;
                // Dividing by the signed area makes the weights positive for both windings; up to
                // rounding they add up to 1.
                const float l[3] = {e[0] / area, e[1] / area, e[2] / area};
                if (l[0] < 0 || l[1] < 0 || l[2] < 0) continue;
                // Depth after the division by w is linear across the screen, so the plain weights
                // are right for it.
                const float z = l[0] * s[0].z + l[1] * s[1].z + l[2] * s[2].z;
                float& depth = depth_[static_cast<size_t>(y) * w + x];
                // Drops what lies before the near plane or not in front of the stored depth. As
                // the buffer starts at 1, this also cuts at the far plane. At equal depth the
                // surface drawn first stays.
                if (z < 0 || z >= depth) continue;
                // Perspective-correct weights for what lies on the surface.
                float pw[3], sum = 0;
                // Halfway between corners with w = 1 and w = 4, the products are 0.5 and 0.125,
                // which become weights of 0.8 and 0.2: the nearer corner counts for more. With the
                // plain weights, textures would bend across sloping surfaces.
                for (int k = 0; k < 3; ++k) sum += pw[k] = l[k] * s[k].invW;
                for (float& k : pw) k /= sum;
                Vec3 world{}, normal{};
                Color color{0, 0, 0, 0};
                Vec2 uv{};
                for (int k = 0; k < 3; ++k) {
                    world = world + v[k]->world * pw[k];
                    normal = normal + v[k]->normal * pw[k];
                    color = {color.r + v[k]->color.r * pw[k], color.g + v[k]->color.g * pw[k],
                             color.b + v[k]->color.b * pw[k], color.a + v[k]->color.a * pw[k]};
                    uv = uv + v[k]->uv * pw[k];
                }
                const Color shaded = Shade(m, texture, world, normal, color, uv);
                // Translucent surfaces are tested against the opaque depth but store none, so
                // several can show through each other; their order comes from the sort in Draw.
                if (translucent) {
                    canvas_.Blend(x, y, shaded, shaded.a * alphaScale);
                } else {
                    // Set ignores alpha, so transparent texels of an opaque material are drawn
                    // solid.
                    canvas_.Set(x, y, shaded);
                    depth = z;
                }
            }
        }
    }

    // The desktop's mesh shader without the shadow map.
    Color Shade(const Material& m, const TextureData* texture, Vec3 world, Vec3 normal, Color vertexColor,
                Vec2 uv) const {
        // Material, vertex and texture colours multiply, so white in any of them leaves the others
        // unchanged.
        Color base = Times(m.color, vertexColor);
        if (texture != nullptr) base = Times(base, Sample(*texture, uv.x, uv.y));
        Color rgb = base;
        if (!m.unlit) {
            Vec3 n = normal.Normalized();
            // Turns the normal towards the camera, so that the back of a surface is lit like a
            // front. This matches Raster, which draws both windings.
            if (n.Dot(scene_.camera.position - world) < 0) n = n * -1.0f;
            // A surface turned away from the light gets the ambient part alone. With ambient 0.42,
            // light 1 and a diffuse term of 0.5, the base colour is multiplied by 0.92.
            const float diffuse = std::max(n.Dot(toLight_), 0.0f);
            const Color& a = lighting_.ambient;
            const Color& l = lighting_.color;
            rgb = {base.r * (a.r + l.r * diffuse), base.g * (a.g + l.g * diffuse), base.b * (a.b + l.b * diffuse),
                   base.a};
        }
        // Added after the lighting, so it glows in the dark as well; its alpha is the strength of
        // the glow.
        rgb = {rgb.r + m.emissive.r * m.emissive.a, rgb.g + m.emissive.g * m.emissive.a,
               rgb.b + m.emissive.b * m.emissive.a, rgb.a};
        if (scene_.fog.enabled) {
            // The floor avoids a division by zero when the fog ends where it starts. From 10 to
            // 30, a surface at distance 20 is half fogged.
            const float range = std::max(scene_.fog.end - scene_.fog.start, 0.001f);
            const float f =
                std::clamp(((world - scene_.camera.position).Length() - scene_.fog.start) / range, 0.0f, 1.0f);
            // The distances come from the scene, but the colour comes from LightingOf, which uses
            // the horizon for the times of day. Fog is applied last, so it also hides glow.
            const Color fog = lighting_.fog;
            rgb = {rgb.r + (fog.r - rgb.r) * f, rgb.g + (fog.g - rgb.g) * f, rgb.b + (fog.b - rgb.b) * f, rgb.a};
        }
        return rgb;
    }

    Canvas& canvas_;
    const Scene3D& scene_;
    const std::unordered_map<MeshId, MeshData>& meshes_;
    const std::unordered_map<TextureId, TextureData>& textures_;
    // One depth per pixel, 1 meaning that no opaque surface has been drawn there.
    std::vector<float> depth_;
    Lighting lighting_;
    Mat4 viewProjection_;
    Vec3 toLight_;
};

}  // namespace

float RelativeLuminance(Color c) {
    const auto linear = [](float v) {
        // Canvas colours can exceed 1 through light or glow, while a displayed channel cannot.
        v = std::clamp(v, 0.0f, 1.0f);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    // The three weights add up to 1, so white gives 1 and black gives 0.
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// The order of the arguments does not matter. The result runs from 1 for equal luminance to 21 for
// white against black, 1.05 / 0.05.
float ContrastRatio(Color a, Color b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

MeshId SoftwareRenderer::RegisterMesh(MeshData mesh) {
    meshes_[++lastMesh_] = std::move(mesh);
    return lastMesh_;
}

TextureId SoftwareRenderer::RegisterTexture(TextureData texture) {
    textures_[++lastTexture_] = std::move(texture);
    return lastTexture_;
}

// Registered, scene and painted textures draw their ids from one counter, so an id stands for one
// of them only. The scene is copied, and later changes to the caller's scene do not show.
TextureId SoftwareRenderer::RegisterSceneTexture(const Scene3D& scene, int width, int height) {
    pendingScenes_[++lastTexture_] = {scene, std::max(width, 1), std::max(height, 1)};
    return lastTexture_;
}

// paint runs later, at first use, so whatever it refers to must still exist then.
TextureId SoftwareRenderer::RegisterPaintedTexture(std::function<TextureData()> paint) {
    pendingPaintings_[++lastTexture_] = std::move(paint);
    return lastTexture_;
}

void SoftwareRenderer::DrawPendingScenesOf(const Frame& frame) {
    // The usual case once everything is painted: the items need not be walked at all.
    if (pendingScenes_.empty() && pendingPaintings_.empty() && targetDrawings_.empty()) return;
    for (const auto& item : frame.ui) DrawPendingScene(item.quad.texture);
    if (frame.scene.enabled) {
        // Meshes of a disabled scene are not drawn, so their textures may stay pending.
        for (const auto& mesh : frame.scene.meshes) DrawPendingScene(mesh.material.texture);
    }
}

void SoftwareRenderer::DrawPendingScene(TextureId id) {
    if (auto drawing = targetDrawings_.find(id); drawing != targetDrawings_.end()) {
        // The entry is taken out before painting, because painting comes back here for the
        // textures of its own frame. That could change the map, and a picture that shows itself
        // would recurse without end.
        const std::shared_ptr<TargetDrawing> pending = std::move(drawing->second);
        targetDrawings_.erase(drawing);
        // Copied, not moved: the shared drawing keeps its picture for functions handed out by
        // ReadTargetLater.
        textures_[id] = PictureOf(*pending);
        return;
    }
    if (auto painting = pendingPaintings_.find(id); painting != pendingPaintings_.end()) {
        const std::function<TextureData()> paint = std::move(painting->second);
        pendingPaintings_.erase(painting);
        textures_[id] = paint();
        return;
    }
    auto it = pendingScenes_.find(id);
    if (it == pendingScenes_.end()) return;
    PendingScene pending = std::move(it->second);
    pendingScenes_.erase(it);
    // The textures on the scene's meshes come first, as Paint cannot draw pending ones. This has
    // to happen before the scene is moved into the frame.
    for (const auto& mesh : pending.scene.meshes) DrawPendingScene(mesh.material.texture);
    Frame frame;
    frame.scene = std::move(pending.scene);
    // Paint skips a scene that is not enabled, whatever the registered copy said.
    frame.scene.enabled = true;
    textures_[id] = Paint(frame, pending.width, pending.height);
}

Result<TextureData> SoftwareRenderer::Texture(TextureId id) {
    DrawPendingScene(id);
    const auto it = textures_.find(id);
    if (it == textures_.end()) return Err{fmt::format("no texture {}", id)};
    return it->second;
}

// A target is an ordinary texture that starts as transparent black, plus an entry in targets_ that
// allows drawing to it and reading it. Sizes below 1 become 1.
TextureId SoftwareRenderer::CreateRenderTarget(int width, int height) {
    TextureData picture;
    picture.width = std::max(width, 1);
    picture.height = std::max(height, 1);
    picture.rgba.assign(static_cast<size_t>(picture.width) * picture.height * 4, 0);
    const TextureId id = RegisterTexture(std::move(picture));
    targets_.insert(id);
    return id;
}

bool SoftwareRenderer::ShowsRenderTarget(const Frame& frame) const {
    for (const auto& item : frame.ui) {
        if (targets_.contains(item.quad.texture)) return true;
    }
    if (frame.scene.enabled) {
        for (const auto& mesh : frame.scene.meshes) {
            if (targets_.contains(mesh.material.texture)) return true;
        }
    }
    return false;
}

const TextureData& SoftwareRenderer::PictureOf(TargetDrawing& drawing) {
    // Painted at most once, however many holders of the drawing ask. The frame is then released,
    // since only the picture is still needed.
    if (!drawing.picture) {
        DrawPendingScenesOf(drawing.frame);
        drawing.picture = Paint(drawing.frame, drawing.width, drawing.height);
        drawing.frame = {};
    }
    return *drawing.picture;
}

Result<void> SoftwareRenderer::DrawToTarget(TextureId target, const Frame& frame) {
    if (!targets_.contains(target)) return Err{fmt::format("texture {} is no render target", target)};
    // The reference survives the textures added while pending ones are painted: an unordered_map
    // keeps its elements in place when it grows.
    TextureData& picture = textures_[target];
    // A picture of another render target is painted now: that target may be drawn anew before this
    // one is looked at. Any other frame waits until its pixels are asked for (the shared screenshot
    // of a simulated run is mostly never looked at).
    if (ShowsRenderTarget(frame)) {
        // Drops a drawing that this one replaces. A function from ReadTargetLater that shares it
        // can still paint it.
        targetDrawings_.erase(target);
        DrawPendingScenesOf(frame);
        picture = Paint(frame, picture.width, picture.height);
        return {};
    }
    auto drawing = std::make_shared<TargetDrawing>();
    drawing->frame = frame;
    drawing->width = picture.width;
    drawing->height = picture.height;
    // Replaces an earlier drawing nobody has looked at, which is then not painted at all unless
    // ReadTargetLater has handed it out. The frame was copied above, so the caller may reuse its
    // own.
    targetDrawings_[target] = std::move(drawing);
    return {};
}

Result<TextureData> SoftwareRenderer::ReadTarget(TextureId target) {
    if (!targets_.contains(target)) return Err{fmt::format("texture {} is no render target", target)};
    DrawPendingScene(target);
    return textures_[target];
}

// Fixes what the target shows now, even if it is drawn to again before the function is called. For
// a pending drawing the function keeps a pointer to this renderer, so it must be called while the
// renderer exists.
Result<std::function<TextureData()>> SoftwareRenderer::ReadTargetLater(TextureId target) {
    if (!targets_.contains(target)) return Err{fmt::format("texture {} is no render target", target)};
    const auto drawing = targetDrawings_.find(target);
    if (drawing == targetDrawings_.end()) {
        // Nothing is pending, so the finished picture is copied into the function.
        return std::function<TextureData()>([picture = textures_[target]] { return picture; });
    }
    // The drawing is shared: whichever asks first paints it, for the target and for this call alike.
    return std::function<TextureData()>([this, pending = drawing->second] { return PictureOf(*pending); });
}

TextureData SoftwareRenderer::DrawPicture(const Frame& frame, int width, int height) {
    DrawPendingScenesOf(frame);
    return Paint(frame, width, height);
}

std::vector<TextContrast> SoftwareRenderer::MeasureTextContrast(const Frame& frame, int width, int height,
                                                                float minAlpha) {
    DrawPendingScenesOf(frame);
    std::vector<TextContrast> contrasts;
    // The picture itself is thrown away; the pass is run for the contrasts.
    Paint(frame, width, height, &contrasts);
    std::erase_if(contrasts, [&](const TextContrast& t) { return t.alpha < minAlpha; });
    // A text under a later quad that covers it whole is not there to be read: hidden behind a panel, or
    // dimmed behind a pop-up's shade.
    const auto covered = [&](const TextContrast& t) {
        // Items are painted in list order, so only those after the text can cover it.
        for (size_t i = t.drawItem + 1; i < frame.ui.size(); ++i) {
            const DrawItem& item = frame.ui[i];
            // The containment test below holds for upright rectangles, so a rotated quad is not
            // counted as covering.
            if (item.kind != DrawItem::Kind::Quad || item.quad.rotationDegrees != 0) continue;
            const Rect& r = item.quad.rect;
            // The weaker end of the gradient decides: a shade running from 0.6 to 0.2 does not
            // count as covering.
            if (std::min(item.quad.top.a, item.quad.bottom.a) < 0.25f) continue;
            if (r.x <= t.rect.x && r.y <= t.rect.y && r.x + r.w >= t.rect.x + t.rect.w &&
                r.y + r.h >= t.rect.y + t.rect.h)
                return true;
        }
        return false;
    };
    std::erase_if(contrasts, covered);
    return contrasts;
}

TextureData SoftwareRenderer::Paint(const Frame& frame, int width, int height,
                                    std::vector<TextContrast>* contrasts) const {
    Canvas canvas(width, height);
    canvas.Fill(frame.clearColor);
    if (frame.scene.enabled) SceneRaster(canvas, frame.scene, meshes_, textures_).Draw();
    const Fit fit(width, height);
    // The lowest entry is the whole canvas and is not popped, so back() is valid throughout and
    // drawing stays within the canvas.
    std::vector<PixelBox> clips{canvas.Whole()};
    for (const auto& item : frame.ui) {
        switch (item.kind) {
            case DrawItem::Kind::Quad: {
                const Quad& q = item.quad;
                const TextureData* texture = nullptr;
                if (q.texture != 0) {
                    auto it = textures_.find(q.texture);
                    if (it == textures_.end()) break;  // an unknown texture draws nothing, as on the desktop
                    texture = &it->second;
                }
                const Vec2 p = fit.ToPixels({q.rect.x, q.rect.y});
                FillQuad(canvas, clips.back(), {p.x, p.y, q.rect.w * fit.scale, q.rect.h * fit.scale}, q.top, q.bottom,
                         q.cornerRadius * fit.scale, texture, q.uv, q.rotationDegrees);
                break;
            }
            case DrawItem::Kind::Text:
                // Must come before FillText: the run is measured against what lies under it, and
                // afterwards its own blocks would be part of the background.
                if (contrasts != nullptr) {
                    if (auto measured = MeasureRun(canvas, clips.back(), item.text, fit, fonts_)) {
                        // The item's place in the list, from its address. This needs the loop
                        // variable to be a reference into frame.ui, not a copy.
                        measured->drawItem = static_cast<size_t>(&item - frame.ui.data());
                        contrasts->push_back(std::move(*measured));
                    }
                }
                FillText(canvas, clips.back(), item.text, fit, fonts_);
                break;
            case DrawItem::Kind::PushClip: {
                const Rect& r = item.quad.rect;
                const Vec2 a = fit.ToPixels({r.x, r.y}), b = fit.ToPixels({r.x + r.w, r.y + r.h});
                // Intersected with the clip around it, so a nested clip can only shrink the area.
                // Edges round outwards, which keeps partly covered pixels visible.
                clips.push_back(
                    clips.back().Intersect({static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                                            static_cast<int>(std::ceil(b.x)), static_cast<int>(std::ceil(b.y))}));
                break;
            }
            case DrawItem::Kind::PopClip:
                // A PopClip without its PushClip is ignored.
                if (clips.size() > 1) clips.pop_back();
                break;
        }
    }
    return canvas.ToTexture();
}

}  // namespace Velmora::Render

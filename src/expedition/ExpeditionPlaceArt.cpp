#include "expedition/ExpeditionPlaceArt.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/ui/DrawContext.h"
#include "presentation/art/ArtColor.h"
#include "presentation/art/ArtRandom.h"
#include "presentation/art/MeshCache.h"
#include "presentation/art/PictureFit.h"
#include "presentation/art/TextureCanvas.h"

namespace Velmora {
namespace {

using Art::Mix;
using Art::Shade;
using Art::WithAlpha;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kPlaceCount = 8;

Color Rgb(unsigned rgb, float alpha = 1) { return Color::Rgb(rgb, alpha); }

// The canvas in its own words: x across the width and y down the height, both 0..1; round things are
// sized in heights, so a disc stays round on the wide canvas.
class Brush {
public:
    static constexpr float kX = static_cast<float>(ExpeditionPlaceArt::kHeight) / ExpeditionPlaceArt::kWidth;

    explicit Brush(Art::TextureCanvas& canvas) : c_(canvas) {}

    // Rows from `top` to `bottom` (canvas heights) shading from one colour to the other.
    void Gradient(float top, float bottom, Color from, Color to) {
        const int y0 = static_cast<int>(top * static_cast<float>(c_.Height()));
        const int y1 = static_cast<int>(bottom * static_cast<float>(c_.Height()));
        for (int y = y0; y < y1; ++y) {
            c_.FillRow(y, Mix(from, to, static_cast<float>(y - y0) / static_cast<float>(std::max(y1 - y0, 1))));
        }
    }
    void Disc(Vec2 at, float r, Color color) { c_.FillEllipse(at, {r * kX, r}, color); }
    void Oval(Vec2 at, Vec2 r, Color color) { c_.FillEllipse(at, {r.x * kX, r.y}, color); }
    // A soft light: rings ever brighter towards the middle, close enough not to show as rings.
    void Glow(Vec2 at, float r, Color color) {
        constexpr int kRings = 14;
        for (int i = 0; i < kRings; ++i) {
            Disc(at, r * (1 - static_cast<float>(i) / kRings), WithAlpha(color, color.a / kRings));
        }
    }
    // The sun in its haze, the disc a paler `light`.
    void Sun(Vec2 at, float r, Color light, float haze = 0.3f) {
        Glow(at, haze, WithAlpha(light, 0.9f));
        Disc(at, r, Shade(light, 1.5f));
    }
    void Box(Vec2 min, Vec2 max, float radius, Color color) { c_.FillRoundRect(min, max, radius, color); }
    void Line(Vec2 a, Vec2 b, float width, Color color) { c_.Line(a, b, width, color); }
    void Triangle(Vec2 a, Vec2 b, Vec2 c, Color color) { c_.FillTriangle(a, b, c, color); }
    void Ring(Vec2 at, float r, float width, Color color) { c_.Arc(at, {r * kX, r}, 0, 2 * kPi, width, color, 40); }
    void Crescent(Vec2 at, float r, Vec2 bite, Color color) { c_.FillCrescent(at, {r * kX, r}, bite, color); }
    // A cloud: a flat-bottomed heap of puffs, lit from above.
    void Cloud(Vec2 at, float size, Color color) {
        Oval({at.x, at.y + size * 0.15f}, {size * 1.6f, size * 0.35f}, Shade(color, 0.93f));
        Disc({at.x - size * 0.7f * kX, at.y}, size * 0.5f, color);
        Disc({at.x + size * 0.1f * kX, at.y - size * 0.25f}, size * 0.7f, color);
        Disc({at.x + size * 0.9f * kX, at.y + size * 0.02f}, size * 0.45f, color);
        Oval({at.x, at.y + size * 0.2f}, {size * 1.5f, size * 0.3f}, color);
    }
    // A row of round hills along `y`, `height` tall, reaching down to the canvas's foot.
    void Hills(float y, float height, Color color, uint64_t seed) {
        Art::ArtRandom random(seed, 1);
        Box({0, y + height * 0.5f}, {1, 1}, 0, color);
        for (float x = -0.05f; x < 1.1f; x += random.Range(0.12f, 0.22f)) {
            Oval({x, y + height * 0.5f}, {random.Range(0.25f, 0.42f), height * random.Range(0.5f, 0.8f)}, color);
        }
    }
    // A little star of light: a glint on ice, a star over the tower.
    void Sparkle(Vec2 at, float size, Color color) {
        Line({at.x - size * kX, at.y}, {at.x + size * kX, at.y}, size * 0.22f, color);
        Line({at.x, at.y - size}, {at.x, at.y + size}, size * 0.22f, color);
        Disc(at, size * 0.28f, color);
    }
    void Grass(Vec2 at, float size, Color color) {
        for (int i = -2; i <= 2; ++i) {
            const float lean = static_cast<float>(i) * 0.35f;
            Line(at, {at.x + lean * size * kX, at.y - size * (1 - std::abs(lean) * 0.4f)}, size * 0.12f, color);
        }
    }
    Art::ArtRandom Random(uint64_t salt) const { return Art::ArtRandom(0x5ce9e, salt); }

private:
    Art::TextureCanvas& c_;
};

// 苔むす水車小屋: a stone mill with a mossy roof by a stream in the morning, its wheel turning the water
// white where it falls.
void Mill(Brush& b, bool landmark) {
    b.Gradient(0, 0.66f, Rgb(0x8fcfe0), Rgb(0xf5f0d2));
    b.Sun({0.84f, 0.2f}, 0.07f, Rgb(0xfff3c0));
    b.Cloud({0.18f, 0.2f}, 0.08f, Rgb(0xffffff, 0.9f));
    b.Cloud({0.66f, 0.12f}, 0.06f, Rgb(0xffffff, 0.8f));
    b.Hills(0.46f, 0.16f, Rgb(0xa6c9b0), 11);
    // A wood behind the mill.
    auto random = b.Random(1);
    for (float x = 0; x < 1.05f; x += random.Range(0.03f, 0.06f)) {
        const float r = random.Range(0.07f, 0.11f);
        b.Disc({x, 0.6f - r * 0.5f}, r, Rgb(random.Below(2) == 0 ? 0x5f9a6a : 0x6aa774));
    }
    b.Gradient(0.6f, 1, Rgb(0x86b866), Rgb(0x5e8f4a));
    if (landmark) {
        // The mill: stone walls lit from the right, a steep roof furred with moss, a lit window.
        b.Box({0.42f, 0.36f}, {0.6f, 0.66f}, 0.02f, Rgb(0xd9c29a));
        b.Box({0.42f, 0.36f}, {0.47f, 0.66f}, 0.0f, Rgb(0xb89f7a));
        auto stones = b.Random(2);
        for (int i = 0; i < 14; ++i) {
            const Vec2 at{stones.Range(0.44f, 0.59f), stones.Range(0.4f, 0.64f)};
            b.Oval(at, {0.022f, 0.012f}, Rgb(0xc4ab84, 0.7f));
        }
        b.Triangle({0.39f, 0.38f}, {0.63f, 0.38f}, {0.51f, 0.22f}, Rgb(0x8a5a44));
        b.Triangle({0.39f, 0.38f}, {0.51f, 0.38f}, {0.51f, 0.22f}, Rgb(0x74483a));
        for (int i = 0; i < 9; ++i) {
            const float t = static_cast<float>(i) / 8;
            b.Disc({0.4f + t * 0.22f, 0.375f - std::sin(t * kPi) * 0.05f}, 0.03f + 0.01f * (i % 3),
                   Rgb(i % 2 == 0 ? 0x6fae4e : 0x88c25a));
        }
        b.Disc({0.5f, 0.28f}, 0.028f, Rgb(0x7fbb58));
        b.Box({0.535f, 0.44f}, {0.575f, 0.52f}, 0.012f, Rgb(0x5a3a2a));
        b.Box({0.54f, 0.45f}, {0.57f, 0.51f}, 0.008f, Rgb(0xffd47a));
        b.Glow({0.555f, 0.48f}, 0.06f, Rgb(0xffd47a, 0.5f));
        b.Box({0.485f, 0.52f}, {0.52f, 0.66f}, 0.015f, Rgb(0x6a4630));
        // The wheel on the mill's left wall: a rim, spokes and paddles, moss on its rim.
        const Vec2 hub{0.36f, 0.5f};
        constexpr float kR = 0.15f;
        b.Ring(hub, kR, 0.03f, Rgb(0x7a5236));
        b.Ring(hub, kR * 0.7f, 0.016f, Rgb(0x8a6040));
        for (int i = 0; i < 10; ++i) {
            const float a = static_cast<float>(i) * 2 * kPi / 10 + 0.2f;
            const Vec2 dir{std::cos(a) * Brush::kX, std::sin(a)};
            b.Line(hub, {hub.x + dir.x * kR, hub.y + dir.y * kR}, 0.014f, Rgb(0x8a6040));
            b.Line({hub.x + dir.x * kR * 0.95f, hub.y + dir.y * kR * 0.95f},
                   {hub.x + dir.x * kR * 1.22f, hub.y + dir.y * kR * 1.22f}, 0.03f, Rgb(0x6a4630));
        }
        b.Disc(hub, 0.025f, Rgb(0x4a3222));
        b.Disc({hub.x - 0.04f, hub.y - 0.13f}, 0.022f, Rgb(0x7fbb58));
        b.Disc({hub.x + 0.035f, hub.y - 0.12f}, 0.018f, Rgb(0x6fae4e));
        // The flume bringing the water over the top of the wheel.
        b.Line({0.2f, 0.31f}, {0.35f, 0.33f}, 0.025f, Rgb(0x6a4630));
        b.Line({0.2f, 0.305f}, {0.35f, 0.325f}, 0.012f, Rgb(0x9fd8ee));
    }
    // The stream running across the front, white where the wheel churns it.
    b.Box({0, 0.66f}, {1, 0.82f}, 0, Rgb(0x6fbcd8));
    b.Oval({0.5f, 0.66f}, {1.4f, 0.03f}, Rgb(0x4f9ab8));
    auto ripples = b.Random(3);
    for (int i = 0; i < 18; ++i) {
        const float x = ripples.Range(0, 1), y = ripples.Range(0.69f, 0.8f);
        b.Line({x, y}, {x + 0.04f, y}, 0.008f, Rgb(0xe6f6fb, 0.8f));
    }
    b.Oval({0.36f, 0.67f}, {0.16f, 0.03f}, Rgb(0xffffff, 0.85f));
    b.Disc({0.3f, 0.65f}, 0.02f, Rgb(0xffffff, 0.8f));
    b.Disc({0.42f, 0.645f}, 0.016f, Rgb(0xffffff, 0.8f));
    // Mossy stones and grass along the near bank.
    b.Gradient(0.82f, 1, Rgb(0x6aa150), Rgb(0x4e8040));
    for (const float x : {0.08f, 0.7f, 0.9f}) {
        b.Oval({x, 0.8f}, {0.06f, 0.035f}, Rgb(0x8f9a8a));
        b.Oval({x - 0.006f, 0.785f}, {0.05f, 0.02f}, Rgb(0x7fbb58));
    }
    auto tufts = b.Random(4);
    for (int i = 0; i < 16; ++i) b.Grass({tufts.Range(0, 1), tufts.Range(0.88f, 1)}, 0.06f, Rgb(0x3f7a38));
    for (int i = 0; i < 10; ++i) b.Disc({tufts.Range(0, 1), tufts.Range(0.86f, 0.98f)}, 0.01f, Rgb(0xfff4e0));
}

// さくら貝の浜: a great pink shell on the sand of a sunny beach, the waves breaking behind it.
void ShellBeach(Brush& b, bool landmark) {
    b.Gradient(0, 0.46f, Rgb(0x6cc0ee), Rgb(0xd6f0fa));
    b.Sun({0.14f, 0.16f}, 0.07f, Rgb(0xfff6c8));
    b.Cloud({0.5f, 0.16f}, 0.07f, Rgb(0xffffff, 0.95f));
    b.Cloud({0.86f, 0.24f}, 0.09f, Rgb(0xffffff, 0.9f));
    // The sea to the horizon, glittering, and a far island.
    b.Gradient(0.46f, 0.66f, Rgb(0x3aa0cf), Rgb(0x7fd2dc));
    b.Oval({0.8f, 0.465f}, {0.22f, 0.03f}, Rgb(0x5f9fa0));
    auto glitter = b.Random(1);
    for (int i = 0; i < 24; ++i) {
        const float x = glitter.Range(0, 1), y = glitter.Range(0.48f, 0.62f);
        b.Line({x, y}, {x + glitter.Range(0.01f, 0.03f), y}, 0.007f, Rgb(0xffffff, 0.8f));
    }
    // Foam where the waves run up the sand.
    b.Gradient(0.64f, 1, Rgb(0xf6dcc0), Rgb(0xf9e8cf));
    for (float x = -0.05f; x < 1.1f; x += 0.07f) {
        b.Oval({x, 0.645f}, {0.1f, 0.022f}, Rgb(0xffffff, 0.95f));
        b.Oval({x + 0.035f, 0.68f}, {0.07f, 0.012f}, Rgb(0xbfe6ea, 0.6f));
    }
    b.Oval({0.5f, 0.72f}, {1.4f, 0.02f}, Rgb(0xe8c8a8, 0.6f));
    if (landmark) {
        // The sakura shell: a fan of ribs from its hinge, scalloped at the rim, pearly where the sun
        // catches it, with its shadow on the sand.
        const Vec2 hinge{0.46f, 0.64f};
        constexpr float kR = 0.38f;
        b.Oval({hinge.x + 0.01f, hinge.y + 0.02f}, {0.3f, 0.04f}, Rgb(0xd8b090, 0.6f));
        constexpr int kRibs = 11;
        for (int i = 0; i < kRibs; ++i) {
            const float a0 = kPi * (1.08f + 0.84f * static_cast<float>(i) / kRibs);
            const float a1 = kPi * (1.08f + 0.84f * static_cast<float>(i + 1) / kRibs);
            const Vec2 p0{hinge.x + std::cos(a0) * kR * Brush::kX, hinge.y + std::sin(a0) * kR};
            const Vec2 p1{hinge.x + std::cos(a1) * kR * Brush::kX, hinge.y + std::sin(a1) * kR};
            const Color rib = Rgb(i % 2 == 0 ? 0xf7a6bb : 0xfbbfcd);
            b.Triangle(hinge, p0, p1, rib);
            b.Disc({(p0.x + p1.x) / 2, (p0.y + p1.y) / 2}, 0.04f, rib);
            b.Line(hinge, p0, 0.008f, Rgb(0xe0869c));
        }
        b.Glow({hinge.x - 0.03f, hinge.y - 0.24f}, 0.14f, Rgb(0xffffff, 0.6f));
        b.Oval(hinge, {0.07f, 0.035f}, Rgb(0xe8909f));
        // Small shells and a pebble about it.
        b.Oval({0.64f, 0.7f}, {0.035f, 0.022f}, Rgb(0xf4b0c0));
        b.Oval({0.27f, 0.72f}, {0.03f, 0.02f}, Rgb(0xfbd0d8));
        b.Oval({0.3f, 0.66f}, {0.02f, 0.014f}, Rgb(0xc8b8a8));
    }
    auto sand = b.Random(2);
    for (int i = 0; i < 30; ++i) b.Disc({sand.Range(0, 1), sand.Range(0.74f, 1)}, 0.006f, Rgb(0xd8b890, 0.8f));
    for (int i = 0; i < 6; ++i) {
        b.Oval({sand.Range(0, 1), sand.Range(0.8f, 0.97f)}, {0.022f, 0.014f}, Rgb(0xf6b4c4, 0.9f));
    }
}

// 鈴鳴りの竹林: tall jointed bamboo in green light, a cord strung between two stalks with little gold
// bells hanging from it.
void BambooGrove(Brush& b, bool landmark) {
    b.Gradient(0, 0.76f, Rgb(0xeaf4d2), Rgb(0xbcdcaa));
    // Light falling slant through the leaves.
    for (const float x : {0.2f, 0.45f, 0.72f}) {
        b.Triangle({x, 0}, {x + 0.1f, 0}, {x + 0.2f, 0.8f}, Rgb(0xffffe8, 0.25f));
    }
    auto random = b.Random(1);
    // Stalks far off, pale, then nearer and greener; each with its joints and a lit edge.
    auto stalks = [&](int count, float width, Color color, float from, float to) {
        for (int i = 0; i < count; ++i) {
            const float x = random.Range(from, to);
            const float w = width * random.Range(0.8f, 1.2f);
            b.Box({x, 0}, {x + w * Brush::kX, 0.8f}, 0, color);
            b.Box({x + w * Brush::kX * 0.65f, 0}, {x + w * Brush::kX * 0.85f, 0.8f}, 0, Shade(color, 1.25f));
            for (float y = random.Range(0.02f, 0.14f); y < 0.8f; y += 0.16f) {
                b.Line({x, y}, {x + w * Brush::kX, y}, w * 0.18f, Shade(color, 0.8f));
            }
        }
    };
    stalks(14, 0.03f, Rgb(0xb0d098), -0.02f, 1);
    stalks(8, 0.05f, Rgb(0x86b86a), -0.02f, 1);
    // Leaves in the crowns.
    for (int i = 0; i < 60; ++i) {
        const Vec2 at{random.Range(-0.02f, 1.02f), random.Range(0, 0.22f)};
        const float a = random.Range(0.3f, 1.2f) * (random.Below(2) == 0 ? 1.0f : -1.0f);
        b.Line(at, {at.x + std::cos(a) * 0.06f * Brush::kX, at.y + std::sin(std::abs(a)) * 0.06f}, 0.022f,
               Rgb(random.Below(2) == 0 ? 0x5f9a4a : 0x78b058, 0.9f));
    }
    // The moss and the stone path.
    b.Gradient(0.72f, 1, Rgb(0x7aa858), Rgb(0x55804a));
    b.Oval({0.5f, 0.73f}, {1.3f, 0.03f}, Rgb(0x7aa858));
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>(i) / 4;
        b.Oval({0.5f + (t - 0.5f) * 0.08f, 0.76f + t * 0.2f}, {0.05f + t * 0.05f, 0.02f + t * 0.015f}, Rgb(0xc8c4b0));
    }
    // Two near stalks that hold the cord.
    for (const float x : {0.27f, 0.68f}) {
        b.Box({x, 0}, {x + 0.07f * Brush::kX, 0.84f}, 0.01f, Rgb(0x4f8a3a));
        b.Box({x + 0.045f * Brush::kX, 0}, {x + 0.06f * Brush::kX, 0.84f}, 0, Rgb(0x7cb85a));
        for (float y = 0.1f; y < 0.84f; y += 0.18f) {
            b.Line({x - 0.003f, y}, {x + 0.073f * Brush::kX, y}, 0.014f, Rgb(0x36683a));
        }
        b.Line({x + 0.07f * Brush::kX, 0.12f}, {x + 0.16f * Brush::kX, 0.06f}, 0.012f, Rgb(0x4f8a3a));
    }
    if (landmark) {
        // A red cord between them; five bells hang from it on threads.
        const Vec2 left{0.28f, 0.26f}, right{0.69f, 0.26f};
        auto cord = [&](float t) { return Vec2{left.x + (right.x - left.x) * t, left.y + std::sin(t * kPi) * 0.08f}; };
        for (int i = 0; i < 16; ++i) {
            b.Line(cord(static_cast<float>(i) / 16), cord(static_cast<float>(i + 1) / 16), 0.012f, Rgb(0xc8403a));
        }
        for (int i = 1; i <= 5; ++i) {
            const Vec2 top = cord(static_cast<float>(i) / 6);
            const float drop = 0.1f + 0.05f * static_cast<float>(i % 2);
            const Vec2 bell{top.x, top.y + drop};
            b.Line(top, bell, 0.006f, Rgb(0xc8403a));
            b.Glow(bell, 0.09f, Rgb(0xfff0a0, 0.5f));
            b.Oval({bell.x, bell.y + 0.045f}, {0.062f, 0.02f}, Rgb(0xb88a2a));
            b.Disc({bell.x, bell.y + 0.026f}, 0.055f, Rgb(0xe8b840));
            b.Disc({bell.x - 0.016f, bell.y + 0.01f}, 0.018f, Rgb(0xfff0b8));
            b.Line({bell.x - 0.04f * Brush::kX, bell.y + 0.045f}, {bell.x + 0.04f * Brush::kX, bell.y + 0.045f}, 0.006f,
                   Rgb(0x7a5a1a));
            b.Disc({bell.x, bell.y + 0.075f}, 0.012f, Rgb(0x7a5a1a));
        }
    }
    // Ferns in front.
    for (int i = 0; i < 12; ++i) b.Grass({random.Range(0, 1), random.Range(0.9f, 1.02f)}, 0.08f, Rgb(0x3f6e3a));
}

// 眠れる時計塔: the clock tower asleep over the roofs of its town in the first of the night, the moon up
// and its hands at rest.
void ClockTower(Brush& b, bool landmark) {
    b.Gradient(0, 0.35f, Rgb(0x1e2452), Rgb(0x4a3f7e));
    b.Gradient(0.35f, 0.78f, Rgb(0x4a3f7e), Rgb(0xd6909a));
    auto stars = b.Random(1);
    for (int i = 0; i < 40; ++i) {
        const Vec2 at{stars.Range(0, 1), stars.Range(0, 0.42f)};
        b.Disc(at, stars.Range(0.004f, 0.009f), Rgb(0xfdf6e0, stars.Range(0.5f, 1)));
    }
    b.Sparkle({0.2f, 0.14f}, 0.025f, Rgb(0xfdf6e0));
    b.Sparkle({0.64f, 0.08f}, 0.02f, Rgb(0xfdf6e0));
    b.Glow({0.8f, 0.22f}, 0.26f, Rgb(0xfff0c0, 0.45f));
    b.Crescent({0.8f, 0.22f}, 0.09f, {0.823f, 0.19f}, Rgb(0xfff0b8));
    b.Cloud({0.9f, 0.36f}, 0.05f, Rgb(0x8a78a8, 0.7f));
    // The town's roofs, a window lit here and there.
    auto roofs = b.Random(2);
    for (float x = -0.02f; x < 1.02f; x += roofs.Range(0.05f, 0.08f)) {
        const float w = roofs.Range(0.04f, 0.07f), top = roofs.Range(0.5f, 0.58f);
        b.Box({x, top}, {x + w, 0.72f}, 0, Rgb(0x3a2f58));
        b.Triangle({x - 0.006f, top + 0.002f}, {x + w + 0.006f, top + 0.002f}, {x + w / 2, top - 0.06f}, Rgb(0x2f2648));
        if (roofs.Below(3) != 0) {
            const Vec2 at{x + w * roofs.Range(0.3f, 0.7f), top + 0.06f};
            b.Glow(at, 0.03f, Rgb(0xffc870, 0.6f));
            b.Box({at.x - 0.006f, at.y - 0.014f}, {at.x + 0.006f, at.y + 0.014f}, 0.004f, Rgb(0xffd890));
        }
    }
    if (landmark) {
        // The tower: stone lit by the moon on one side, a round clock face with its hands hanging at
        // half past six, a gallery, a pointed roof with a weathervane and a lamp low in its window.
        const float cx = 0.47f, half = 0.05f;
        b.Box({cx - half, 0.26f}, {cx + half, 0.72f}, 0.01f, Rgb(0x8a82a8));
        b.Box({cx + half * 0.3f, 0.26f}, {cx + half, 0.72f}, 0, Rgb(0x6a6290));
        b.Box({cx - half * 1.3f, 0.25f}, {cx + half * 1.3f, 0.28f}, 0.01f, Rgb(0x5a5280));
        b.Triangle({cx - half * 1.3f, 0.255f}, {cx + half * 1.3f, 0.255f}, {cx, 0.07f}, Rgb(0x4a3f72));
        b.Triangle({cx, 0.255f}, {cx + half * 1.3f, 0.255f}, {cx, 0.07f}, Rgb(0x3a3060));
        b.Line({cx, 0.07f}, {cx, 0.03f}, 0.008f, Rgb(0xe8c878));
        b.Triangle({cx, 0.03f}, {cx + 0.025f, 0.04f}, {cx, 0.05f}, Rgb(0xe8c878));
        const Vec2 face{cx - 0.004f, 0.37f};
        b.Glow(face, 0.12f, Rgb(0xfff0c0, 0.4f));
        b.Disc(face, 0.075f, Rgb(0xc8a858));
        b.Disc(face, 0.062f, Rgb(0xfff4d8));
        for (int i = 0; i < 12; ++i) {
            const float a = static_cast<float>(i) * kPi / 6;
            b.Disc({face.x + std::cos(a) * 0.05f * Brush::kX, face.y + std::sin(a) * 0.05f}, 0.005f, Rgb(0x6a5a7a));
        }
        b.Line(face, {face.x - 0.004f * Brush::kX, face.y + 0.04f}, 0.009f, Rgb(0x3a3050));
        b.Line(face, {face.x + 0.008f * Brush::kX, face.y + 0.052f}, 0.006f, Rgb(0x3a3050));
        b.Disc(face, 0.01f, Rgb(0x3a3050));
        b.Box({cx - 0.015f, 0.5f}, {cx + 0.01f, 0.58f}, 0.012f, Rgb(0x2a2444));
        b.Box({cx - 0.011f, 0.51f}, {cx + 0.006f, 0.57f}, 0.008f, Rgb(0xffcf78));
        b.Glow({cx - 0.002f, 0.54f}, 0.06f, Rgb(0xffcf78, 0.5f));
    }
    // The hill the town stands on, and fireflies over the grass.
    b.Hills(0.68f, 0.1f, Rgb(0x2a2444), 3);
    auto flies = b.Random(3);
    for (int i = 0; i < 12; ++i) b.Glow({flies.Range(0, 1), flies.Range(0.76f, 0.98f)}, 0.02f, Rgb(0xfff0a0, 0.9f));
}

// 蜜色の花畑: a field of golden flowers in the afternoon sun, two straw hives on a bench and bees about
// them.
void HoneyField(Brush& b, bool landmark) {
    b.Gradient(0, 0.58f, Rgb(0xf8c070), Rgb(0xfff0cc));
    b.Sun({0.2f, 0.3f}, 0.08f, Rgb(0xfff6d0), 0.42f);
    b.Cloud({0.72f, 0.14f}, 0.07f, Rgb(0xfff8ee, 0.9f));
    b.Hills(0.48f, 0.12f, Rgb(0xd8b870), 5);
    b.Hills(0.56f, 0.1f, Rgb(0xc8a048), 6);
    // Rows of flowers, small and hazy far off, bigger near.
    auto random = b.Random(1);
    constexpr std::array<unsigned, 5> kPetals{0xffd84a, 0xf8b030, 0xfff0a0, 0xf49ab8, 0xffffff};
    for (int row = 0; row < 6; ++row) {
        const float y = 0.62f + static_cast<float>(row) * 0.07f, size = 0.01f + static_cast<float>(row) * 0.005f;
        for (float x = random.Range(0, 0.03f); x < 1.02f; x += size * 2.2f * Brush::kX + random.Range(0, 0.02f)) {
            const Vec2 at{x, y + random.Range(-0.02f, 0.02f)};
            b.Disc(at, size, Rgb(kPetals[static_cast<size_t>(random.Below(5))]));
            b.Disc(at, size * 0.4f, Rgb(0xc07a20));
        }
    }
    if (landmark) {
        // A plank bench with two straw skeps, their bands shaded, a dark door low in each.
        b.Box({0.35f, 0.56f}, {0.6f, 0.585f}, 0.008f, Rgb(0x8a5a34));
        b.Box({0.37f, 0.58f}, {0.385f, 0.68f}, 0, Rgb(0x6a4226));
        b.Box({0.565f, 0.58f}, {0.58f, 0.68f}, 0, Rgb(0x6a4226));
        for (const float x : {0.42f, 0.53f}) {
            for (int band = 0; band < 5; ++band) {
                const float t = static_cast<float>(band) / 4;
                const float w = 0.13f - t * 0.06f;
                b.Oval({x, 0.53f - t * 0.16f}, {w, 0.05f}, Rgb(band % 2 == 0 ? 0xe8b050 : 0xd49a3a));
            }
            b.Disc({x, 0.34f}, 0.035f, Rgb(0xe8b050));
            b.Oval({x + 0.02f, 0.46f}, {0.04f, 0.1f}, Rgb(0xfff0b0, 0.25f));
            b.Oval({x, 0.545f}, {0.028f, 0.02f}, Rgb(0x4a2a14));
        }
        b.Oval({0.475f, 0.58f}, {0.02f, 0.012f}, Rgb(0xf8a820));
        // Bees on looping flights.
        auto bees = b.Random(2);
        for (int i = 0; i < 7; ++i) {
            const Vec2 at{bees.Range(0.28f, 0.7f), bees.Range(0.22f, 0.5f)};
            for (int d = 1; d <= 4; ++d) {
                b.Disc({at.x - static_cast<float>(d) * 0.012f, at.y + std::sin(static_cast<float>(d)) * 0.02f}, 0.004f,
                       Rgb(0x8a6a3a, 0.6f));
            }
            b.Oval({at.x - 0.004f, at.y - 0.018f}, {0.014f, 0.02f}, Rgb(0xffffff, 0.85f));
            b.Oval(at, {0.025f, 0.017f}, Rgb(0xf8c830));
            b.Line({at.x - 0.003f, at.y - 0.014f}, {at.x - 0.003f, at.y + 0.014f}, 0.007f, Rgb(0x3a2a1a));
            b.Line({at.x + 0.005f, at.y - 0.014f}, {at.x + 0.005f, at.y + 0.014f}, 0.007f, Rgb(0x3a2a1a));
        }
    }
    // Tall flowers nodding in the front.
    for (int i = 0; i < 9; ++i) {
        const Vec2 at{random.Range(0, 1), random.Range(0.9f, 1)};
        b.Line(at, {at.x + 0.01f, at.y - 0.12f}, 0.01f, Rgb(0x6a9a3a));
        b.Disc({at.x + 0.01f, at.y - 0.12f}, 0.04f, Rgb(kPetals[static_cast<size_t>(i % 4)]));
        b.Disc({at.x + 0.01f, at.y - 0.12f}, 0.015f, Rgb(0xb06a18));
    }
}

// 霜ふり鉱山: a mine's timbered mouth in a snowy cliff, a lantern lit beside it, blue crystals glinting
// by the rails that run out of it.
void FrostMine(Brush& b, bool landmark) {
    b.Gradient(0, 0.74f, Rgb(0x9cc0e4), Rgb(0xeef4fb));
    b.Cloud({0.15f, 0.15f}, 0.07f, Rgb(0xffffff, 0.85f));
    b.Cloud({0.85f, 0.1f}, 0.06f, Rgb(0xffffff, 0.8f));
    // The cliff: grey-blue rock in ledges, snow on every ledge.
    b.Triangle({0.02f, 0.7f}, {0.32f, 0.14f}, {0.6f, 0.7f}, Rgb(0x7a8aa8));
    b.Triangle({0.3f, 0.7f}, {0.66f, 0.1f}, {0.98f, 0.7f}, Rgb(0x6a7a98));
    b.Triangle({0.66f, 0.1f}, {0.98f, 0.7f}, {0.8f, 0.7f}, Rgb(0x5a6888));
    for (const Vec2 rock :
         {Vec2{0.14f, 0.6f}, Vec2{0.3f, 0.52f}, Vec2{0.5f, 0.5f}, Vec2{0.7f, 0.53f}, Vec2{0.88f, 0.6f}}) {
        b.Oval(rock, {0.34f, 0.2f}, Rgb(0x73839f));
        b.Oval({rock.x + 0.04f, rock.y + 0.04f}, {0.22f, 0.14f}, Rgb(0x68789a));
    }
    for (const Vec2 snow :
         {Vec2{0.32f, 0.17f}, Vec2{0.66f, 0.13f}, Vec2{0.2f, 0.36f}, Vec2{0.5f, 0.34f}, Vec2{0.8f, 0.36f}}) {
        b.Oval(snow, {0.12f, 0.03f}, Rgb(0xf4f8ff));
        b.Oval({snow.x + 0.02f, snow.y + 0.02f}, {0.06f, 0.02f}, Rgb(0xf4f8ff));
    }
    auto random = b.Random(1);
    for (int i = 0; i < 14; ++i) {
        const Vec2 at{random.Range(0.12f, 0.88f), random.Range(0.4f, 0.68f)};
        b.Line(at, {at.x + random.Range(0.02f, 0.05f), at.y + random.Range(-0.01f, 0.02f)}, 0.008f, Rgb(0x5a6a88));
    }
    if (landmark) {
        // The mouth: dark within, warm from a light deep inside, held up by timbers.
        b.Box({0.4f, 0.36f}, {0.56f, 0.72f}, 0.12f, Rgb(0x1a1a2a));
        b.Glow({0.48f, 0.62f}, 0.12f, Rgb(0xffb860, 0.4f));
        b.Box({0.39f, 0.38f}, {0.41f, 0.72f}, 0.004f, Rgb(0x7a5232));
        b.Box({0.55f, 0.38f}, {0.57f, 0.72f}, 0.004f, Rgb(0x6a4428));
        b.Box({0.375f, 0.35f}, {0.585f, 0.39f}, 0.008f, Rgb(0x8a6038));
        b.Oval({0.48f, 0.345f}, {0.24f, 0.025f}, Rgb(0xf4f8ff));
        // The lantern on its hook.
        const Vec2 lamp{0.61f, 0.45f};
        b.Line({0.585f, 0.37f}, {lamp.x, 0.37f}, 0.008f, Rgb(0x3a2a1a));
        b.Line({lamp.x, 0.37f}, {lamp.x, lamp.y - 0.03f}, 0.005f, Rgb(0x3a2a1a));
        b.Glow(lamp, 0.14f, Rgb(0xffc870, 0.7f));
        b.Box({lamp.x - 0.012f, lamp.y - 0.03f}, {lamp.x + 0.012f, lamp.y + 0.03f}, 0.008f, Rgb(0xffe0a0));
        b.Box({lamp.x - 0.014f, lamp.y - 0.036f}, {lamp.x + 0.014f, lamp.y - 0.026f}, 0.003f, Rgb(0x3a2a1a));
        b.Box({lamp.x - 0.014f, lamp.y + 0.026f}, {lamp.x + 0.014f, lamp.y + 0.036f}, 0.003f, Rgb(0x3a2a1a));
        // Crystals in clusters on either side, each with a light face and a glint.
        auto crystal = [&](Vec2 foot, float h, float lean, unsigned color) {
            const Vec2 tip{foot.x + lean * Brush::kX, foot.y - h};
            const float w = h * 0.22f * Brush::kX;
            b.Triangle({foot.x - w, foot.y}, {foot.x + w, foot.y}, tip, Rgb(color));
            b.Triangle({foot.x, foot.y}, {foot.x + w, foot.y}, tip, Shade(Rgb(color), 1.35f));
        };
        crystal({0.33f, 0.7f}, 0.2f, -0.04f, 0x6ac8f0);
        crystal({0.36f, 0.7f}, 0.13f, 0.03f, 0x8ad8f8);
        crystal({0.3f, 0.7f}, 0.1f, -0.06f, 0x9ae0ff);
        crystal({0.64f, 0.7f}, 0.16f, 0.04f, 0x7ad0f4);
        crystal({0.67f, 0.7f}, 0.09f, 0.06f, 0xa8e8ff);
        b.Sparkle({0.32f, 0.53f}, 0.03f, Rgb(0xffffff));
        b.Sparkle({0.65f, 0.56f}, 0.025f, Rgb(0xffffff));
        b.Sparkle({0.37f, 0.6f}, 0.018f, Rgb(0xffffff));
    }
    // Snow in front, the rails running out of the mouth, and falling flakes.
    b.Gradient(0.7f, 1, Rgb(0xe6eef8), Rgb(0xf6f9ff));
    b.Oval({0.5f, 0.71f}, {1.3f, 0.025f}, Rgb(0xe6eef8));
    b.Line({0.45f, 0.72f}, {0.36f, 1.0f}, 0.012f, Rgb(0x6a5a5a));
    b.Line({0.51f, 0.72f}, {0.6f, 1.0f}, 0.012f, Rgb(0x6a5a5a));
    for (int i = 0; i < 6; ++i) {
        const float t = static_cast<float>(i) / 5, y = 0.74f + t * 0.24f;
        b.Line({0.445f - t * 0.09f, y}, {0.515f + t * 0.09f, y}, 0.014f, Rgb(0x8a6a4a));
    }
    for (int i = 0; i < 40; ++i)
        b.Disc({random.Range(0, 1), random.Range(0, 1)}, random.Range(0.004f, 0.009f), Rgb(0xffffff, 0.9f));
}

// 雲上の市場: stalls under striped awnings on a deck above the clouds, bunting between them and a
// balloon drifting by.
void CloudMarket(Brush& b, bool landmark) {
    b.Gradient(0, 0.84f, Rgb(0x7cbcf0), Rgb(0xfbe6ee));
    b.Glow({0.86f, 0.18f}, 0.3f, Rgb(0xfff4d8, 0.8f));
    b.Cloud({0.1f, 0.2f}, 0.06f, Rgb(0xffffff, 0.85f));
    // A balloon far off.
    b.Disc({0.86f, 0.22f}, 0.05f, Rgb(0xf08a7a));
    b.Oval({0.86f, 0.22f}, {0.02f, 0.05f}, Rgb(0xf8c060));
    b.Box({0.853f, 0.28f}, {0.867f, 0.3f}, 0.003f, Rgb(0x8a5a34));
    // Cloud banks below, far and near.
    auto random = b.Random(1);
    for (float x = -0.05f; x < 1.1f; x += random.Range(0.07f, 0.12f))
        b.Disc({x, 0.6f}, random.Range(0.08f, 0.13f), Rgb(0xf4eef8));
    if (landmark) {
        // The deck, three stalls on it.
        b.Box({0.18f, 0.62f}, {0.8f, 0.67f}, 0.01f, Rgb(0xb07a4a));
        b.Box({0.18f, 0.655f}, {0.8f, 0.67f}, 0, Rgb(0x8a5a34));
        struct Stall {
            float x, w, top;
            unsigned stripe;
        };
        constexpr std::array<Stall, 3> kStalls{
            {{0.21f, 0.17f, 0.34f, 0xe8604a}, {0.4f, 0.19f, 0.28f, 0x3aa8a0}, {0.6f, 0.17f, 0.36f, 0xe8a830}}};
        for (size_t s = 0; s < kStalls.size(); ++s) {
            const Stall& st = kStalls[s];
            b.Box({st.x + 0.008f, st.top + 0.06f}, {st.x + 0.016f, 0.62f}, 0, Rgb(0x6a4226));
            b.Box({st.x + st.w - 0.016f, st.top + 0.06f}, {st.x + st.w - 0.008f, 0.62f}, 0, Rgb(0x6a4226));
            // The counter with its goods: fruit, jars, a loaf.
            b.Box({st.x, 0.52f}, {st.x + st.w, 0.62f}, 0.01f, Rgb(0xd8a870));
            b.Box({st.x, 0.59f}, {st.x + st.w, 0.62f}, 0, Rgb(0xb88850));
            for (int g = 0; g < 5; ++g) {
                const float gx = st.x + st.w * (0.15f + 0.17f * static_cast<float>(g));
                const unsigned goods[3] = {0xf06a5a, 0xf8c848, 0x8ac060};
                b.Disc({gx, 0.505f}, 0.022f, Rgb(goods[(s + static_cast<size_t>(g)) % 3]));
            }
            // The awning: stripes, a scalloped edge, a light on its top.
            const int stripes = 6;
            for (int i = 0; i < stripes; ++i) {
                const float x0 = st.x - 0.01f + (st.w + 0.02f) * static_cast<float>(i) / stripes;
                const float x1 = st.x - 0.01f + (st.w + 0.02f) * static_cast<float>(i + 1) / stripes;
                const Color c = i % 2 == 0 ? Rgb(st.stripe) : Rgb(0xfff8f0);
                b.Box({x0, st.top}, {x1, st.top + 0.07f}, 0, c);
                b.Disc({(x0 + x1) / 2, st.top + 0.07f}, (x1 - x0) / Brush::kX / 2, c);
            }
            b.Triangle({st.x - 0.01f, st.top + 0.002f}, {st.x + st.w + 0.01f, st.top + 0.002f},
                       {st.x + st.w / 2, st.top - 0.07f}, Shade(Rgb(st.stripe), 0.85f));
            b.Disc({st.x + st.w / 2, st.top - 0.075f}, 0.012f, Rgb(0xfff0b0));
        }
        // Bunting strung over the stalls.
        for (int i = 0; i < 14; ++i) {
            const float x = 0.2f + 0.04f * static_cast<float>(i),
                        y = 0.2f + std::sin(static_cast<float>(i) * 0.45f) * 0.02f;
            b.Triangle({x, y}, {x + 0.03f, y}, {x + 0.015f, y + 0.05f},
                       Rgb(i % 3 == 0   ? 0xe8604a
                           : i % 3 == 1 ? 0x3aa8a0
                                        : 0xf8c848));
        }
        b.Line({0.2f, 0.2f}, {0.76f, 0.2f}, 0.005f, Rgb(0x8a6a4a));
    }
    // The near clouds hiding the deck's underside.
    for (float x = -0.05f; x < 1.1f; x += random.Range(0.06f, 0.1f)) {
        b.Disc({x, 0.78f + random.Range(-0.03f, 0.03f)}, random.Range(0.1f, 0.15f), Rgb(0xfffbff));
    }
    b.Gradient(0.82f, 1, Rgb(0xfffbff), Rgb(0xf2e8f6));
    for (int i = 0; i < 6; ++i)
        b.Oval({random.Range(0, 1), random.Range(0.86f, 0.98f)}, {0.12f, 0.02f}, Rgb(0xe4d8ee, 0.8f));
}

// わすれ路の書庫: tall shelves of old books in the dark, a lamp on the reading desk lighting them warm.
void ForgottenArchive(Brush& b, bool landmark) {
    b.Gradient(0, 1, Rgb(0x241a30), Rgb(0x3a2a34));
    auto random = b.Random(1);
    constexpr std::array<unsigned, 7> kSpines{0x8a3a3a, 0x3a5a7a, 0x4a7a4a, 0xb08a3a, 0x6a4a7a, 0x9a6a4a, 0x2f4a5a};
    // Bookcases across the room, tops lost in the dark; every shelf full, a book leaning here and there.
    for (float x0 = 0.02f; x0 < 0.98f; x0 += 0.24f) {
        const float x1 = x0 + 0.22f;
        b.Box({x0, 0.02f}, {x1, 0.8f}, 0.006f, Rgb(0x4a3020));
        for (float y = 0.06f; y < 0.76f; y += 0.15f) {
            b.Box({x0 + 0.01f, y}, {x1 - 0.01f, y + 0.13f}, 0, Rgb(0x2a1a14));
            for (float bx = x0 + 0.012f; bx < x1 - 0.02f;) {
                const float w = random.Range(0.008f, 0.016f), h = random.Range(0.08f, 0.12f);
                b.Box({bx, y + 0.13f - h}, {bx + w, y + 0.13f}, 0.002f,
                      Shade(Rgb(kSpines[static_cast<size_t>(random.Below(7))]), 0.8f));
                b.Line({bx + w * 0.2f, y + 0.13f - h * 0.8f}, {bx + w * 0.8f, y + 0.13f - h * 0.8f}, 0.004f,
                       Rgb(0xd8b870, 0.6f));
                bx += w + 0.002f;
            }
            b.Box({x0 + 0.005f, y + 0.13f}, {x1 - 0.005f, y + 0.145f}, 0, Rgb(0x6a4428));
        }
    }
    // The darkness above and at the sides, where the lamp does not reach.
    b.Gradient(0, 0.1f, Rgb(0x140e1c, 0.8f), Rgb(0x140e1c, 0));
    b.Glow({-0.04f, 0.45f}, 0.95f, Rgb(0x0e0814, 0.9f));
    b.Glow({1.04f, 0.45f}, 0.95f, Rgb(0x0e0814, 0.9f));
    b.Gradient(0.8f, 1, Rgb(0x2a1a18), Rgb(0x1a1010));
    if (landmark) {
        // The lamp's light on the shelves and the floor.
        b.Glow({0.47f, 0.44f}, 0.42f, Rgb(0xffc060, 0.65f));
        // The desk, a stack of books and an open one, the lamp on it.
        b.Box({0.32f, 0.6f}, {0.62f, 0.64f}, 0.006f, Rgb(0x7a4a2a));
        b.Box({0.34f, 0.64f}, {0.36f, 0.82f}, 0, Rgb(0x5a3420));
        b.Box({0.58f, 0.64f}, {0.6f, 0.82f}, 0, Rgb(0x5a3420));
        b.Box({0.35f, 0.56f}, {0.42f, 0.6f}, 0.004f, Rgb(0x8a3a3a));
        b.Box({0.355f, 0.52f}, {0.41f, 0.56f}, 0.004f, Rgb(0x3a5a7a));
        b.Box({0.36f, 0.49f}, {0.405f, 0.52f}, 0.004f, Rgb(0xb08a3a));
        b.Triangle({0.52f, 0.6f}, {0.56f, 0.575f}, {0.6f, 0.6f}, Rgb(0xf4e8cc));
        b.Triangle({0.5f, 0.6f}, {0.52f, 0.6f}, {0.56f, 0.575f}, Rgb(0xe4d4b0));
        const Vec2 flame{0.47f, 0.44f};
        b.Box({0.455f, 0.55f}, {0.485f, 0.6f}, 0.008f, Rgb(0xb08a3a));
        b.Line({0.47f, 0.55f}, {0.47f, 0.5f}, 0.012f, Rgb(0xb08a3a));
        b.Glow(flame, 0.12f, Rgb(0xfff0b0, 0.9f));
        b.Oval(flame, {0.03f, 0.06f}, Rgb(0xfff4d0, 0.7f));
        b.Oval({flame.x, flame.y + 0.01f}, {0.012f, 0.025f}, Rgb(0xffd060));
        b.Box({0.45f, 0.37f}, {0.49f, 0.5f}, 0.03f, Rgb(0xfff0c0, 0.25f));
        // Dust drifting in the light.
        for (int i = 0; i < 16; ++i) {
            b.Disc({random.Range(0.3f, 0.64f), random.Range(0.15f, 0.55f)}, 0.005f, Rgb(0xfff0c0, 0.7f));
        }
    }
}

using Painter = void (*)(Brush&, bool);
constexpr std::array<Painter, kPlaceCount> kPainters{Mill,       ShellBeach, BambooGrove, ClockTower,
                                                     HoneyField, FrostMine,  CloudMarket, ForgottenArchive};

// The painting over a frame: whatever the frame's shape, the middle part of the picture that fits it.
class PlacePicture final : public UI::Image {
public:
    explicit PlacePicture(std::string name) : Image(std::move(name)) {}
    void Draw(UI::DrawContext& context, const UI::LayoutBox& box) override {
        SetTexture(Texture(), Art::VisiblePart({ExpeditionPlaceArt::kWidth, ExpeditionPlaceArt::kHeight}, box.size));
        Image::Draw(context, box);
    }
};

size_t PainterIndex(int placeId) { return static_cast<size_t>((placeId > 0 ? placeId - 1 : 0) % kPlaceCount); }

}  // namespace

Render::TextureData ExpeditionPlaceArt::PaintPicture(int placeId, bool withLandmark) {
    Art::TextureCanvas canvas(kWidth, kHeight, Color{0, 0, 0, 1});
    Brush brush(canvas);
    kPainters[PainterIndex(placeId)](brush, withLandmark);
    return canvas.ToTexture();
}

Render::TextureId ExpeditionPlaceArt::Texture(int placeId) {
    const size_t index = PainterIndex(placeId);
    return Art::MeshCache::Instance().PaintedTexture("expedition/place/" + std::to_string(index + 1),
                                                     [index] { return PaintPicture(static_cast<int>(index) + 1); });
}

void ExpeditionPlaceArt::Paint(UI::Image& frame, int placeId) {
    auto& picture = frame.Add<PlacePicture>("Painting");
    picture.Stretch();
    picture.SetCornerRadius(frame.CornerRadius());
    picture.SetTexture(Texture(placeId));
}

}  // namespace Velmora

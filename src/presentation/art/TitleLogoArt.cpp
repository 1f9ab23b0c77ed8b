#include "presentation/art/TitleLogoArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "presentation/art/MeshCache.h"
#include "presentation/art/TextureCanvas.h"

namespace Velmora::Art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A pen stroke through points in the letter's own units: x to the right, y down, 0 at the top of the
// capitals and 1 on the baseline (a character's box for the subtitle). `weight` scales the pen.
struct Stroke {
    std::vector<Vec2> points;
    float weight = 1;
};
struct Glyph {
    float advance = 1;
    std::vector<Stroke> strokes;
};

// Points along an ellipse from angle `from` to `to` (radians; y down, so growing angles turn clockwise).
std::vector<Vec2> Arc(Vec2 centre, Vec2 radius, float from, float to, int steps = 32) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back({centre.x + radius.x * std::cos(t), centre.y + radius.y * std::sin(t)});
    }
    return points;
}
std::vector<Vec2> Join(std::vector<Vec2> a, const std::vector<Vec2>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// A hand-placed curve made smooth: Catmull-Rom through the points.
std::vector<Vec2> Smooth(const std::vector<Vec2>& p, int steps = 6) {
    if (p.size() < 3) return p;
    std::vector<Vec2> out;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const Vec2 p0 = p[i == 0 ? 0 : i - 1], p1 = p[i], p2 = p[i + 1], p3 = p[std::min(i + 2, p.size() - 1)];
        for (int s = 0; s < steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps), t2 = t * t, t3 = t2 * t;
            out.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                          0.5f);
        }
    }
    out.push_back(p.back());
    return out;
}

// The name's letters: a high-contrast V with little serifs, rounded lower-case letters, the "l" a lamp
// post under its capital bar (the star above it is its flame).
std::vector<Glyph> NameGlyphs() {
    const Vec2 bowl{0.265f, 0.275f};
    return {
        {0.78f,
         {{{{0, 0}, {0.39f, 1}}, 1.3f},
          {{{0.39f, 1}, {0.78f, 0}}, 0.7f},
          {{{-0.08f, 0}, {0.12f, 0}}, 0.45f},
          {{{0.68f, 0}, {0.86f, 0}}, 0.45f}}},
        {0.58f,
         {{{{0.03f, 0.72f}, {0.55f, 0.72f}}, 0.7f},
          {Arc({0.29f, 0.725f}, bowl, 0, -(2 * kPi - 0.75f)), 1.05f}}},
        {0.34f,
         {{Join({{0.12f, 0.02f}}, Join(Arc({0.25f, 0.86f}, {0.13f, 0.13f}, kPi, kPi / 2, 10), {{0.33f, 0.95f}})),
           1.1f},
          {{{0.0f, 0.02f}, {0.24f, 0.02f}}, 0.5f}}},
        {0.82f,
         {{{{0.06f, 0.45f}, {0.06f, 1}}, 1.0f},
          {Join(Arc({0.235f, 0.64f}, {0.175f, 0.19f}, kPi, 2 * kPi, 16), {{0.41f, 1}}), 0.95f},
          {Join(Arc({0.585f, 0.64f}, {0.175f, 0.19f}, kPi, 2 * kPi, 16), {{0.76f, 1}}), 0.95f}}},
        {0.58f, {{Arc({0.29f, 0.725f}, bowl, 0, 2 * kPi, 40), 1.05f}}},
        {0.44f,
         {{{{0.06f, 0.45f}, {0.06f, 1}}, 1.0f},
          {Arc({0.27f, 0.70f}, {0.21f, 0.24f}, kPi, 1.72f * kPi, 16), 0.85f},
          {{{0.40f, 0.52f}, {0.41f, 0.535f}}, 1.3f}}},
        {0.62f,
         {{Arc({0.27f, 0.75f}, {0.235f, 0.25f}, 0, 2 * kPi, 40), 1.0f},
          {Join({{0.51f, 0.46f}}, Join(Arc({0.6f, 0.92f}, {0.09f, 0.08f}, kPi, kPi / 2, 8), {{0.66f, 0.97f}})),
           1.05f}}},
    };
}

// The subtitle's characters, 星 灯 り の 遠 征 記, stroke by stroke in their boxes.
std::vector<Glyph> SubtitleGlyphs() {
    using P = std::vector<Vec2>;
    auto glyph = [](std::initializer_list<P> strokes) {
        Glyph g;
        for (const P& s : strokes) g.strokes.push_back({s.size() > 2 ? Smooth(s, 3) : s, 1});
        return g;
    };
    return {
        glyph({{{0.24f, 0.05f}, {0.24f, 0.42f}},
               {{0.24f, 0.05f}, {0.76f, 0.05f}, {0.76f, 0.42f}},
               {{0.24f, 0.235f}, {0.76f, 0.235f}},
               {{0.24f, 0.42f}, {0.76f, 0.42f}},
               {{0.33f, 0.49f}, {0.18f, 0.69f}},
               {{0.26f, 0.61f}, {0.84f, 0.61f}},
               {{0.52f, 0.49f}, {0.52f, 0.95f}},
               {{0.26f, 0.78f}, {0.78f, 0.78f}},
               {{0.08f, 0.95f}, {0.92f, 0.95f}}}),
        glyph({{{0.1f, 0.32f}, {0.14f, 0.46f}},
               {{0.36f, 0.3f}, {0.3f, 0.44f}},
               {{0.23f, 0.1f}, {0.23f, 0.6f}, {0.15f, 0.78f}, {0.05f, 0.92f}},
               {{0.24f, 0.62f}, {0.38f, 0.86f}},
               {{0.46f, 0.17f}, {0.96f, 0.17f}},
               {{0.72f, 0.17f}, {0.72f, 0.9f}, {0.64f, 0.84f}}}),
        glyph({{{0.3f, 0.14f}, {0.27f, 0.5f}, {0.34f, 0.6f}},
               {{0.64f, 0.1f}, {0.7f, 0.3f}, {0.7f, 0.5f}, {0.62f, 0.74f}, {0.42f, 0.94f}}}),
        glyph({{{0.52f, 0.22f},
                {0.46f, 0.5f},
                {0.36f, 0.75f},
                {0.24f, 0.86f},
                {0.14f, 0.78f},
                {0.12f, 0.58f},
                {0.22f, 0.36f},
                {0.42f, 0.22f},
                {0.62f, 0.2f},
                {0.82f, 0.3f},
                {0.9f, 0.52f},
                {0.84f, 0.74f},
                {0.64f, 0.9f}}}),
        glyph({{{0.13f, 0.1f}, {0.2f, 0.18f}},
               {{0.04f, 0.34f}, {0.2f, 0.34f}, {0.1f, 0.5f}, {0.22f, 0.58f}},
               {{0.2f, 0.58f}, {0.2f, 0.8f}, {0.32f, 0.9f}, {0.6f, 0.93f}, {0.96f, 0.92f}},
               {{0.44f, 0.1f}, {0.84f, 0.1f}},
               {{0.64f, 0.02f}, {0.64f, 0.22f}},
               {{0.36f, 0.22f}, {0.92f, 0.22f}},
               {{0.46f, 0.3f}, {0.46f, 0.45f}},
               {{0.46f, 0.3f}, {0.82f, 0.3f}, {0.82f, 0.45f}},
               {{0.46f, 0.45f}, {0.82f, 0.45f}},
               {{0.6f, 0.5f}, {0.59f, 0.78f}},
               {{0.56f, 0.56f}, {0.38f, 0.74f}},
               {{0.64f, 0.6f}, {0.92f, 0.78f}},
               {{0.8f, 0.5f}, {0.87f, 0.56f}}}),
        glyph({{{0.26f, 0.05f}, {0.07f, 0.27f}},
               {{0.28f, 0.32f}, {0.05f, 0.58f}},
               {{0.18f, 0.45f}, {0.18f, 0.96f}},
               {{0.4f, 0.12f}, {0.94f, 0.12f}},
               {{0.67f, 0.12f}, {0.67f, 0.88f}},
               {{0.67f, 0.5f}, {0.9f, 0.5f}},
               {{0.48f, 0.4f}, {0.48f, 0.88f}},
               {{0.36f, 0.88f}, {0.97f, 0.88f}}}),
        glyph({{{0.2f, 0.03f}, {0.27f, 0.1f}},
               {{0.05f, 0.2f}, {0.42f, 0.2f}},
               {{0.12f, 0.34f}, {0.36f, 0.34f}},
               {{0.12f, 0.47f}, {0.36f, 0.47f}},
               {{0.12f, 0.6f}, {0.12f, 0.92f}},
               {{0.12f, 0.6f}, {0.37f, 0.6f}, {0.37f, 0.92f}},
               {{0.12f, 0.92f}, {0.37f, 0.92f}},
               {{0.52f, 0.14f}, {0.87f, 0.14f}, {0.87f, 0.46f}},
               {{0.56f, 0.46f}, {0.87f, 0.46f}},
               {{0.56f, 0.46f}, {0.56f, 0.84f}, {0.62f, 0.9f}, {0.94f, 0.9f}, {0.95f, 0.76f}}}),
    };
}

// Coverage 0..1 per pixel, painted with the canvas's soft-edged shapes.
class Mask {
public:
    Mask(int width, int height) : canvas_(width, height, Color{0, 0, 0, 0}) {}
    // A stroke of `width` pixels through points in pixels.
    void Stroke(const std::vector<Vec2>& points, float width) {
        const float w = width / static_cast<float>(std::min(canvas_.Width(), canvas_.Height()));
        for (size_t i = 0; i + 1 < points.size(); ++i) canvas_.Line(At(points[i]), At(points[i + 1]), w, kInk);
        if (points.size() == 1) canvas_.Line(At(points[0]), At(points[0]), w, kInk);
    }
    // A four-pointed star at `centre` with rays of `radius` pixels, grown by `grow` pixels all round.
    void Sparkle(Vec2 centre, float radius, float grow) {
        const float inner = radius * 0.3f + grow;
        const float outer = radius + grow;
        for (int i = 0; i < 8; ++i) {
            const float a0 = kPi / 4 * static_cast<float>(i), a1 = kPi / 4 * static_cast<float>(i + 1);
            const float r0 = i % 2 == 0 ? outer : inner, r1 = i % 2 == 0 ? inner : outer;
            canvas_.FillTriangle(At(centre), At(centre + Vec2{std::cos(a0), std::sin(a0)} * r0),
                                 At(centre + Vec2{std::cos(a1), std::sin(a1)} * r1), kInk);
        }
        canvas_.FillEllipse(At(centre), At(Vec2{inner, inner} * 1.1f), kInk);
    }
    void Triangle(Vec2 a, Vec2 b, Vec2 c) { canvas_.FillTriangle(At(a), At(b), At(c), kInk); }
    void Box(Vec2 min, Vec2 max) {
        Triangle(min, {max.x, min.y}, max);
        Triangle(min, max, {min.x, max.y});
    }
    std::vector<float> Coverage() const {
        std::vector<float> out(static_cast<size_t>(canvas_.Width() * canvas_.Height()));
        for (int y = 0; y < canvas_.Height(); ++y) {
            for (int x = 0; x < canvas_.Width(); ++x) out[static_cast<size_t>(y * canvas_.Width() + x)] = canvas_.Pixel(x, y).a;
        }
        return out;
    }

private:
    static constexpr Color kInk{1, 1, 1, 1};
    Vec2 At(Vec2 p) const {
        return {p.x / static_cast<float>(canvas_.Width()), p.y / static_cast<float>(canvas_.Height())};
    }
    TextureCanvas canvas_;
};

// A mask painted on a canvas of its own, which is let go once its coverage is read.
std::vector<float> Painted(int width, int height, const std::function<void(Mask&)>& paint) {
    Mask mask(width, height);
    paint(mask);
    return mask.Coverage();
}

// A soft copy of a mask: three box blurs of `radius` pixels each way.
std::vector<float> Blur(std::vector<float> m, int width, int height, int radius) {
    std::vector<float> tmp(m.size());
    const float n = static_cast<float>(2 * radius + 1);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y) {
            float sum = 0;
            for (int x = -radius - 1; x < width; ++x) {
                const int in = x + radius, out = x - radius - 1;
                if (in < width && in >= 0) sum += m[static_cast<size_t>(y * width + in)];
                if (out >= 0) sum -= m[static_cast<size_t>(y * width + out)];
                if (x >= 0) tmp[static_cast<size_t>(y * width + x)] = sum / n;
            }
        }
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            for (int y = -radius - 1; y < height; ++y) {
                const int in = y + radius, out = y - radius - 1;
                if (in < height && in >= 0) sum += tmp[static_cast<size_t>(in * width + x)];
                if (out >= 0) sum -= tmp[static_cast<size_t>(out * width + x)];
                if (y >= 0) m[static_cast<size_t>(y * width + x)] = sum / n;
            }
        }
    }
    return m;
}

// The picture the layers are laid on, one over the other, in plain (not premultiplied) colours.
class Layers {
public:
    Layers(int width, int height) {
        picture_.width = width;
        picture_.height = height;
        picture_.rgba.assign(static_cast<size_t>(width * height) * 4, 0);
    }
    // `colour(y)` over the picture where the mask covers it, times `alpha`.
    void Over(const std::vector<float>& mask, const std::function<Color(int y)>& colour, float alpha = 1) {
        for (int y = 0; y < picture_.height; ++y) {
            const Color c = colour(y);
            for (int x = 0; x < picture_.width; ++x) {
                const size_t i = static_cast<size_t>(y * picture_.width + x);
                const float s = std::clamp(mask[i] * alpha * c.a, 0.0f, 1.0f);
                if (s <= 0) continue;
                uint8_t* d = &picture_.rgba[i * 4];
                const float da = static_cast<float>(d[3]) / 255.0f;
                const float a = s + da * (1 - s);
                const float k = da * (1 - s) / 255.0f;
                d[0] = Byte((c.r * s + static_cast<float>(d[0]) * k) / a);
                d[1] = Byte((c.g * s + static_cast<float>(d[1]) * k) / a);
                d[2] = Byte((c.b * s + static_cast<float>(d[2]) * k) / a);
                d[3] = Byte(a);
            }
        }
    }
    Render::TextureData Take() { return std::move(picture_); }

private:
    static uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
    Render::TextureData picture_;
};

Color Lerp(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Lays glyphs out on a line: each glyph's strokes in pixels, `em` pixels to the unit, from `origin`
// (the top-left of the first glyph's box), `gap` units between the glyphs' advances.
std::vector<std::pair<std::vector<Vec2>, float>> LayOut(const std::vector<Glyph>& glyphs, Vec2 origin, float em,
                                                        float gap) {
    std::vector<std::pair<std::vector<Vec2>, float>> strokes;
    float x = 0;
    for (const Glyph& g : glyphs) {
        for (const Stroke& s : g.strokes) {
            std::vector<Vec2> points;
            for (Vec2 p : s.points) points.push_back(origin + Vec2{(x + p.x) * em, p.y * em});
            strokes.emplace_back(std::move(points), s.weight);
        }
        x += g.advance + gap;
    }
    return strokes;
}
float Width(const std::vector<Glyph>& glyphs, float gap) {
    float w = 0;
    for (const Glyph& g : glyphs) w += g.advance;
    return w + gap * static_cast<float>(glyphs.size() - 1);
}

}  // namespace

// Sizes are in design units, `kPx` pixels each.
constexpr float kPx = TitleLogoArt::kPixelsPerUnit;

Render::TextureData TitleLogoArt::PaintName() {
    const int w = NamePixels().x, h = NamePixels().y;
    const std::vector<Glyph> glyphs = NameGlyphs();
    constexpr float kGap = 0.07f, kEm = 125 * kPx, kPen = 0.14f * kEm, kEdge = 4.5f * kPx;
    // The ink runs from the flame's star (0.46 above the capitals) to just under the baseline.
    constexpr float kTop = -0.46f, kBottom = 1.08f;
    const float width = Width(glyphs, kGap);
    const Vec2 origin{(static_cast<float>(w) - width * kEm) / 2 + 0.03f * kEm,
                      (static_cast<float>(h) - (kBottom - kTop) * kEm) / 2 - kTop * kEm};
    const auto strokes = LayOut(glyphs, origin, kEm, kGap);
    // The lamp post's flame, and two small stars keeping the name company.
    const float lampX = origin.x + (glyphs[0].advance + glyphs[1].advance + 2 * kGap + 0.12f) * kEm;
    struct Star {
        Vec2 at;
        float radius;
    };
    const Star stars[] = {{{lampX, origin.y - 0.25f * kEm}, 0.2f * kEm},
                          {{origin.x - 0.2f * kEm, origin.y + 0.22f * kEm}, 0.085f * kEm},
                          {{origin.x + (width + 0.12f) * kEm, origin.y + 0.3f * kEm}, 0.11f * kEm}};
    auto letters = [&](float grow) {
        return Painted(w, h, [&](Mask& m) {
            for (const auto& [points, weight] : strokes) m.Stroke(points, kPen * weight + 2 * grow);
            for (const Star& star : stars) m.Sparkle(star.at, star.radius, grow * 0.8f);
        });
    };

    Layers picture(w, h);
    // A warm glow, the dark edge, then the gilding: pale at the capitals' tops, gold at the small
    // letters' waist, amber at the baseline.
    {
        const std::vector<float> edge = letters(kEdge);
        picture.Over(Blur(edge, w, h, static_cast<int>(std::lround(4.5f * kPx))),
                     [](int) { return Color::Rgb(0xffc870); }, 0.7f);
        picture.Over(edge, [](int) { return Color::Rgb(0x2a1836); });
    }
    const std::vector<float> fill = letters(0);
    const float capTop = origin.y, waist = origin.y + 0.5f * kEm, baseline = origin.y + kEm;
    picture.Over(fill, [=](int y) {
        const float fy = static_cast<float>(y);
        if (fy < waist) return Lerp(Color::Rgb(0xfffbea), Color::Rgb(0xf9d872), (fy - capTop) / (waist - capTop));
        return Lerp(Color::Rgb(0xf9d872), Color::Rgb(0xd98430), (fy - waist) / (baseline - waist));
    });
    // A shine along the upper edge of every stroke: where the letter is and a little above it is not.
    const size_t shineRows = static_cast<size_t>(std::lround(2.5f * kPx)) * static_cast<size_t>(w);
    std::vector<float> shine(fill.size(), 0);
    for (size_t i = shineRows; i < fill.size(); ++i) shine[i] = fill[i] * (1 - fill[i - shineRows]);
    picture.Over(Blur(shine, w, h, 1), [](int) { return Color::Rgb(0xffffff); }, 0.55f);
    return picture.Take();
}

Render::TextureData TitleLogoArt::PaintSubtitle() {
    const int w = SubtitlePixels().x, h = SubtitlePixels().y;
    const std::vector<Glyph> glyphs = SubtitleGlyphs();
    constexpr float kGap = 0.14f, kEm = 52 * kPx, kPen = 0.085f * kEm, kEdge = 3 * kPx;
    const float width = Width(glyphs, kGap);
    const Vec2 origin{(static_cast<float>(w) - width * kEm) / 2, (static_cast<float>(h) - kEm) / 2};
    const auto strokes = LayOut(glyphs, origin, kEm, kGap);

    // The ribbon: a night-blue band with swallow-tailed ends, gold rules along it, a small star at each end.
    const float top = 15 * kPx, bottom = static_cast<float>(h) - 15 * kPx, mid = static_cast<float>(h) / 2;
    const float left = 35 * kPx, right = static_cast<float>(w) - 35 * kPx;
    const float tail = 27 * kPx, notch = 10 * kPx;  // how far the tails reach past the band, how deep they are cut
    const std::vector<float> band = Painted(w, h, [&](Mask& m) {
        m.Box({left, top}, {right, bottom});
        for (float side : {-1.0f, 1.0f}) {
            const float edge = side < 0 ? left : right, end = edge + side * tail, cut = end - side * (tail - notch);
            // Each tail: two halves meeting at the notch.
            m.Triangle({edge, top}, {end, top}, {cut, mid});
            m.Triangle({edge, top}, {cut, mid}, {edge, bottom});
            m.Triangle({edge, bottom}, {cut, mid}, {end, bottom});
        }
    });
    const std::vector<float> gold = Painted(w, h, [&](Mask& m) {
        for (float y : {top + 4.5f * kPx, bottom - 4.5f * kPx}) m.Stroke({{left + 3 * kPx, y}, {right - 3 * kPx, y}}, 1.5f * kPx);
        m.Sparkle({left + 13 * kPx, mid}, 7.5f * kPx, 0);
        m.Sparkle({right - 13 * kPx, mid}, 7.5f * kPx, 0);
    });
    auto letters = [&](float grow) {
        return Painted(w, h, [&](Mask& m) {
            for (const auto& [points, weight] : strokes) m.Stroke(points, kPen * weight + 2 * grow);
        });
    };

    Layers picture(w, h);
    picture.Over(Blur(band, w, h, static_cast<int>(std::lround(2 * kPx))), [](int) { return Color::Rgb(0x0c0a20); }, 0.45f);
    picture.Over(band, [](int) { return Color::Rgb(0x1c1a48); }, 0.82f);
    picture.Over(gold, [](int) { return Color::Rgb(0xe8b85a); });
    picture.Over(letters(kEdge), [](int) { return Color::Rgb(0x100c24); });
    picture.Over(letters(0), [=](int y) {
        return Lerp(Color::Rgb(0xfff8e6), Color::Rgb(0xf2cd84), (static_cast<float>(y) - origin.y) / kEm);
    });
    return picture.Take();
}

Render::TextureId TitleLogoArt::NameTexture() {
    return MeshCache::Instance().Texture("title/logo/name", [] { return PaintName(); });
}

Render::TextureId TitleLogoArt::SubtitleTexture() {
    return MeshCache::Instance().Texture("title/logo/subtitle", [] { return PaintSubtitle(); });
}

}  // namespace Velmora::Art

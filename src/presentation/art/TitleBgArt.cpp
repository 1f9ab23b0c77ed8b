#include "presentation/art/TitleBgArt.h"

#include <array>
#include <cmath>
#include <string>

#include "presentation/art/MeshCache.h"
#include "presentation/art/TextureCanvas.h"

namespace Velmora::Art {
namespace {

struct StarSpot {
    float x, y, size, alpha;
};
// Hand-placed so the sky looks the same on every run.
constexpr std::array<StarSpot, 18> kStars{{{62, 88, 6, 0.9f},
                                           {148, 210, 4, 0.6f},
                                           {231, 64, 5, 0.8f},
                                           {318, 156, 3, 0.5f},
                                           {402, 92, 7, 1.0f},
                                           {488, 236, 4, 0.6f},
                                           {566, 128, 5, 0.8f},
                                           {668, 58, 4, 0.7f},
                                           {702, 220, 6, 0.9f},
                                           {96, 330, 3, 0.5f},
                                           {258, 302, 4, 0.6f},
                                           {618, 318, 3, 0.5f},
                                           {36, 520, 4, 0.4f},
                                           {704, 470, 4, 0.4f},
                                           {182, 452, 3, 0.35f},
                                           {560, 560, 3, 0.35f},
                                           {430, 612, 2, 0.3f},
                                           {318, 540, 3, 0.3f}}};

// A mountain: a square turned 45° whose centre sits on the horizon.
struct Peak {
    float x, size;
    int shade;  // which of the range's two colours
};
constexpr std::array<Peak, 7> kFarPeaks{
    {{-40, 420, 0}, {150, 360, 1}, {330, 460, 0}, {520, 380, 1}, {700, 440, 0}, {860, 380, 1}, {420, 300, 1}}};
constexpr std::array<Peak, 6> kNearPeaks{
    {{40, 300, 0}, {240, 260, 1}, {420, 320, 0}, {610, 280, 1}, {780, 300, 0}, {-120, 280, 1}}};
constexpr float kFarHorizon = 1060;
constexpr float kNearHorizon = 1190;
constexpr float kGroundHeight = 240;

// The look of one title variant, by its resource name.
struct TitlePalette {
    std::string_view resourceName;
    unsigned skyTop, skyBottom, haze;
    float hazeAlpha, starAlpha;
    bool crescent;  // a crescent moon; otherwise a round sun or moon
    unsigned orb;
    float orbX, orbY, orbSize;  // the orb's box: its top-left corner and its size
    unsigned far[2], near[2], groundTop, groundBottom;
};
// One variant a row: sky, haze, stars, orb, the two ranges, the ground.
// clang-format off
constexpr std::array<TitlePalette, 4> kPalettes{{
    {"TitleHarborMorning", 0x6fb8ec, 0xfde3b8, 0xfff4d8, 0.6f, 0.0f, false, 0xfff6c8, 120, 170, 120,
     {0x6d8fb5, 0x7d9ec2}, {0x3f6283, 0x4a6f91}, 0x2f4f6e, 0x1c3149},
    {"TitleLanternDusk", 0x141a46, 0xe98a5b, 0xffd7a0, 0.55f, 1.0f, true, 0xfff1c9, 560, 150, 96,
     {0x3b2f5c, 0x43356a}, {0x1d1833, 0x221c3c}, 0x1d1833, 0x0c0a18},
    {"TitleMidnightBakery", 0x04061a, 0x1f2657, 0x8a7bd8, 0.25f, 1.0f, false, 0xf3f0ff, 540, 160, 110,
     {0x1a1d44, 0x20244f}, {0x0d0f2a, 0x111433}, 0x0d0f2a, 0x05060f},
    {"TitleFickleSky", 0x4b5775, 0xc4abc9, 0xe8dff0, 0.5f, 0.35f, true, 0xf7f1ff, 150, 210, 80,
     {0x59607f, 0x646b8b}, {0x353a55, 0x3d4360}, 0x2c3048, 0x181a2a},
}};
// clang-format on
constexpr size_t kDuskLook = 1;

const TitlePalette* FindPalette(std::string_view resourceName) {
    for (const auto& p : kPalettes) {
        if (p.resourceName == resourceName) return &p;
    }
    return nullptr;
}

// Design units to the canvas's 0..1.
Vec2 At(float x, float y) {
    return {x / static_cast<float>(TitleBgArt::kWidth), y / static_cast<float>(TitleBgArt::kHeight)};
}
Vec2 Radius(float r) { return At(r, r); }

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A vertical gradient over the rows [top, bottom) in design units, blended over what is there.
void Band(TextureCanvas& canvas, float top, float bottom, Color from, Color to) {
    const float rows = static_cast<float>(canvas.Height()) / static_cast<float>(TitleBgArt::kHeight);
    const int y0 = std::max(0, static_cast<int>(std::lround(top * rows)));
    const int y1 = std::min(canvas.Height(), static_cast<int>(std::lround(bottom * rows)));
    for (int y = y0; y < y1; ++y) {
        const float t = y1 - y0 > 1 ? static_cast<float>(y - y0) / static_cast<float>(y1 - y0 - 1) : 0;
        canvas.FillRow(y, Lerp(from, to, t));
    }
}

void Range(TextureCanvas& canvas, const auto& peaks, const unsigned* colours, float horizon) {
    for (const Peak& p : peaks) {
        const float d = p.size / std::sqrt(2.0f);
        const Color c = Color::Rgb(colours[p.shade]);
        canvas.FillTriangle(At(p.x, horizon - d), At(p.x + d, horizon), At(p.x - d, horizon), c);
        canvas.FillTriangle(At(p.x - d, horizon), At(p.x + d, horizon), At(p.x, horizon + d), c);
    }
}

}  // namespace

bool TitleBgArt::HasLook(std::string_view resourceName) { return FindPalette(resourceName) != nullptr; }

Render::TextureData TitleBgArt::Paint(std::string_view resourceName) {
    const TitlePalette* found = FindPalette(resourceName);
    const TitlePalette& look = found != nullptr ? *found : kPalettes[kDuskLook];
    TextureCanvas canvas(kWidth, kHeight, Color::Rgb(look.skyTop));
    Band(canvas, 0, kHeight, Color::Rgb(look.skyTop), Color::Rgb(look.skyBottom));
    Band(canvas, kHeight * 0.45f, kHeight * 0.8f, Color::Rgb(look.haze, 0), Color::Rgb(look.haze, look.hazeAlpha));
    if (look.starAlpha > 0) {
        for (const StarSpot& star : kStars) {
            canvas.FillEllipse(At(star.x + star.size / 2, star.y + star.size / 2), Radius(star.size / 2),
                               Color{1, 0.97f, 0.88f, star.alpha * look.starAlpha});
        }
    }
    const float r = look.orbSize / 2;
    const Vec2 orb = At(look.orbX + r, look.orbY + r);
    if (look.crescent) {
        // The bite shows the sky and its stars behind the moon.
        canvas.FillCrescent(orb, Radius(r),
                            At(look.orbX + look.orbSize * 0.27f + r, look.orbY - look.orbSize * 0.1f + r),
                            Color::Rgb(look.orb));
    } else {
        canvas.FillEllipse(orb, Radius(r), Color::Rgb(look.orb));
    }
    Range(canvas, kFarPeaks, look.far, kFarHorizon);
    Range(canvas, kNearPeaks, look.near, kNearHorizon);
    Band(canvas, kHeight - kGroundHeight, kHeight, Color::Rgb(look.groundTop), Color::Rgb(look.groundBottom));
    return canvas.ToTexture();
}

Render::TextureId TitleBgArt::Texture(std::string_view resourceName) {
    return MeshCache::Instance().Texture("title/" + std::string(resourceName),
                                         [resourceName] { return Paint(resourceName); });
}

}  // namespace Velmora::Art

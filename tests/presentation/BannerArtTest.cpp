// The banner's emblem as painted: a tower dark against the night under a full moon, in a gold rim,
// round, with the lamp lit in its window.
#include <gtest/gtest.h>

#include "presentation/UiTheme.h"
#include "presentation/art/BannerArt.h"

namespace Velmora::Art {
namespace {

struct Rgba {
    int r, g, b, a;
};
Rgba At(const Render::TextureData& t, float u, float v) {
    const int x = static_cast<int>(u * static_cast<float>(t.width)), y = static_cast<int>(v * static_cast<float>(t.height));
    const uint8_t* p = &t.rgba[static_cast<size_t>((y * t.width + x) * 4)];
    return {p[0], p[1], p[2], p[3]};
}
int Distance(Rgba p, Color c) {
    return std::abs(p.r - static_cast<int>(c.r * 255)) + std::abs(p.g - static_cast<int>(c.g * 255)) +
           std::abs(p.b - static_cast<int>(c.b * 255));
}

TEST(BannerArtTest, TheEmblemIsATowerUnderAFullMoonInAGoldRim) {
    const Render::TextureData t = BannerArt::PaintEmblem();
    ASSERT_EQ(t.width, BannerArt::kSize);
    EXPECT_EQ(At(t, 0.02f, 0.02f).a, 0) << "round: the corners are clear";
    EXPECT_LT(Distance(At(t, 0.5f, 0.03f), UiTheme::kGoldDeep), 40) << "the rim at the top is gold";
    EXPECT_LT(Distance(At(t, 0.7f, 0.34f), BannerArt::kMoon), 40) << "the moon beside the tower's top";
    // Up the middle: the tower's shaft from the hill to the roof's point, with the lamp in it.
    for (float v : {0.3f, 0.42f, 0.7f, 0.85f}) {
        EXPECT_LT(Distance(At(t, 0.5f, v), BannerArt::kTower), 40) << "the tower at height " << v;
    }
    const Rgba lamp = At(t, 0.5f, 0.52f);
    EXPECT_GT(lamp.r, 200);
    EXPECT_GT(lamp.r, lamp.b + 100) << "a warm lamp in the window";
    // Beside the shaft, the night sky.
    EXPECT_LT(Distance(At(t, 0.25f, 0.5f), BannerArt::kNight), 60);
}

}  // namespace
}  // namespace Velmora::Art

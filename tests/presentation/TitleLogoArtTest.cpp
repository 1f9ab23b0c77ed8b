// The title's logo as painted: the name's letters gilded, edged and glowing, spread along the picture
// and apart from one another; the subtitle's seven characters light on their dark ribbon.
#include <gtest/gtest.h>

#include <functional>

#include "presentation/art/TitleLogoArt.h"

namespace Velmora::Art {
namespace {

struct Rgba {
    int r, g, b, a;
};
Rgba At(const Render::TextureData& t, int x, int y) {
    const uint8_t* p = &t.rgba[static_cast<size_t>((y * t.width + x) * 4)];
    return {p[0], p[1], p[2], p[3]};
}
// Runs of neighbouring pixel columns holding a pixel of the kind, and how many pixels of it there are.
struct Found {
    int runs = 0, pixels = 0, first = -1, last = -1;
};
Found Look(const Render::TextureData& t, const std::function<bool(Rgba)>& kind) {
    Found f;
    bool inRun = false;
    for (int x = 0; x < t.width; ++x) {
        int here = 0;
        for (int y = 0; y < t.height; ++y) here += kind(At(t, x, y)) ? 1 : 0;
        if (here > 0 && !inRun) ++f.runs;
        if (here > 0 && f.first < 0) f.first = x;
        if (here > 0) f.last = x;
        inRun = here > 0;
        f.pixels += here;
    }
    return f;
}

TEST(TitleLogoArtTest, TheNamesLettersAreGildedEdgedAndGlowing) {
    const Render::TextureData name = TitleLogoArt::PaintName();
    ASSERT_EQ(name.width, TitleLogoArt::NamePixels().x);
    ASSERT_EQ(name.height, TitleLogoArt::NamePixels().y);
    const Found gilded = Look(name, [](Rgba p) { return p.a > 230 && p.r > 215 && p.g > 130 && p.b < 200; });
    const Found edge = Look(name, [](Rgba p) { return p.a > 230 && p.r < 70 && p.g < 70 && p.b < 90; });
    const Found glow = Look(name, [](Rgba p) { return p.a > 10 && p.a < 150; });
    EXPECT_GT(gilded.pixels, 10000);
    EXPECT_GT(edge.pixels, 5000);
    EXPECT_GT(glow.pixels, 5000);
    EXPECT_GE(gilded.runs, 5) << "letters apart, not one smear";
    EXPECT_GT(gilded.last - gilded.first, name.width * 4 / 5) << "the name spread along the picture";
    EXPECT_EQ(At(name, 0, 0).a, 0) << "nothing but the letters: the sky shows around them";
}

TEST(TitleLogoArtTest, TheSubtitlesCharactersAreLightOnTheirRibbon) {
    const Render::TextureData subtitle = TitleLogoArt::PaintSubtitle();
    ASSERT_EQ(subtitle.width, TitleLogoArt::SubtitlePixels().x);
    const Found letters = Look(subtitle, [](Rgba p) { return p.a > 230 && p.r > 230 && p.g > 200; });
    const Found ribbon = Look(subtitle, [](Rgba p) { return p.a > 150 && p.r < 50 && p.g < 50 && p.b > 50; });
    EXPECT_GE(letters.runs, 7) << "seven characters, each of its own strokes";
    EXPECT_GT(letters.pixels, 2500);
    EXPECT_GT(ribbon.pixels, letters.pixels) << "the ribbon shows between and around the strokes";
    EXPECT_LT(ribbon.first, letters.first);
    EXPECT_GT(ribbon.last, letters.last);
}

}  // namespace
}  // namespace Velmora::Art

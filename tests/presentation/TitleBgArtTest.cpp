// The title backgrounds as painted: each variant its own sky at the design's size, an unknown one the
// dusk look, and a crescent moon whose bite shows the sky behind it.
#include <gtest/gtest.h>

#include "presentation/art/TextureCanvas.h"
#include "presentation/art/TitleBgArt.h"

namespace Velmora::Art {
namespace {

uint32_t PixelAt(const Render::TextureData& t, int x, int y) {
    const uint8_t* p = &t.rgba[static_cast<size_t>((y * t.width + x) * 4)];
    return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

TEST(TitleBgArtTest, EachVariantPaintsItsOwnSkyAndAnUnknownOneTheDusk) {
    const auto morning = TitleBgArt::Paint("TitleHarborMorning");
    const auto dusk = TitleBgArt::Paint("TitleLanternDusk");
    const auto unknown = TitleBgArt::Paint("TitleNoSuchPlace");
    ASSERT_EQ(morning.width, TitleBgArt::kWidth);
    ASSERT_EQ(morning.height, TitleBgArt::kHeight);
    EXPECT_EQ(PixelAt(morning, 375, 0), 0x6fb8ecu) << "the sky's zenith at the top";
    EXPECT_EQ(PixelAt(dusk, 375, 0), 0x141a46u);
    EXPECT_EQ(unknown.rgba, dusk.rgba);
    EXPECT_FALSE(TitleBgArt::HasLook("TitleNoSuchPlace"));
}

TEST(TextureCanvasCrescent, TheBiteShowsWhatWasPaintedBefore) {
    const Color sky = Color::Rgb(0x202040), moon = Color::Rgb(0xfff0c0);
    TextureCanvas canvas(100, 100, sky);
    // A moon at the centre, bitten by the same disc moved up and to the right.
    canvas.FillCrescent({0.5f, 0.5f}, {0.3f, 0.3f}, {0.65f, 0.4f}, moon);
    const auto t = canvas.ToTexture();
    EXPECT_EQ(PixelAt(t, 28, 55), 0xfff0c0u) << "the lit edge, away from the bite";
    EXPECT_EQ(PixelAt(t, 62, 42), 0x202040u) << "inside the bite: the sky";
    EXPECT_EQ(PixelAt(t, 95, 95), 0x202040u) << "outside the moon";
}

}  // namespace
}  // namespace Velmora::Art

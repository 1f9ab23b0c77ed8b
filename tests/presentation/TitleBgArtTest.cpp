// The title backgrounds: every variant of the tables is a drawn scene of its own, an unknown one the
// dusk scene; and the canvas's crescent, whose bite shows what was painted before.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "master/MasterDataManager.h"
#include "platform/headless/SoftwareRenderer.h"
#include "presentation/art/TextureCanvas.h"
#include "presentation/art/TitleBgArt.h"
#include "support/HeadlessTest.h"

namespace Velmora::Art {
namespace {

uint32_t PixelAt(const Render::TextureData& t, int x, int y) {
    const uint8_t* p = &t.rgba[static_cast<size_t>((y * t.width + x) * 4)];
    return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

class TitleBgArtTest : public Testing::HeadlessTest {
protected:
    // The variant's scene drawn small, in the picture's shape: enough to tell a scene from a flat or an
    // empty one.
    Render::TextureData Drawn(std::string_view resourceName) {
        auto* renderer = dynamic_cast<Render::SoftwareRenderer*>(&Rt().Platform().Renderer());
        EXPECT_NE(renderer, nullptr);
        if (renderer == nullptr) return {};
        Render::Frame frame;
        frame.scene = TitleBgArt::Scene(resourceName);
        return renderer->DrawPicture(frame, TitleBgArt::kWidth / 6, TitleBgArt::kHeight / 6);
    }
};

TEST_F(TitleBgArtTest, EveryVariantIsADrawnSceneOfItsOwn) {
    std::vector<std::vector<uint8_t>> pictures;
    for (const auto& row : Master::MasterDataManager::Instance().TitleMaster().param) {
        SCOPED_TRACE(row.ResourceName());
        EXPECT_TRUE(TitleBgArt::HasLook(row.ResourceName()));
        const Render::TextureData picture = Drawn(row.ResourceName());
        std::set<uint32_t> colours;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) colours.insert(PixelAt(picture, x, y));
        }
        EXPECT_GT(colours.size(), 300u) << "sky, scenery and figures, not a flat picture";
        for (const auto& other : pictures) EXPECT_NE(picture.rgba, other) << "each variant looks like itself";
        pictures.push_back(picture.rgba);
    }
    EXPECT_EQ(pictures.size(), 4u);
}

TEST_F(TitleBgArtTest, AnUnknownVariantShowsTheDusk) {
    EXPECT_FALSE(TitleBgArt::HasLook("TitleNoSuchPlace"));
    EXPECT_EQ(Drawn("TitleNoSuchPlace").rgba, Drawn("TitleLanternDusk").rgba);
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

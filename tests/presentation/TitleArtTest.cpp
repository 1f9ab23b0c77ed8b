// The title's pictures: every variant of the tables is a drawn scene of its own, and pictures painted
// taller than the design show on every screen shape without being stretched.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "master/MasterDataManager.h"
#include "platform/headless/SoftwareRenderer.h"
#include "presentation/art/PictureFit.h"
#include "presentation/art/TitleBgArt.h"
#include "support/HeadlessTest.h"

namespace Velmora::Art {
namespace {

class TitleArtTest : public Testing::HeadlessTest {};

TEST_F(TitleArtTest, EveryVariantIsADrawnSceneOfItsOwn) {
    auto* renderer = dynamic_cast<Render::SoftwareRenderer*>(&Rt().Platform().Renderer());
    ASSERT_NE(renderer, nullptr);
    std::vector<std::vector<uint8_t>> pictures;
    for (const auto& row : Master::MasterDataManager::Instance().TitleMaster().param) {
        SCOPED_TRACE(row.ResourceName());
        EXPECT_TRUE(TitleBgArt::HasLook(row.ResourceName()));
        Render::Frame frame;
        frame.scene = TitleBgArt::Scene(row.ResourceName());
        // Small, in the picture's shape: enough to tell a scene from a flat or an empty one.
        const Render::TextureData picture =
            renderer->DrawPicture(frame, TitleBgArt::kWidth / 6, TitleBgArt::kHeight / 6);
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
            colours.insert((uint32_t{picture.rgba[i]} << 16) | (uint32_t{picture.rgba[i + 1]} << 8) |
                           picture.rgba[i + 2]);
        }
        EXPECT_GT(colours.size(), 300u) << "sky, scenery and figures, not a flat picture";
        for (const auto& other : pictures) EXPECT_NE(picture.rgba, other) << "each variant looks like itself";
        pictures.push_back(picture.rgba);
    }
    EXPECT_EQ(pictures.size(), 4u);
}

TEST(PictureFitTest, AScreenShowsTheMiddleOfThePictureInItsOwnShape) {
    struct Case {
        Vec2 picture, screen;
        Rect shown;
    };
    const Vec2 tall{750, 1680};
    for (const Case& c : {
             Case{tall, {750, 1334}, {0, (1 - 1334.0f / 1680) / 2, 1, 1334.0f / 1680}},  // the design
             Case{tall, {1080, 2340}, {0, (1 - 2340.0f / 1080 / 2.24f) / 2, 1, 2340.0f / 1080 / 2.24f}},
             Case{tall, {375, 840}, {0, 0, 1, 1}},                                       // the picture's own shape
             Case{tall, {750, 2000}, {(1 - 1680.0f / 2000) / 2, 0, 1680.0f / 2000, 1}},  // taller: the middle columns
             Case{tall, {1334, 750}, {0, (1 - 750.0f / 1334 / 2.24f) / 2, 1, 750.0f / 1334 / 2.24f}},
             Case{tall, {0, 0}, {0, 0, 1, 1}},
             Case{{0, 0}, {750, 1334}, {0, 0, 1, 1}},  // a picture that does not say its size
         }) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        const Rect part = VisiblePart(c.picture, c.screen);
        EXPECT_NEAR(part.x, c.shown.x, 1e-5f);
        EXPECT_NEAR(part.y, c.shown.y, 1e-5f);
        EXPECT_NEAR(part.w, c.shown.w, 1e-5f);
        EXPECT_NEAR(part.h, c.shown.h, 1e-5f);
        if (c.picture.x > 0 && c.screen.x > 0) {
            // Unstretched: the part shown has the screen's shape.
            EXPECT_NEAR(part.h * c.picture.y / (part.w * c.picture.x), c.screen.y / c.screen.x, 1e-4f);
        }
    }
}

}  // namespace
}  // namespace Velmora::Art

// The guide's painted portrait: her face shows on the lit paper, in her own colours, with clear space
// round the lantern and the flame.
#include <gtest/gtest.h>

#include <cstdlib>

#include "meta/TutorialGuideArt.h"

namespace Velmora {
namespace {

// How many opaque pixels of a rectangle (0..1 of the picture) are close to `c`.
int Near(const Render::TextureData& picture, Color c, float x0, float y0, float x1, float y1) {
    int count = 0;
    for (int y = static_cast<int>(y0 * static_cast<float>(picture.height));
         y < static_cast<int>(y1 * static_cast<float>(picture.height)); ++y) {
        for (int x = static_cast<int>(x0 * static_cast<float>(picture.width));
             x < static_cast<int>(x1 * static_cast<float>(picture.width)); ++x) {
            const uint8_t* p = &picture.rgba[static_cast<size_t>((y * picture.width + x) * 4)];
            if (p[3] < 250) continue;
            const int d = std::abs(p[0] - static_cast<int>(c.r * 255)) + std::abs(p[1] - static_cast<int>(c.g * 255)) +
                          std::abs(p[2] - static_cast<int>(c.b * 255));
            count += d <= 24 ? 1 : 0;
        }
    }
    return count;
}

TEST(TutorialGuideArtTest, HerFaceShowsOnTheLitPaperWithClearSpaceAround) {
    const auto look = TutorialGuideArt::Look();
    const Render::TextureData lantern = TutorialGuideArt::PaintLantern();
    ASSERT_GT(lantern.width, 0);
    ASSERT_EQ(lantern.rgba.size(), static_cast<size_t>(lantern.width * lantern.height * 4));
    // Both eyes, each on its side of the face, over the paper's bright middle.
    EXPECT_GT(Near(lantern, look.eyes, 0.3f, 0.4f, 0.5f, 0.6f), 10) << "the left eye";
    EXPECT_GT(Near(lantern, look.eyes, 0.5f, 0.4f, 0.7f, 0.6f), 10) << "the right eye";
    EXPECT_GT(Near(lantern, look.skin, 0.25f, 0.3f, 0.75f, 0.7f), 1000) << "the lit paper round her face";
    for (const auto& picture : {lantern, TutorialGuideArt::PaintFlame(), TutorialGuideArt::PaintHalo()}) {
        EXPECT_EQ(picture.rgba[3], 0) << "a clear corner: the town shows round her";
        EXPECT_EQ(picture.rgba[picture.rgba.size() - 1], 0);
    }
    EXPECT_GT(Near(TutorialGuideArt::PaintFlame(), look.accent, 0.3f, 0.3f, 0.7f, 0.95f), 20) << "the flame's gold";
}

}  // namespace
}  // namespace Velmora

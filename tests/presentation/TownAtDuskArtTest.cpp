#include <gtest/gtest.h>

#include "presentation/art/TownAtDuskArt.h"

namespace Velmora::Art {
namespace {

// The town picture is painted once, taller than any screen; each screen shows the full width and the
// middle rows of its own shape, so nothing is ever stretched.
TEST(TownAtDuskArtTest, AScreenShowsTheMiddleOfThePictureInItsOwnShape) {
    struct Case {
        Vec2 screen;
        float shownRows;
    };
    const float picture = static_cast<float>(TownAtDuskArt::kHeight) / TownAtDuskArt::kWidth;
    for (const Case& c : {Case{{750, 1334}, 1334.0f / 750 / picture}, Case{{750, 1625}, 1625.0f / 750 / picture},
                          Case{{750, 2000}, 1.0f}, Case{{0, 0}, 1.0f}}) {
        SCOPED_TRACE(c.screen.y);
        const Rect part = TownAtDuskArt::VisiblePart(c.screen);
        EXPECT_FLOAT_EQ(part.x, 0);
        EXPECT_FLOAT_EQ(part.w, 1);
        EXPECT_NEAR(part.h, c.shownRows, 1e-5f);
        EXPECT_NEAR(part.y + part.h / 2, 0.5f, 1e-5f) << "centred";
    }
}

}  // namespace
}  // namespace Velmora::Art

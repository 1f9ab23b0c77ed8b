// Pictures painted taller than the design (the title's, the town's) show on every screen shape
// without being stretched.
#include <gtest/gtest.h>

#include <string>

#include "presentation/art/PictureFit.h"

namespace Velmora::Art {
namespace {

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

// Fitting the design layout to screens of other shapes.
#include <gtest/gtest.h>

#include "platform/ui/LetterBoxManager.h"

namespace Velmora::UI {
namespace {

TEST(LetterBoxManagerTest, ScreensTallerKeepTheWidthWiderMatchTheHeight) {
    struct Case {
        float width, height;
        bool matchesHeight;
        Vec2 reference;
    };
    const Case cases[] = {
        {1080, 2340, false, {750, 1625}},  // 2.167: taller than the design's 1.779
        {1536, 2048, true, {750, 1334}},   // 1.333: wider
        {750, 1334, false, {750, 1334}},   // the design itself
        {0, 0, false, {750, 1334}},        // a window not yet sized
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(LetterBoxManager::MatchesHeight(c.width, c.height), c.matchesHeight);
        const Vec2 r = CanvasScaleAdjuster::ReferenceResolution(c.width, c.height);
        EXPECT_FLOAT_EQ(r.x, c.reference.x);
        EXPECT_FLOAT_EQ(r.y, c.reference.y);
    }
}

}  // namespace
}  // namespace Velmora::UI

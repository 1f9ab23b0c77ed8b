// The places' paintings: every place painted as a scene of its own, its landmark where both frames
// that show the painting keep it in view (above the name band, clear of the portrait on the list), and
// headless painting only what a picture shows. With VELMORA_TEST_PICTURES=DIR set the paintings are
// kept there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "expedition/ExpeditionPlaceArt.h"
#include "platform/ImageFile.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessBackend.h"
#include "presentation/art/PictureFit.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

using Render::TextureData;

// Where a frame shows the painting and what covers part of it, in the frame's own units.
struct FrameShape {
    const char* name;
    Vec2 size;
    float bandHeight;    // the name band along the bottom
    float portraitLeft;  // the expedition's portrait from here to the right edge; the width: none
};
// The list's button picture (the list 662 wide, the picture 5 in from the button's edges) and the
// place screen's picture.
constexpr FrameShape kList{"list", {652, 180}, 58, 652 - 140};
constexpr FrameShape kScreen{"place screen", {670, 290}, 60, 670};

int Difference(const TextureData& a, const TextureData& b, size_t pixel) {
    int sum = 0;
    for (size_t c = 0; c < 3; ++c) sum += std::abs(a.rgba[pixel * 4 + c] - b.rgba[pixel * 4 + c]);
    return sum;
}

struct LandmarkSeen {
    int pixels = 0;     // of the landmark in the whole painting
    int clear = 0;      // of those the frame shows uncovered
    int clearArea = 0;  // pixels of the painting the frame shows uncovered
};

// The landmark is what painting it changes; counted where the frame shows the painting uncovered.
LandmarkSeen Seen(const TextureData& with, const TextureData& without, const FrameShape& frame) {
    const Rect part = Art::VisiblePart({static_cast<float>(with.width), static_cast<float>(with.height)}, frame.size);
    LandmarkSeen seen;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            // The pixel's place in the frame, in the frame's units.
            const float fx = ((static_cast<float>(x) + 0.5f) / static_cast<float>(with.width) - part.x) / part.w;
            const float fy = ((static_cast<float>(y) + 0.5f) / static_cast<float>(with.height) - part.y) / part.h;
            const bool clear = fx >= 0 && fx < frame.portraitLeft / frame.size.x && fy >= 0 &&
                               fy < 1 - frame.bandHeight / frame.size.y;
            seen.clearArea += clear ? 1 : 0;
            if (Difference(with, without, static_cast<size_t>(y * with.width + x)) < 60) continue;
            ++seen.pixels;
            seen.clear += clear ? 1 : 0;
        }
    }
    return seen;
}

void Keep(const TextureData& picture, const std::string& name) {
    const char* dir = std::getenv("VELMORA_TEST_PICTURES");
    if (dir == nullptr) return;
    auto png = ImageFile::EncodePng(picture);
    ASSERT_TRUE(png);
    std::ofstream(std::filesystem::path(dir) / name, std::ios::binary) << *png;
}

TEST(ExpeditionPlaceArtTest, EveryPlaceIsItsOwnSceneWithItsLandmarkInViewOnBothFrames) {
    constexpr int kPlaces = 8;
    std::vector<TextureData> paintings;
    for (int placeId = 1; placeId <= kPlaces; ++placeId) {
        SCOPED_TRACE(placeId);
        const TextureData with = ExpeditionPlaceArt::PaintPicture(placeId);
        const TextureData without = ExpeditionPlaceArt::PaintPicture(placeId, false);
        ASSERT_EQ(with.width, ExpeditionPlaceArt::kWidth);
        ASSERT_EQ(with.height, ExpeditionPlaceArt::kHeight);
        Keep(with, "place" + std::to_string(placeId) + ".png");
        for (const FrameShape& frame : {kList, kScreen}) {
            const LandmarkSeen seen = Seen(with, without, frame);
            // Most of it where the player sees it, and big enough to tell the place by.
            EXPECT_GE(seen.clear, seen.pixels * 3 / 4) << "the landmark is hidden on the " << frame.name;
            EXPECT_GE(seen.clear, seen.clearArea / 30) << "the landmark is a speck on the " << frame.name;
        }
        paintings.push_back(with);
    }
    // No two places alike: on average the pixels of any two differ plainly.
    for (size_t a = 0; a < paintings.size(); ++a) {
        for (size_t b = a + 1; b < paintings.size(); ++b) {
            int64_t sum = 0;
            const size_t count = paintings[a].rgba.size() / 4;
            for (size_t p = 0; p < count; ++p) sum += Difference(paintings[a], paintings[b], p);
            EXPECT_GT(sum / static_cast<int64_t>(count), 60) << "places " << a + 1 << " and " << b + 1 << " look alike";
        }
    }
    // Ids past the tables' reuse the paintings in turn.
    EXPECT_EQ(ExpeditionPlaceArt::PaintPicture(kPlaces + 2).rgba, paintings[1].rgba);
}

class ExpeditionPlaceArtHeadlessTest : public Testing::HeadlessTest {};

// Headless, a painting is registered when a frame asks for it and painted only when a picture draws
// that frame; a place shown twice is painted once.
TEST_F(ExpeditionPlaceArtHeadlessTest, APlaceIsPaintedOnceAndOnlyWhenAPictureShowsIt) {
    auto& renderer = Rt().Headless()->Software();
    const size_t pending = renderer.PendingSceneCount();
    UI::Image list("PlaceImage"), screen("PlaceImage");
    list.SetCornerRadius(18);
    ExpeditionPlaceArt::Paint(list, 4);
    ExpeditionPlaceArt::Paint(screen, 4);
    auto* painting = dynamic_cast<UI::Image*>(list.Find("Painting"));
    ASSERT_NE(painting, nullptr);
    EXPECT_EQ(painting->CornerRadius(), 18) << "rounded as its frame";
    auto* again = dynamic_cast<UI::Image*>(screen.Find("Painting"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(painting->Texture(), again->Texture()) << "one texture per place";
    EXPECT_EQ(renderer.PendingSceneCount(), pending + 1) << "registered, not painted yet";

    auto picture = renderer.Texture(painting->Texture());
    ASSERT_TRUE(picture);
    EXPECT_EQ(renderer.PendingSceneCount(), pending);
    EXPECT_EQ(picture->rgba, ExpeditionPlaceArt::PaintPicture(4).rgba);
}

}  // namespace
}  // namespace Velmora

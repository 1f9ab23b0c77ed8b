// Saving a picture into the data folder: a JPEG reported once the file is there, a file that does not
// show reported after two seconds of game time anyway, and a picture that cannot be written an error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/ImageFile.h"
#include "services/ImageCaptureManager.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

class ImageCaptureManagerTest : public Testing::HeadlessTest {
protected:
    // Left half orange, right half teal.
    static Render::TextureData Halves(int width, int height) {
        Render::TextureData image{width, height, {}};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool left = x < width / 2;
                image.rgba.insert(image.rgba.end(),
                                  {uint8_t(left ? 240 : 20), uint8_t(left ? 140 : 170), uint8_t(left ? 30 : 160), 255});
            }
        }
        return image;
    }
    void Save(const Render::TextureData& image) {
        ImageCaptureManager::Instance().SaveTexture2D(
            "Picture.jpg", image, [this](const std::filesystem::path& path) { completed = path; },
            [this](const std::string& why) { error = why; });
    }
    std::optional<std::filesystem::path> completed;
    std::optional<std::string> error;
};

TEST_F(ImageCaptureManagerTest, APictureIsWrittenAsAJpegAndReportedOnTheNextFrame) {
    Save(Halves(64, 32));
    EXPECT_FALSE(completed) << "reported from the frame loop, not from inside the call";
    Rt().RunFrame();
    ASSERT_TRUE(completed);
    EXPECT_EQ(*completed, DataPath() / "Picture.jpg");
    std::ifstream in(*completed, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto decoded = ImageFile::Decode(bytes.str());
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width, 64);
    ASSERT_EQ(decoded->height, 32);
    // Lossy, but each half keeps its colour.
    const uint8_t* left = &decoded->rgba[(16 * 64 + 8) * 4];
    const uint8_t* right = &decoded->rgba[(16 * 64 + 56) * 4];
    EXPECT_NEAR(left[0], 240, 12);
    EXPECT_NEAR(left[2], 30, 12);
    EXPECT_NEAR(right[0], 20, 12);
    EXPECT_NEAR(right[1], 170, 12);
}

TEST_F(ImageCaptureManagerTest, AFileThatDoesNotShowIsReportedAfterTwoSecondsOfGameTime) {
    Save(Halves(8, 8));
    std::filesystem::remove(DataPath() / "Picture.jpg");
    Rt().RunSeconds(1.5);
    EXPECT_FALSE(completed);
    Rt().RunSeconds(0.6);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(error);
}

TEST_F(ImageCaptureManagerTest, APictureWithoutPixelsIsAnErrorAndWritesNothing) {
    Save(Render::TextureData{4, 4, {1, 2, 3}});
    Rt().RunSeconds(2.5);
    EXPECT_TRUE(error);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(std::filesystem::exists(DataPath() / "Picture.jpg"));
}

}  // namespace
}  // namespace Velmora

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

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(ImageCaptureManagerTest, AHeldBackPictureIsWrittenWhenTheRunWritesItsPicturesTheLastOfItsName) {
    auto& manager = ImageCaptureManager::Instance();
    auto& renderer = Rt().Platform().Renderer();
    const Render::TextureId target = renderer.CreateRenderTarget(64, 32);
    auto drawFlat = [&](Color color) {
        Render::Frame frame;
        Render::DrawItem item;
        item.quad.rect = {0, 0, 750, 1334};
        item.quad.top = item.quad.bottom = color;
        frame.ui = {item};
        ASSERT_TRUE(renderer.DrawToTarget(target, frame));
    };
    auto saveTarget = [&](const std::string& name) {
        manager.SaveRenderTexture(
            name, target, [this](const std::filesystem::path& path) { completed = path; },
            [this](const std::string& why) { error = why; });
    };
    manager.SetHoldsPicturesBack(true);
    drawFlat({0.9f, 0.5f, 0.1f, 1});
    saveTarget("Picture.jpg");
    EXPECT_TRUE(manager.IsSaved("Picture.jpg"));
    EXPECT_FALSE(std::filesystem::exists(DataPath() / "Picture.jpg"));
    Rt().RunFrame();
    ASSERT_TRUE(completed) << "a held picture counts as there";
    drawFlat({0.1f, 0.6f, 0.6f, 1});
    saveTarget("Picture.jpg");
    EXPECT_EQ(manager.SaveCount("Picture.jpg"), 2);
    manager.WriteHeldPictures();
    ASSERT_TRUE(std::filesystem::exists(DataPath() / "Picture.jpg"));

    // The file is the one a save straight to the disk writes of the last picture.
    manager.SetHoldsPicturesBack(false);
    saveTarget("Direct.jpg");
    EXPECT_EQ(Bytes(DataPath() / "Picture.jpg"), Bytes(DataPath() / "Direct.jpg"));
    auto decoded = ImageFile::Decode(Bytes(DataPath() / "Picture.jpg"));
    ASSERT_TRUE(decoded);
    EXPECT_NEAR(decoded->rgba[(16 * 64 + 32) * 4 + 1], 153, 12) << "the teal of the second save";
    EXPECT_FALSE(error);

    manager.SetHoldsPicturesBack(true);
    saveTarget("Unread.jpg");
    manager.SaveRenderTexture("Nothing.jpg", 999999, nullptr, [this](const std::string& why) { error = why; });
    EXPECT_TRUE(error) << "no render target";
    EXPECT_FALSE(manager.IsSaved("Nothing.jpg"));
}

}  // namespace
}  // namespace Velmora

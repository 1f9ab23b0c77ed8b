// Content from a data folder instead of the built-in content: the title's background picture is
// replaced by a bundle in the folder, and the title screen on the desktop shows that picture.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "DesktopTest.h"
#include "app/DesktopApp.h"
#include "app/GameApp.h"
#include "content/AssetBundleUtil.h"
#include "content/AssetLoader.h"
#include "content/BundleArchive.h"
#include "platform/Runtime.h"
#include "platform/headless/UiAutomation.h"
#include "platform/sdl/PngFile.h"
#include "platform/ui/Image.h"
#include "support/HeadlessTest.h"

namespace Velmora::Testing {
namespace {

using namespace Loam::AssetBundle;
namespace fs = std::filesystem;

// A picture of the design's size: magenta above the middle, teal below, so that its way up shows too.
std::string TwoBandPng() {
    constexpr int kW = 75, kH = 134;
    std::string pixels;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x)
            pixels += y < kH / 2 ? std::string("\xff\x00\xff\xff", 4) : std::string("\x00\x80\x80\xff", 4);
    }
    std::string png;
    stbi_write_png_to_func([](void* context, void* data,
                              int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); },
                           &png, kW, kH, 4, pixels.data(), kW * 4);
    return png;
}

void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The data folder's bundles: one holding the morning harbour's title picture, and the manifest.
void WriteContentFolder(const fs::path& root) {
    const fs::path platform = root / "AssetBundles" / "1" / "Linux";
    const std::string bundle = PackBundle({{{"TitleHarborMorning", TwoBandPng()}}});
    AssetBundleManifest manifest;
    manifest.bundles.push_back({"titlebg/titleharbormorning", ContentHash(bundle), {}});
    Write(platform / ("titlebg/titleharbormorning_" + ContentHash(bundle) + ".bundle"), bundle);
    Write(platform / "Linux.bundle", PackBundle({{{kManifestFileName, manifest.ToJson()}}}));
}

TEST(ContentFolderDesktopTest, TheTitleShowsTheBackgroundTheDataFolderServes) {
    UseOffscreenDrivers();
    TempDir dir;
    WriteContentFolder(dir.Path() / "content");
    DesktopApp::Options options;
    options.frames = 900;
    options.screenshot = dir.Path() / "title.png";
    options.dataDir = dir.Path() / "data";
    options.paced = false;
    Owner owner;
    UiAutomation ui;
    bool shown = false;
    ASSERT_EQ(DesktopApp::Run(options,
                              [&] {
                                  AssetBundleConfig config;
                                  config.loadType = LoadType::StreamingAssets;
                                  config.filenameExtension = ".bundle";
                                  AssetLoader::SetConfig(config);
                                  AssetBundleUtil::SetStreamingAssetsPath((dir.Path() / "content").string());
                                  // The folder has no music: those loads are let go.
                                  AssetLoader::AddRetryHandlingEvent(
                                      [](const AssetBundleException&, auto, auto, auto ignore) { ignore(); });
                                  AssetLoader::Initialize([] {}, [](const AssetBundleException&) {});
                                  StartGame();
                                  Runtime::Current().Frames().EveryFrame(owner, [&] {
                                      const auto* background = ui.FindAs<UI::Image>("Title/Backdrop/Background");
                                      if (!shown && background != nullptr && background->Texture() != 0 &&
                                          !ui.IsVisible("TransitionManager/Fade")) {
                                          shown = true;
                                          Runtime::Current().Platform().RequestQuit();
                                      }
                                  });
                              }),
              DesktopApp::kOk);
    ASSERT_TRUE(shown) << "the title's background never came";
    auto picture = Sdl::PngFile::Read(options.screenshot);
    ASSERT_TRUE(picture.ok()) << picture.error();
    auto pixel = [&](int x, int y) {
        const uint8_t* p = &picture->rgba[static_cast<size_t>((y * picture->width + x) * 4)];
        return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    };
    // Clear of the logo, the buttons and the texts: the folder's picture, not the painted harbour.
    EXPECT_EQ(pixel(30, 200), 0xff00ffu);
    EXPECT_EQ(pixel(700, 800), 0x008080u);
}

}  // namespace
}  // namespace Velmora::Testing

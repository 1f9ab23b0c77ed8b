// Pictures in content bundles: a PNG file becomes the requested record with the picture registered; a
// file that is no picture, a cut one, or one announcing a huge size is refused and the load fails as
// missing content does; record kinds that are no single picture are not made from a file.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "content/AssetBundleUtil.h"
#include "content/AssetLoader.h"
#include "content/BundleArchive.h"
#include "content/BundlePictures.h"
#include "content/ContentRecords.h"
#include "content/ResourceLoader.h"
#include "platform/Log.h"
#include "presentation/art/ItemIconArt.h"
#include "presentation/art/TitleBgArt.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

using namespace Loam::AssetBundle;
namespace fs = std::filesystem;

std::string Png(int width, int height) {
    std::string pixels(static_cast<size_t>(width * height * 4), '\x7f');
    std::string png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<char*>(data), static_cast<size_t>(size));
        },
        &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

// A small PNG whose header claims width × height (the header's checksum is not what stops it).
std::string PngClaiming(uint32_t width, uint32_t height) {
    std::string png = Png(1, 1);
    for (int i = 0; i < 4; ++i) {
        png[16 + static_cast<size_t>(i)] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + static_cast<size_t>(i)] = static_cast<char>(height >> (24 - 8 * i));
    }
    return png;
}

// An input kept in the picture reader's fuzz corpus, where the inputs that once broke it stay.
std::string CorpusInput(const char* name) {
    std::ifstream in(fs::path(VELMORA_SOURCE_DIR) / "tests/fuzz/bundle_picture/corpus" / name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(BundlePicturesDecode, APngOrAReasonWhyNot) {
    const struct {
        const char* what;
        std::string bytes;
        bool decodes;
    } cases[] = {
        {"a PNG", Png(3, 2), true},
        {"nothing", "", false},
        {"text", "{\"bundles\":[]}", false},
        {"a PNG cut short", Png(16, 16).substr(0, 40), false},
        {"a header claiming 100000 pixels a side", PngClaiming(100000, 100000), false},
        {"a header claiming no width", PngClaiming(0, 8), false},
        // Other formats the decoder library reads are not what a bundle's pictures are.
        {"a 15-byte PPM", CorpusInput("picture-pnm-15B-segv"), false},
        {"a minimal PPM", CorpusInput("picture-pnm-minimal-segv"), false},
        {"a 24-byte PGM", CorpusInput("picture-pgm-24B-segv"), false},
        {"a chunk claiming a gigabyte", CorpusInput("picture-png-221B-malloc-2GB"), false},
        {"a PNG without its end", Png(3, 2).substr(0, Png(3, 2).size() - 12), false},
    };
    for (const auto& c : cases) {
        const auto picture = BundlePictures::Decode(c.bytes, BundlePictures::kScene);
        EXPECT_EQ(picture.ok(), c.decodes) << c.what;
        if (picture.ok()) {
            EXPECT_EQ(picture->width, 3);
            EXPECT_EQ(picture->height, 2);
            EXPECT_EQ(picture->rgba.size(), 3u * 2u * 4u);
        } else {
            EXPECT_FALSE(picture.error().empty()) << c.what;
        }
    }
}

TEST(BundlePicturesDecode, WhatAPictureIsForSetsHowLargeItMayBe) {
    EXPECT_TRUE(BundlePictures::Decode(Png(1024, 4), BundlePictures::kPortrait).ok());
    EXPECT_FALSE(BundlePictures::Decode(PngClaiming(1025, 4), BundlePictures::kPortrait).ok()) << "a face that wide";
    EXPECT_FALSE(BundlePictures::Decode(PngClaiming(4096, 4096), BundlePictures::kPortrait).ok());
    EXPECT_FALSE(BundlePictures::Decode(PngClaiming(4096, 4096), BundlePictures::kScene).ok()) << "too many pixels";
    EXPECT_FALSE(BundlePictures::Decode(PngClaiming(4097, 1), BundlePictures::kScene).ok());
}

class BundlePicturesTest : public Testing::HeadlessTest {
protected:
    // A data folder whose bundles hold one file each, named as the loader asks for them.
    void ServeFolder(const std::vector<std::pair<std::string, BundleFile>>& bundles) {
        const fs::path platform = folder_.Path() / "AssetBundles" / "1" / "Linux";
        fs::create_directories(platform);
        AssetBundleManifest manifest;
        for (const auto& [name, file] : bundles) {
            const std::string bytes = PackBundle({{file}});
            manifest.bundles.push_back({name, ContentHash(bytes), {}});
            const fs::path path = platform / (name + "_" + ContentHash(bytes));
            fs::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << bytes;
        }
        std::ofstream(platform / "Linux", std::ios::binary) << PackBundle({{{kManifestFileName, manifest.ToJson()}}});
        AssetBundleConfig config;
        config.loadType = LoadType::StreamingAssets;
        AssetLoader::SetConfig(config);
        AssetBundleUtil::SetStreamingAssetsPath(folder_.Path().string());
        AssetLoader::AddRetryHandlingEvent([](const AssetBundleException&, auto, auto, auto ignore) { ignore(); });
        AssetLoader::Initialize([] {}, [](const AssetBundleException&) {});
    }
    void TearDown() override {
        AssetLoader::RemoveRetryHandlingEvent();
        HeadlessTest::TearDown();
    }
    Testing::TempDir folder_;
};

TEST_F(BundlePicturesTest, TheFolderServesPictureRecordsAndRefusesWhatIsNoPicture) {
    ServeFolder({{"item/itemcrystal", {"ItemCrystal", Png(8, 8)}},
                 {"item/itemgold", {"ItemGold", "not a picture"}},
                 {"fieldthumbnail/fieldlanternhill", {"FieldLanternHill", Png(4, 2)}},
                 {"supportcharacter/suphonori", {"SupHonori", Png(4, 4)}}});
    std::optional<ItemInfoAsset> crystal;
    std::optional<FieldInfoAsset> field;
    int refused = 0;
    auto refusedToo = [&](const AssetBundleException& e) {
        EXPECT_EQ(e.Type(), ErrorType::Null);
        ++refused;
    };
    ResourceLoader::LoadItemInfo("ItemCrystal", [&](const ItemInfoAsset& a) { crystal = a; });
    ResourceLoader::LoadFieldThumbnail("FieldLanternHill", [&](const FieldInfoAsset& a) { field = a; });
    AssetLoader::LoadAsObservable<ItemInfoAsset>(
        "Item/ItemGold", false, nullptr, [](std::shared_ptr<const ItemInfoAsset>) { FAIL() << "no picture"; },
        refusedToo);
    // A support character's record has more than a picture: a file does not make one.
    AssetLoader::LoadAsObservable<SupportCharaInfoAsset>(
        "SupportCharacter/SupHonori", false, nullptr,
        [](std::shared_ptr<const SupportCharaInfoAsset>) { FAIL() << "not a picture record"; }, refusedToo);
    for (int i = 0; i < 30 && (!crystal || !field || refused < 2); ++i) Rt().RunFrame();
    ASSERT_TRUE(crystal.has_value());
    ASSERT_TRUE(field.has_value());
    EXPECT_NE(crystal->iconSprite, 0u);
    EXPECT_NE(field->thumbnailSprite, 0u);
    EXPECT_NE(crystal->iconSprite, field->thumbnailSprite);
    EXPECT_NE(crystal->iconSprite, Art::ItemIconArt::Texture(3)) << "the folder's picture, not the painted icon";
    EXPECT_EQ(refused, 2);
}

// A broken title picture in the folder costs the title its look from the folder, not the title: the
// built-in picture stands in, and one line says why.
TEST_F(BundlePicturesTest, ABrokenPictureInTheFolderLeavesTheBuiltInOneAndOneLogLine) {
    for (const char* broken : {"picture-pnm-15B-segv", "picture-pgm-24B-segv", "picture-png-221B-malloc-2GB"}) {
        SCOPED_TRACE(broken);
        ServeFolder({{"titlebg/titleharbormorning", {"TitleHarborMorning", CorpusInput(broken)}}});
        Log::ClearRecent();
        std::optional<TitleBgAsset> title;
        ResourceLoader::LoadTitleBg("TitleHarborMorning", [&](const TitleBgAsset& a) { title = a; });
        for (int i = 0; i < 30 && !title; ++i) Rt().RunFrame();
        ASSERT_TRUE(title.has_value());
        EXPECT_EQ(title->bgSprite, Art::TitleBgArt::Texture("TitleHarborMorning"));
        int refusals = 0;
        for (const auto& line : Log::Recent()) refusals += line.find("refused") != std::string::npos;
        EXPECT_EQ(refusals, 1);
        AssetLoader::Release();
    }
}

}  // namespace
}  // namespace Velmora

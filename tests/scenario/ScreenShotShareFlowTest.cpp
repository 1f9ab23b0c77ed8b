// Sharing a screenshot from the battle: the header's share button draws the battle with the header and
// its screenshot plate, the pop-up shows it, and its share button saves "ScreenShot.jpg" and hands it
// with the message to the share sheet; what goes wrong is told in the OK pop-up.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/GameManager.h"
#include "platform/ImageFile.h"
#include "platform/headless/HeadlessBackend.h"
#include "presentation/HeaderManager.h"
#include "services/ScreenShotShare.h"
#include "support/MenuFlowTest.h"

namespace Velmora {
namespace {

constexpr const char* kHeaderShare = "HeaderManager/Header/ButtonRow/ShareButton";
constexpr const char* kPopup = "ScreenShotSharePopupController";
constexpr const char* kPopupShare = "ScreenShotSharePopupController/Window/ShareButton";

class ScreenShotShareFlowTest : public Testing::MenuFlowTest {
protected:
    HeadlessBackend& Device() { return *Rt().Headless(); }
    std::filesystem::path ShotPath() const { return DataPath() / ScreenShotShare::kFileName; }

    // Into the battle and the share pop-up open over it.
    void OpenSharePopup() {
        EnterBattle();
        ASSERT_TRUE(TapWhenReady(kHeaderShare));
        ASSERT_TRUE(RunUntil([&] { return ui.IsVisible(kPopup); }, 1));
        EXPECT_EQ(ui.Text("ScreenShotSharePopupController/Window/TitleBand/Title"), "スクリーンショット");
        Settle();
    }
    void TapShare() {
        ASSERT_TRUE(TapWhenReady(kPopupShare));
        Rt().RunFrames(2);  // the save reports on the frame after it wrote
    }
    Render::TextureData ReadShot() {
        std::ifstream in(ShotPath(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        auto picture = ImageFile::Decode(bytes.str());
        EXPECT_TRUE(picture) << (picture ? "" : picture.error());
        return picture ? *picture : Render::TextureData{};
    }
    std::string ErrorMessage() { return ui.Text("OKPopupController/Window/Content/Message"); }
};

TEST_F(ScreenShotShareFlowTest, TheShareButtonSavesTheBattleAsAJpegAndSharesItWithTheEnemyLevel) {
    OpenSharePopup();
    // The strip is only in the picture, not on the screen.
    EXPECT_FALSE(HeaderManager::Instance().ScreenShotGroup().Visible());
    CommonLibrary::GameManager::Instance().PlayerInfo().SetEnemyLv(37);
    TapShare();

    ASSERT_EQ(Device().Shared().size(), 1u);
    EXPECT_EQ(Device().Shared()[0].message, "【Velmora】敵レベル37と戦闘中！ https://velmora.example/ #Velmora");
    EXPECT_EQ(Device().Shared()[0].image, ShotPath());
    EXPECT_EQ(Device().ClipboardText(), Device().Shared()[0].message);
    EXPECT_FALSE(ui.Exists("OKPopupController")) << "a share that went well says nothing";

    std::ifstream head(ShotPath(), std::ios::binary);
    unsigned char magic[3] = {};
    head.read(reinterpret_cast<char*>(magic), 3);
    EXPECT_EQ(magic[0], 0xFF);
    EXPECT_EQ(magic[1], 0xD8) << "a JPEG file, as its name says";
    EXPECT_EQ(magic[2], 0xFF);
    const Render::TextureData shot = ReadShot();
    ASSERT_EQ(shot.width, 750);
    ASSERT_EQ(shot.height, 1334);
    // The battle and its interface: many colours, the header's dark bar at the top unlike the field below.
    std::set<int> colours;
    auto at = [&](int x, int y) {
        const uint8_t* p = &shot.rgba[(static_cast<size_t>(y) * shot.width + x) * 4];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    for (int y = 0; y < shot.height; y += 7) {
        for (int x = 0; x < shot.width; x += 7) {
            const auto c = at(x, y);
            colours.insert((c[0] / 16) << 8 | (c[1] / 16) << 4 | (c[2] / 16));
        }
    }
    EXPECT_GT(colours.size(), 40u);
    const auto bar = at(375, 40), field = at(375, 700);
    EXPECT_LT(bar[0] + bar[1], 140) << "the header bar";
    EXPECT_GT(std::abs(field[0] - bar[0]) + std::abs(field[1] - bar[1]) + std::abs(field[2] - bar[2]), 30);
    // The screenshot's own strip along the bottom, its gold rim on top, naming the level fought when the
    // picture was taken.
    const auto rim = at(375, 1235);
    EXPECT_TRUE(rim[0] > 190 && rim[1] > 140 && rim[2] < 140) << rim[0] << "," << rim[1] << "," << rim[2];
    EXPECT_EQ(ui.Text("HeaderManager/ScreenShotGroup/ScreenShotEnemyLvText"), "敵レベル 1");
}

TEST_F(ScreenShotShareFlowTest, OnATallerScreenThePictureHasTheTallerLayoutsShape) {
    Rt().Platform().SetScreenSize({1080, 2340});
    OpenSharePopup();
    // Shown in the pop-up in its own proportions, not squeezed into the design's.
    const Rect shown = ui.Find(std::string(kPopup) + "/Window/Content/PictureFrame/Picture")->WorldRect();
    EXPECT_NEAR(shown.w / shown.h, 750.0f / 1625.0f, 0.01f);
    TapShare();
    const Render::TextureData shot = ReadShot();
    ASSERT_EQ(shot.width, 750);
    ASSERT_EQ(shot.height, 1625);
    auto at = [&](int x, int y) {
        const uint8_t* p = &shot.rgba[(static_cast<size_t>(y) * shot.width + x) * 4];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_LT(at(375, 40)[0] + at(375, 40)[1], 140) << "the header bar at the top edge";
    const auto rim = at(375, 1625 - 99);
    EXPECT_TRUE(rim[0] > 190 && rim[1] > 140 && rim[2] < 140) << "the strip's rim at the bottom edge: " << rim[0]
                                                               << "," << rim[1] << "," << rim[2];
}

TEST_F(ScreenShotShareFlowTest, SharingAgainReplacesTheFileAndQuickTapsShareOnce) {
    OpenSharePopup();
    ASSERT_TRUE(ui.Tap(kPopupShare));
    ASSERT_TRUE(ui.Tap(kPopupShare));
    Rt().RunFrames(3);
    EXPECT_EQ(Device().Shared().size(), 1u) << "taps closer than 0.5 s apart";

    std::ofstream(ShotPath(), std::ios::trunc) << "not a picture";
    Settle();
    TapShare();
    EXPECT_EQ(Device().Shared().size(), 2u);
    EXPECT_EQ(ReadShot().width, 750);
    for (const auto& entry : std::filesystem::directory_iterator(DataPath())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

TEST_F(ScreenShotShareFlowTest, WhatGoesWrongIsToldInAnErrorPopup) {
    struct Case {
        ShareResult result;
        const char* message;
    };
    for (const Case& c : {Case{ShareResult::NotAvailable, "有効ではありません。"},
                          Case{ShareResult::Error, "エラーが発生しました。"}}) {
        SCOPED_TRACE(c.message);
        StartRuntime();
        OpenSharePopup();
        Device().SetShareResult(c.result);
        TapShare();
        ASSERT_TRUE(RunUntil([&] { return ui.IsVisible("OKPopupController"); }, 1));
        EXPECT_EQ(ui.Text("OKPopupController/Window/TitleBand/Title"), "エラー");
        EXPECT_EQ(ErrorMessage(), c.message);
        EXPECT_EQ(Device().Shared().size(), 1u);
    }
}

TEST_F(ScreenShotShareFlowTest, AFileThatCannotBeWrittenIsASaveFailureAndNothingIsShared) {
    OpenSharePopup();
    // A folder where the picture would go: nothing can be renamed over it.
    std::filesystem::create_directories(ShotPath() / "kept");
    TapShare();
    ASSERT_TRUE(RunUntil([&] { return ui.IsVisible("OKPopupController"); }, 1));
    EXPECT_EQ(ui.Text("OKPopupController/Window/TitleBand/Title"), "エラー");
    EXPECT_EQ(ErrorMessage(), "スクリーンショットの保存に失敗しました。");
    EXPECT_TRUE(Device().Shared().empty());
    EXPECT_TRUE(std::filesystem::exists(ShotPath() / "kept"));
}

}  // namespace
}  // namespace Velmora

// What the renderer gets for the title screen: the texts a player reads and the painted logo, laid out
// inside the design area, over a background that fills it.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameApp.h"
#include "core/GameManager.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextLayout.h"
#include "presentation/art/PictureFit.h"
#include "presentation/art/TitleBgArt.h"
#include "presentation/art/TitleLogoArt.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

class TitleScreenFrameTest : public Testing::HeadlessTest {};

TEST_F(TitleScreenFrameTest, TitleTextsLieInsideTheDesignArea) {
    StartGame();
    UI::Stage::Instance().SetFrameBuildingEnabled(true);
    Rt().RunSeconds(4);
    ASSERT_TRUE(Scene::SceneManager::Instance().IsLoaded("Title"));
    const Render::Frame& frame = UI::Stage::Instance().LastFrame();

    std::vector<std::string> texts;
    auto& fonts = Rt().Platform().Renderer().Fonts();
    for (const auto& item : frame.ui) {
        if (item.kind != Render::DrawItem::Kind::Text) continue;
        texts.push_back(item.text.utf8);
        float width = 0;
        for (char32_t cp : UI::TextLayout::Decode(item.text.utf8)) width += fonts.Advance(cp, item.text.size);
        EXPECT_GE(item.text.x, 0) << item.text.utf8;
        EXPECT_LE(item.text.x + width, Render::kDesignWidth) << item.text.utf8;
        EXPECT_GT(item.text.baseline, 0) << item.text.utf8;
        EXPECT_LT(item.text.baseline, Render::kDesignHeight) << item.text.utf8;
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "タップしてスタート"), texts.end());
    // The logo is painted: its two pictures lie inside the design area too.
    for (Render::TextureId logo : {Art::TitleLogoArt::NameTexture(), Art::TitleLogoArt::SubtitleTexture()}) {
        const auto drawn = std::find_if(frame.ui.begin(), frame.ui.end(), [logo](const Render::DrawItem& item) {
            return item.kind == Render::DrawItem::Kind::Quad && item.quad.texture == logo;
        });
        ASSERT_NE(drawn, frame.ui.end()) << "logo picture " << logo;
        const Rect r = drawn->quad.rect;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= Render::kDesignWidth && r.y + r.h <= Render::kDesignHeight);
    }
    UiAutomation ui;
    EXPECT_EQ(ui.Text("Title/Logo/Subtitle"), "星灯りの遠征記");
    // The sky covers the whole design area (only the ads' banner, hidden by it, lies below).
    const auto sky = std::find_if(frame.ui.begin(), frame.ui.end(), [](const Render::DrawItem& item) {
        return item.kind == Render::DrawItem::Kind::Quad &&
               item.quad.rect == Rect{0, 0, Render::kDesignWidth, Render::kDesignHeight};
    });
    EXPECT_NE(sky, frame.ui.end());
}

TEST_F(TitleScreenFrameTest, TheBackdropFollowsTheChosenTitleVariant) {
    StartGame();
    Rt().RunSeconds(4);
    UiAutomation ui;
    auto picture = [&] {
        const auto* image = ui.FindAs<UI::Image>("Title/Backdrop/Background");
        return image != nullptr ? image->Texture() : 0;
    };
    // Variant 1, the morning harbour, for a fresh save; each variant its own picture.
    EXPECT_EQ(picture(), Art::TitleBgArt::Texture("TitleHarborMorning"));
    EXPECT_EQ(ui.Text("Title/Backdrop/BgmText"), "♪ヴェルモラの朝");
    // The picture is taller than the design area: its middle, unstretched.
    const Rect shown = Art::VisiblePart({Art::TitleBgArt::kWidth, Art::TitleBgArt::kHeight},
                                        {Render::kDesignWidth, Render::kDesignHeight});
    const auto* background = ui.FindAs<UI::Image>("Title/Backdrop/Background");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->TextureUv(), shown);
    EXPECT_LT(shown.h, 1);
    CommonLibrary::GameManager::Instance().SettingInfo().SetTitleId(3);
    Rt().RunFrames(3);
    EXPECT_EQ(picture(), Art::TitleBgArt::Texture("TitleMidnightBakery"));
    EXPECT_NE(picture(), Art::TitleBgArt::Texture("TitleHarborMorning"));
    EXPECT_EQ(ui.Text("Title/Backdrop/BgmText"), "♪真夜中のパン焼き窯");
    EXPECT_FALSE(ui.IsVisible("TransitionManager/Fade"));  // only the first backdrop fades in
    // Still the one backdrop, behind the logo and the start button.
    EXPECT_EQ(Scene::SceneManager::Instance().Find("Title")->Root().Children().front()->Name(), "Backdrop");
    auto tap = ui.Tap("Title/StartButton");
    EXPECT_TRUE(tap) << tap.error();
}

// On the design's shape and a tall phone's: the picture shows unstretched, more of it on the taller
// screen, and the logo, the start button and the texts at the bottom edge stand apart, on the screen.
TEST_F(TitleScreenFrameTest, EveryScreenShapeShowsThePictureWholeAndTheTitleUncrowded) {
    StartGame();
    UiAutomation ui;
    float designRows = 0;
    for (const Vec2 screen : {Vec2{750, 1334}, Vec2{1080, 2340}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        Rt().Platform().SetScreenSize(screen);
        Rt().RunSeconds(4);
        const Vec2 root = UI::Node::RootSize();
        const auto* background = ui.FindAs<UI::Image>("Title/Backdrop/Background");
        ASSERT_NE(background, nullptr);
        const Rect shown = background->TextureUv();
        EXPECT_EQ(shown, Art::VisiblePart({Art::TitleBgArt::kWidth, Art::TitleBgArt::kHeight}, root));
        if (designRows == 0) designRows = shown.h;
        if (screen.y / screen.x > 1334.0f / 750) {
            EXPECT_GT(shown.h, designRows) << "a taller screen, more of the picture";
        }

        auto rect = [&](const char* path) {
            const UI::Node* n = ui.Find(path);
            EXPECT_NE(n, nullptr) << path;
            return n != nullptr ? n->WorldRect() : Rect{};
        };
        const Rect subtitle = rect("Title/Logo/Subtitle"), start = rect("Title/StartButton");
        const Rect bgm = rect("Title/Backdrop/BgmText"), copyright = rect("Title/Copyright");
        const Rect privacy = rect("Title/PrivacyPolicyButton"), version = rect("Title/Version");
        EXPECT_LT(subtitle.y + subtitle.h, start.y);
        EXPECT_LE(start.y + start.h, bgm.y);
        EXPECT_LE(bgm.y + bgm.h, copyright.y);
        EXPECT_LE(copyright.y + copyright.h, std::min(privacy.y, version.y)) << "the copyright clear of the bottom row";
        EXPECT_FALSE(privacy.Overlaps(version));
        EXPECT_LE(privacy.y + privacy.h, root.y);
        EXPECT_LE(version.y + version.h, root.y);
        auto tap = ui.Tap("Title/PrivacyPolicyButton");
        EXPECT_TRUE(tap) << tap.error();
    }
}

TEST_F(TitleScreenFrameTest, HeadlessRunsBuildNoFramesUnlessAsked) {
    StartGame();
    Rt().RunSeconds(1);
    EXPECT_TRUE(UI::Stage::Instance().LastFrame().ui.empty());
}

}  // namespace
}  // namespace Velmora

// The battle as the desktop draws it: a fresh game from the title into the battle, a spell card with
// its cut-in, and the environment settings, all through OpenGL without an error. With
// VELMORA_TEST_PICTURES=DIR set the window has the full design size and each stage is written there as
// a PNG for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

#include "DesktopGameTest.h"
#include "app/GameApp.h"
#include "battle/BattleManager.h"
#include "platform/Runtime.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/PngFile.h"
#include "presentation/TransitionManager.h"
#include "presentation/art/FieldThumbnailArt.h"
#include "support/HeadlessTest.h"

namespace Velmora::Testing {
namespace {

class BattleScreenDesktopTest : public DesktopGameTest {
protected:
    void SetUp() override {
        DesktopGameTest::SetUp();
        pictures_ = std::getenv("VELMORA_TEST_PICTURES");
        // The design's full size when someone looks at the pictures, else the fixture's small window.
        Sdl::SdlBackend::Options options;
        options.width = 750;
        options.height = 1334;
        Open(options, pictures_ == nullptr);
    }

    void Picture(const std::string& name) {
        if (pictures_ == nullptr) return;
        auto pixels = backend_->Gl().ReadPixels();
        ASSERT_TRUE(pixels.ok()) << pixels.error();
        ASSERT_TRUE(Sdl::PngFile::Write(std::filesystem::path(pictures_) / ("battle-" + name + ".png"), *pixels).ok());
    }

private:
    const char* pictures_ = nullptr;
};

TEST_F(BattleScreenDesktopTest, TheBattleASpellCardAndTheFieldSettingsDrawWithoutGlErrors) {
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    // A few hits in, with their damage numbers and the upcoming enemies.
    ASSERT_TRUE(RunUntil([&] { return ui.Exists("BattleUI/Labels/DamageLabel"); }, 8)) << ui.DumpTree();
    RunUntil([] { return false; }, 0.3);
    Picture("fight");
    // A new game starts with the skills charged: a reservation, then the spell card and its cut-in.
    ASSERT_TRUE(TapWhenReady("BattleUI/Menu/CharaPanel1/Chara1SpecialSkillButton", 3));
    ASSERT_TRUE(TapWhenReady("BattleUI/Menu/CharaPanel2/Chara2SkillButton", 1));
    Picture("reserved");
    ASSERT_TRUE(RunUntil([&] { return ui.Exists("BattleUI/Labels/Cutin"); }, 10)) << ui.DumpTree();
    RunUntil([] { return false; }, 0.4);
    Picture("cutin");
    ASSERT_TRUE(RunUntil([&] { return !ui.Exists("BattleUI/Labels/Cutin"); }, 5));
    EXPECT_EQ(backend_->Gl().ErrorCount(), 0);

    // The header comes back after the skills; a tap while it slides in could land on another button.
    auto* battle = Scene::SceneManager::Instance().FindAs<BattleManager>("Battle");
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(RunUntil(
        [&] {
            const BattleCharaManager* charas = battle->CharaManager();
            return charas->SkillPlayQueue().empty() && !charas->IsSkillCameraWorkPlaying();
        },
        30));
    RunUntil([] { return false; }, 1);
    ASSERT_TRUE(TapWhenReady("SettingsButton", 2));
    ASSERT_TRUE(TapWhenReady("EnvironmentSettingsButton", 2)) << ui.DumpTree();
    RunUntil([] { return false; }, 0.6);
    Picture("environment");
    EXPECT_EQ(backend_->Gl().ErrorCount(), 0);
}

TEST_F(BattleScreenDesktopTest, AFieldThumbnailIsAPictureOfItsScenery) {
    std::vector<uint8_t> previous;
    for (int fieldId = 1; fieldId <= 5; ++fieldId) {
        SCOPED_TRACE(fieldId);
        const Render::TextureData picture = backend_->Gl().DrawScenePicture(
            Art::FieldThumbnailArt::Scene(fieldId), Art::FieldThumbnailArt::kWidth, Art::FieldThumbnailArt::kHeight);
        ASSERT_EQ(picture.width, Art::FieldThumbnailArt::kWidth);
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
            colours.insert((uint32_t{picture.rgba[i]} << 16) | (uint32_t{picture.rgba[i + 1]} << 8) |
                           picture.rgba[i + 2]);
        }
        EXPECT_GT(colours.size(), 200u) << "sky, ground and props, not a flat box";
        EXPECT_NE(picture.rgba, previous) << "each field looks like itself";
        previous = picture.rgba;
    }
    EXPECT_EQ(backend_->Gl().ErrorCount(), 0);
}

}  // namespace
}  // namespace Velmora::Testing

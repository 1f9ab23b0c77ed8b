// The battle as a player sees it: the field drawn with the figures, and the environment settings
// changing the field's scenery and the sky while the battle goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameApp.h"
#include "core/GameManager.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Stage.h"
#include "presentation/TransitionManager.h"
#include "presentation/art/MeshCache.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

class ArtBattleScreenTest : public Testing::HeadlessTest {
protected:
    bool WaitForScreen(const char* name, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            Rt().RunFrame();
            if (Scene::SceneManager::Instance().IsLoaded(name) && !TransitionManager::Instance().IsFading())
                return true;
        }
        return false;
    }
    // The game from its boot screen to the tap on the title's start button, a new game past the tutorial.
    void StartFromTheTitle() {
        StartGame();
        ASSERT_TRUE(WaitForScreen("Title", 5));
        // The title fades in over the boot screen; the start button takes taps once it is uncovered.
        bool started = false;
        for (int i = 0; i < 300 && !started; ++i) {
            Rt().RunFrame();
            Testing::FinishTutorialOfNewGame();
            started = static_cast<bool>(ui.Tap("Title/StartButton"));
        }
        ASSERT_TRUE(started) << ui.DumpTree();
    }
    // The mesh registered under `key`, or 0 when nothing has registered it.
    static Render::MeshId Registered(const std::string& key) {
        bool missing = false;
        const Render::MeshId id = Art::MeshCache::Instance().Mesh(key, [&] {
            missing = true;
            return Render::MeshData{};
        });
        return missing ? 0 : id;
    }
    static bool Draws(Render::MeshId mesh) {
        const auto& meshes = UI::Stage::Instance().LastFrame().scene.meshes;
        return mesh != 0 && std::any_of(meshes.begin(), meshes.end(), [&](const auto& m) { return m.mesh == mesh; });
    }
    UiAutomation ui;
};

TEST_F(ArtBattleScreenTest, TheFieldFollowsTheEnvironmentSettings) {
    ASSERT_NO_FATAL_FAILURE(StartFromTheTitle());
    ASSERT_TRUE(WaitForScreen("Battle", 3));
    UI::Stage::Instance().SetFrameBuildingEnabled(true);
    Rt().RunSeconds(3);
    const auto& scene = UI::Stage::Instance().LastFrame().scene;
    ASSERT_TRUE(scene.enabled);
    EXPECT_TRUE(Draws(Registered("field/1/props")));
    EXPECT_TRUE(Draws(Registered("chara/face"))) << "the characters' faces are drawn";

    ASSERT_TRUE(ui.Tap("SettingsButton"));
    Rt().RunSeconds(0.5);
    ASSERT_TRUE(ui.Tap("EnvironmentSettingsButton"));
    Rt().RunSeconds(0.5);
    ASSERT_TRUE(ui.Tap("SkyNightToggle"));
    ASSERT_TRUE(ui.Tap("FieldList/Content/Field2"));
    Rt().RunSeconds(0.2);
    EXPECT_EQ(UI::Stage::Instance().LastFrame().scene.sky, Render::Sky::Night);
    EXPECT_TRUE(Draws(Registered("field/2/props"))) << "the lake shore is shown at once";
    EXPECT_FALSE(Draws(Registered("field/1/props"))) << "and the lantern hill is gone";
}

// The chosen field's scenery arrives from the content loader a frame after the battle asks for it; the
// battle's first picture already shows that field, never another one standing in for it.
TEST_F(ArtBattleScreenTest, TheBattleShowsTheChosenFieldFromItsFirstFrame) {
    CommonLibrary::GameManager::Instance().SettingInfo().SetFieldId(3);
    UI::Stage::Instance().SetFrameBuildingEnabled(true);
    ASSERT_NO_FATAL_FAILURE(StartFromTheTitle());
    const auto& scene = UI::Stage::Instance().LastFrame().scene;
    for (int i = 0; i < 300 && !(Scene::SceneManager::Instance().IsLoaded("Battle") && scene.enabled); ++i) {
        Rt().RunFrame();
    }
    ASSERT_TRUE(scene.enabled) << "the battle draws its field";
    EXPECT_TRUE(Draws(Registered("field/3/props"))) << "the harbour town from the first frame";
    EXPECT_FALSE(Draws(Registered("field/1/props")));
    Rt().RunSeconds(1);
    EXPECT_TRUE(Draws(Registered("field/3/props"))) << "and after its scenery has arrived";
}

}  // namespace
}  // namespace Velmora

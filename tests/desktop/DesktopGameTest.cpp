#include "DesktopGameTest.h"

#include "app/GameApp.h"
#include "platform/scene/SceneManager.h"
#include "presentation/TransitionManager.h"

namespace Velmora::Testing {

void DesktopGameTest::Open(Sdl::SdlBackend::Options options, bool small) {
    runtime_.reset();
    options.paced = false;
    options.fixedStep = true;
    options.hidden = true;
    if (small && !options.placement) {
        options.width = 300;
        options.height = 534;
    }
    options.screenshotFolder = PicturesDir();
    auto created = Sdl::SdlBackend::Create(options);
    ASSERT_TRUE(created.ok()) << created.error();
    backend_ = created->get();
    Runtime::Options runtimeOptions;
    runtimeOptions.backend = std::move(*created);
    runtimeOptions.dataDir = DataDir();
    runtimeOptions.seed = 1;
    runtime_ = std::make_unique<Runtime>(std::move(runtimeOptions));
}

void DesktopGameTest::EnterBattle() {
    StartGame();
    ASSERT_TRUE(RunUntil([] { return Scene::SceneManager::Instance().IsLoaded("Title"); }, 5));
    FinishTutorialOfNewGame();
    ASSERT_TRUE(TapWhenReady("Title/StartButton", 5)) << ui.DumpTree();
    ASSERT_TRUE(RunUntil(
        [] {
            return Scene::SceneManager::Instance().IsLoaded("BattleUI") && !TransitionManager::Instance().IsFading();
        },
        5));
}

bool DesktopGameTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
        if (condition()) return true;
        runtime_->RunFrame();
    }
    return condition();
}

}  // namespace Velmora::Testing

/*
 * Builds the battle screen's backdrop in the constructor and leaves the rest to a callback
 * registered with ScreenInitialization in Start. That callback readies the header, starts the
 * fade-in and then hands the screen to BattleLifecycle as the owner of its callbacks.
 */
#include "presentation/BattleScreen.h"

#include "platform/ui/Image.h"
#include "presentation/BattleLifecycle.h"
#include "presentation/HeaderManager.h"
#include "presentation/ScreenInitialization.h"
#include "presentation/TransitionManager.h"

namespace Velmora {

BattleScreen::BattleScreen() : Scene::Screen(kSceneName) {
    auto& sky = Root().Add<UI::Image>("Background");
    sky.Stretch();
    sky.SetGradient(Color::Rgb(0x6fb6ee), Color::Rgb(0xcfe9f7));
    auto& field = Root().Add<UI::Image>("Field");
    field.SetAnchors({0, 0.62f}, {1, 1});
    field.SetSize({0, 0});
    field.SetGradient(Color::Rgb(0x7dbb6a), Color::Rgb(0x4f8a45));
}

void BattleScreen::Start() {
    ScreenInitialization::Register(*this, [this] { Initialize(); });
}

void BattleScreen::Initialize() {
    auto& header = HeaderManager::Instance();
    header.ShowOrHideMenuUI(true);
    header.Refresh();
    header.ShowInfo(true, true, true);
    TransitionManager::Instance().FadeIn();
    auto& lifecycle = BattleLifecycle::Instance();
    // Connected first, because the resume reward is priced from the enemy source set here.
    lifecycle.ConnectBattleState(*this);
    lifecycle.InstallResumeRewardWatchers(*this);
    lifecycle.InstallPeriodicTasks(*this);
}

}  // namespace Velmora

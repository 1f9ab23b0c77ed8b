/*
 * Builds the studio mark and starts the game's services, then leaves for the title once two
 * independent waits are over. The constructor only builds nodes; the work begins in Initialize,
 * which Start registers with ScreenInitialization. From there the content load and the mark's
 * animation run side by side, each setting its own flag and then calling GoToTitleWhenReady, so
 * either may finish first.
 */
#include "presentation/BootManager.h"

#include "content/ContentSettings.h"
#include "core/Define.h"
#include "platform/Runtime.h"
#include "platform/ui/Animator.h"
#include "presentation/PopupManager.h"
#include "presentation/ScreenInitialization.h"
#include "presentation/TransitionManager.h"
#include "presentation/UiTheme.h"
#include "services/ATTManager.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/CloudBackupManager.h"
#include "services/ConfigFile.h"

namespace Velmora {

BootManager::BootManager() : Scene::Screen(kSceneName) {
    auto& bg = Root().Add<UI::Image>("Background");
    bg.Stretch();
    bg.SetGradient(Color::Rgb(0x0b0e1c), Color::Rgb(0x151a30));
    bg.SetRaycastTarget(true);
    auto& mark = Root().Add<UI::Node>("StudioMark");
    mark.Place({0.5f, 0.5f}, {0, -20}, {640, 240});
    // Invisible until the "Boot" state fades it in.
    mark.SetAlpha(0);
    auto& star = mark.Add<UI::Image>("Star", UiTheme::kGold);
    star.Place({0.5f, 0}, {0, 10}, {44, 44});
    star.SetRotation(45);
    star.SetCornerRadius(6);
    UiTheme::Label(mark, "Name", "VELMORA PROJECT", 46, UiTheme::kPaper, UI::HAlign::Center, true)
        .Place({0.5f, 0.5f}, {0, 20}, {640, 70});
    UiTheme::Label(mark, "Kana", "ヴェルモラ・プロジェクト", 26, UiTheme::kMuted).Place({0.5f, 1}, {0, -20}, {640, 44});
    mark.Animations().AddState("Boot", UiTheme::FadeShow(0.8));
}

void BootManager::Start() {
    ScreenInitialization::Register(*this, [this] { Initialize(); });
}

void BootManager::Initialize() {
    // Every rewarded video of the run reports its failures through these two handlers.
    ATTManager::Instance().Initialize([] {
        // Started from the ATTManager callback, so the ads are not set up before that step has
        // reported back.
        AdManager::Instance().Initialize(
            true, {},
            [] {
                PopupManager::Instance().OKPopupController().SetUp("エラー", "エラーが発生しました");
                AnalyticsManager::SendMovieErrorEvent();
            },
            [] {
                PopupManager::Instance().OKPopupController().SetUp(
                    "エラー", "動画の準備ができていません。\nしばらく待ってからもう一度お試しください。");
                AnalyticsManager::SendMovieNotReadyEvent();
            });
    });
    CloudBackupManager::Instance().Initialize([] { CloudBackupManager::Instance().SendBootEvent(); });
    // Bundles named in config.toml are ready (or given up for the built-in content) before the title asks.
    ContentSettings::Load(ConfigFile::DefaultPath()).Apply([this, alive = Token()] {
        // The load may finish after the screen is gone; the token is tested before any member is
        // touched.
        if (alive.expired()) return;
        contentReady_ = true;
        GoToTitleWhenReady();
    });
    // Dereferenced without a test: the name must match the node added in the constructor.
    UI::Node& mark = *Root().Find("StudioMark");
    mark.Animations().Play("Boot", [this] {
        // The finished mark stands for kHoldSeconds more, in real time, before it counts as shown.
        Runtime::Current().Frames().Delay(
            *this, kHoldSeconds,
            [this] {
                markShown_ = true;
                GoToTitleWhenReady();
            },
            TimeKind::Real);
    });
}

void BootManager::GoToTitleWhenReady() {
    // The first of the two callbacks stops here and the second goes on; leaving_ keeps the fade
    // from being started twice.
    if (!markShown_ || !contentReady_ || leaving_) return;
    leaving_ = true;
    TransitionManager::Instance().FadeOut(std::string(CommonLibrary::Define::SCENE_NAME_TITLE));
}

}  // namespace Velmora

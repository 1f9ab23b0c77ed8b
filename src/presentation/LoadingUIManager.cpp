/*
 * Keeps one hidden overlay on its own canvas and switches it on and off through two fade
 * animations.
 */
#include "presentation/LoadingUIManager.h"

#include "platform/Runtime.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Stage.h"
#include "presentation/CanvasOrder.h"
#include "presentation/UiTheme.h"

namespace Velmora {

LoadingUIManager& LoadingUIManager::Instance() { return Runtime::Current().Singleton<LoadingUIManager>(); }

LoadingUIManager::LoadingUIManager() : root_(std::make_unique<UI::Node>("LoadingUIManager")) {
    root_->Stretch();
    overlay_ = &root_->Add<UI::Image>("Overlay", Color{0, 0, 0, 0.6f});
    overlay_->Stretch();
    // Lets the overlay take the taps meant for the screens beneath it while it is visible.
    overlay_->SetRaycastTarget(true);
    overlay_->SetVisible(false);
    overlay_->Animations().AddState("Show", UiTheme::FadeShow(kAnimationSeconds));
    overlay_->Animations().AddState("Hide", UiTheme::FadeHide(kAnimationSeconds));
    auto& card = overlay_->Add<UI::Image>("Card", Color::Rgb(0x1c2240, 0.95f));
    card.Place({0.5f, 0.5f}, {0, 0}, {420, 150});
    card.SetCornerRadius(24);
    UiTheme::Label(card, "Message", "通信中です…", 32, UiTheme::kPaper).Stretch(10, 10, 10, 10);
    UI::Stage::Instance().AddCanvas(*root_, CanvasOrder::kLoading);
}

// Skips the removal when the stage has already been destroyed, so that teardown doesn't bring up a
// new one.
LoadingUIManager::~LoadingUIManager() {
    if (Runtime::Current().HasSingleton<UI::Stage>()) UI::Stage::Instance().RemoveCanvas(*root_);
}

// Work that must wait until the screen is covered belongs in onCompleted, since Show() itself
// doesn't wait for the fade.
void LoadingUIManager::Show(std::function<void()> onCompleted) {
    overlay_->Animations().Play("Show", std::move(onCompleted));
}

void LoadingUIManager::Hide() {
    // Without this check, hiding an overlay that isn't up would start a fade-out for nothing.
    // IsShown() stays true until the 0.2 s fade has ended.
    if (!overlay_->Visible()) return;
    overlay_->Animations().Play("Hide");
}

}  // namespace Velmora

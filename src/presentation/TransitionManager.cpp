/*
 * Covers the screen between scenes and calls back when the cover is complete or gone. A single
 * image on its own canvas plays a Show or Hide clip, and fading_ is true while the clip runs. The
 * clip's completion handler clears that flag before calling the caller, who therefore already sees
 * the settled state. The overload taking a scene name only wraps a LoadScene call in the other
 * one.
 */
#include "presentation/TransitionManager.h"

#include "platform/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Stage.h"
#include "presentation/CanvasOrder.h"
#include "presentation/UiTheme.h"

namespace Velmora {

TransitionManager& TransitionManager::Instance() { return Runtime::Current().Singleton<TransitionManager>(); }

TransitionManager::TransitionManager() : root_(std::make_unique<UI::Node>("TransitionManager")) {
    root_->Stretch();
    fade_ = &root_->Add<UI::Image>("Fade");
    fade_->Stretch();
    fade_->SetGradient(UiTheme::kNightDeep, Color::Rgb(0x05060d));
    fade_->SetRaycastTarget(true);
    fade_->SetVisible(false);
    fade_->Animations().AddState("Show", UiTheme::FadeShow(kFadeSeconds));
    fade_->Animations().AddState("Hide", UiTheme::FadeHide(kFadeSeconds));
    // The text is a child of the overlay, so it disappears with it.
    loadingText_ = &UiTheme::Label(*fade_, "LoadingText", "読み込み中…", 30, UiTheme::kMuted, UI::HAlign::Right);
    loadingText_->Place({1, 1}, {-40, -60}, {400, 60});
    loadingText_->SetVisible(false);
    UI::Stage::Instance().AddCanvas(*root_, CanvasOrder::kTransition);
}

TransitionManager::~TransitionManager() {
    if (Runtime::Current().HasSingleton<UI::Stage>()) UI::Stage::Instance().RemoveCanvas(*root_);
}

void TransitionManager::FadeOut(std::string sceneName) {
    FadeOut([name = std::move(sceneName)] { Scene::SceneManager::Instance().LoadScene(name); });
}

void TransitionManager::FadeOut(std::function<void()> completedEvent) {
    fading_ = true;
    loadingText_->SetVisible(false);
    fade_->Animations().Play("Show", [this, completedEvent = std::move(completedEvent)] {
        fading_ = false;
        // Shown before the callback runs, because the callback may start loading a scene.
        loadingText_->SetVisible(true);
        if (completedEvent) completedEvent();
    });
}

// The visibility test tells whether there is a cover at all, so it depends on the Hide clip
// switching the overlay off at its end.
void TransitionManager::FadeIn(std::function<void()> completedEvent) {
    if (!fade_->Visible()) {
        // Nothing covers the screen: nothing to uncover, but the caller still hears back (next frame).
        if (completedEvent) Runtime::Current().Frames().NextFrame(*root_, std::move(completedEvent));
        return;
    }
    fading_ = true;
    loadingText_->SetVisible(false);
    fade_->Animations().Play("Hide", [this, completedEvent = std::move(completedEvent)] {
        fading_ = false;
        if (completedEvent) completedEvent();
    });
}

}  // namespace Velmora

/*
 * Builds the shared parts of a pop-up in the constructor and runs its closing. Derived classes
 * fill Content() and may relabel or move the close button, whose click leads to Hide(). Hide()
 * plays an animation and destroys the node at its end.
 */
#include "presentation/PopupControllerBase.h"

#include "platform/ui/Animator.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"

namespace Velmora {

PopupControllerBase::PopupControllerBase(std::string name, Vec2 windowSize) : UI::Node(std::move(name)) {
    Stretch();
    auto& blocker = Add<UI::Image>("Blocker", Color{0.02f, 0.02f, 0.06f, 0.6f});
    // Larger than the screen, so the show animation's scale never uncovers an edge.
    blocker.Stretch(-120, -200, -120, -200);
    blocker.SetRaycastTarget(true);

    window_ = &UiTheme::Panel(*this, "Window", windowSize);
    auto& band = window_->Add<UI::Image>("TitleBand");
    band.SetAnchors({0, 0}, {1, 0});
    band.SetPivot({0.5f, 0});
    band.SetPosition({0, 4});
    band.SetSize({-8, 86});
    band.SetGradient(Color::Rgb(0x3a3358), Color::Rgb(0x2a2440));
    band.SetCornerRadius(24);
    title_ = &UiTheme::Label(band, "Title", "", 34, UiTheme::kGold, UI::HAlign::Center, true);
    title_->Stretch(20, 0, 20, 0);

    content_ = &window_->Add<UI::Node>("Content");
    // The title band ends at 4 + 86 = 90, so the content starts 20 below it. The buttons reach 32
    // + 84 = 116 up from the bottom, which leaves 14.
    content_->Stretch(36, 110, 36, 130);

    closeButton_ = &UiTheme::SubButton(*window_, "CloseButton", "閉じる", {240, 84});
    closeButton_->SetShortcut(ShortcutKey::Back);
    closeButton_->Place({0.5f, 1}, {0, -32}, {240, 84});
    closeButton_->SetOnClick([this] {
        Hide();
        SoundEffectManager::Instance().PlayCancelButtonSound();
    });

    // PopupManager::Open plays "Show" and Hide() plays "Hide", so these names must match theirs.
    Animations().AddState("Show", UiTheme::PopupShow());
    Animations().AddState("Hide", UiTheme::PopupHide());
}

void PopupControllerBase::Hide() {
    // A repeated call must not restart the animation.
    if (hiding_) return;
    hiding_ = true;
    SetInteractable(false);  // no second click while it fades
    Animations().Play("Hide", [this] { Destroy(); });
}

}  // namespace Velmora

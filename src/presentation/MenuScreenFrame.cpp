/*
 * Builds the frame's nodes under the given root and keeps plain pointers to the four that callers
 * reach. The frame owns none of them, so its references are good only while root's tree stands.
 */
#include "presentation/MenuScreenFrame.h"

#include "presentation/UiTheme.h"

namespace Velmora {

MenuScreenFrame::MenuScreenFrame(UI::Node& root, std::string title, std::string closeButtonName) {
    root.Stretch();
    auto& cover = root.Add<UI::Image>("Cover", Color{0.02f, 0.03f, 0.08f, 0.55f});
    cover.Stretch();
    cover.SetRaycastTarget(true);
    panel_ = &root.Add<UI::Image>("Panel");
    panel_->Stretch(14, kTop, 14, 16);
    panel_->SetGradient(Color::Rgb(0x262c4d), Color::Rgb(0x151a33));
    panel_->SetCornerRadius(28);
    panel_->SetRaycastTarget(true);
    auto& rim = panel_->Add<UI::Image>("TitleBand");
    rim.SetAnchors({0, 0}, {1, 0});
    rim.SetPivot({0.5f, 0});
    rim.SetPosition({0, 6});
    // The anchors span the panel's width, so -12 makes the band 12 narrower than the panel, 6 on
    // each side.
    rim.SetSize({-12, 76});
    rim.SetGradient(Color::Rgb(0x4a3f73), Color::Rgb(0x302850));
    rim.SetCornerRadius(24);
    title_ = &UiTheme::Label(rim, "TitleText", std::move(title), 36, UiTheme::kGold, UI::HAlign::Center, true);
    title_->Stretch(16, 0, 16, 0);
    body_ = &panel_->Add<UI::Node>("Body");
    // The band ends at 6 + 76 = 82, so 92 leaves a gap of 10. The close button reaches 18 + 80 =
    // 98 up from the bottom, so 112 leaves 14.
    body_->Stretch(18, 92, 18, 112);
    close_ = &UiTheme::SubButton(*panel_, std::move(closeButtonName), "閉じる", {260, 80});
    close_->SetShortcut(ShortcutKey::Back);
    close_->Place({0.5f, 1}, {0, -18}, {260, 80});
}

}  // namespace Velmora

/*
 * Builds the banner strip once, hidden, and leaves loading and showing to the base class; nothing
 * here ends a show.
 */
#include "services/LocalBannerNetwork.h"

#include "platform/ui/Image.h"
#include "presentation/UiTheme.h"

namespace Velmora {

LocalBannerNetwork::LocalBannerNetwork(std::string rootName) : LocalAdUnit(std::move(rootName), kCanvasOrder) {
    auto& strip = root_->Add<UI::Image>("Strip");
    strip.SetAnchors({0, 1}, {1, 1});
    strip.SetPivot({0.5f, 1});
    // The width comes from the anchors at both sides, so 0 adds nothing to it.
    strip.SetSize({0, kHeight});
    strip.SetGradient(Color::Rgb(0x1b2540), Color::Rgb(0x2c1d3c));
    auto& mark = strip.Add<UI::Image>("Mark", UiTheme::kGold);
    mark.Place({0, 0.5f}, {70, 0}, {52, 52});
    mark.SetRotation(45);
    mark.SetCornerRadius(8);
    UiTheme::Label(strip, "Text", "星見の塔、満月の夜だけの特別な灯り", 26, UiTheme::kPaper)
        .Place({0.5f, 0.5f}, {40, 0}, {560, 44});
}

bool LocalBannerNetwork::Show() {
    // A show that is going to fail also returns true, and no callback reports it.
    return BeginShow({}) != ShowStart::None;
}

}  // namespace Velmora

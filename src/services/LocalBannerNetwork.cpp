/*
 * Builds the banner's strip, emblem and label once, in the constructor, under the root_ node of
 * LocalAdUnit; Show only asks the base's BeginShow to start it.
 */
#include "services/LocalBannerNetwork.h"

#include "platform/ui/Image.h"
#include "presentation/UiTheme.h"
#include "presentation/art/BannerArt.h"

namespace Velmora {

LocalBannerNetwork::LocalBannerNetwork(std::string rootName) : LocalAdUnit(std::move(rootName), kCanvasOrder) {
    auto& strip = root_->Add<UI::Image>("Strip");
    strip.SetAnchors({0, 1}, {1, 1});
    strip.SetPivot({0.5f, 1});
    strip.SetSize({0, kHeight});
    strip.SetGradient(Color::Rgb(0x1b2540), Color::Rgb(0x2c1d3c));
    // The emblem of the tower the banner tells of.
    auto& mark = strip.Add<UI::Image>("Mark");
    mark.Place({0, 0.5f}, {48, 0}, {76, 76});
    mark.SetTexture(Art::BannerArt::Emblem());
    UiTheme::Label(strip, "Text", "星見の塔、満月の夜だけの特別な灯り", 26, UiTheme::kPaper)
        .Place({0.5f, 0.5f}, {40, 0}, {560, 44});
}

bool LocalBannerNetwork::Show() {
    // An empty argument, as nothing here waits for an outcome; any start other than None counts as
    // shown.
    return BeginShow({}) != ShowStart::None;
}

}  // namespace Velmora

/*
 * Builds the full-screen card once, hidden, and passes the outcome of each show to the listener
 * given for it. Show stores the listener and the close button hands it back through Close.
 */
#include "services/LocalInterstitialNetwork.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "presentation/UiTheme.h"

namespace Velmora {

LocalInterstitialNetwork::LocalInterstitialNetwork(std::string rootName)
    : LocalAdUnit(std::move(rootName), kCanvasOrder) {
    auto& screen = root_->Add<UI::Image>("Screen");
    // Negative insets carry the background past the edges of the root.
    screen.Stretch(-120, -200, -120, -200);
    screen.SetGradient(Color::Rgb(0x10301f), Color::Rgb(0x14203a));
    screen.SetRaycastTarget(true);

    auto& card = root_->Add<UI::Node>("Card");
    card.Place({0.5f, 0.5f}, {0, -60}, {620, 640});
    auto& lantern = card.Add<UI::Image>("Lantern", Color::Rgb(0x8fe3b0, 0.85f));
    lantern.Place({0.5f, 0}, {0, 60}, {150, 220});
    lantern.SetCornerRadius(60);
    auto& glow = lantern.Add<UI::Image>("Glow", Color::Rgb(0xfff4c2, 0.9f));
    glow.Place({0.5f, 0.5f}, {0, 0}, {70, 110});
    glow.SetCornerRadius(35);
    UiTheme::Label(card, "Headline", "灯火の市、今宵ひらく", 36, UiTheme::kPaper, UI::HAlign::Center, true)
        .Place({0.5f, 0}, {0, 330}, {620, 60});
    UiTheme::Label(card, "Body", "街道の宿場で、旅の支度をととのえよう", 26, UiTheme::kMuted)
        .Place({0.5f, 0}, {0, 400}, {620, 44});
    UiTheme::Label(card, "Sponsor", "ヴェルモラ広報局のお知らせ", 22, UiTheme::kMuted)
        .Place({0.5f, 0}, {0, 460}, {620, 40});

    auto& close = UiTheme::SubButton(*root_, "CloseButton", "閉じる", {240, 84});
    close.Place({0.5f, 1}, {0, -120}, {240, 84});
    close.SetOnClick([this] { Close(); });
}

bool LocalInterstitialNetwork::Show(Listener listener) {
    // BeginShow gets its own copy of the callback, so the listener is still whole when it is
    // stored below.
    const ShowStart start = BeginShow(listener.onFailedToShow);
    if (start == ShowStart::None) return false;
    listener_ = std::move(listener);
    return true;
}

void LocalInterstitialNetwork::Close() {
    // A second click finds nothing showing and does nothing, so onClosed runs once for each show.
    if (!IsShowing()) return;
    EndShow();
    // The listener is taken out and the show ended before the callback runs. onClosed may thus
    // call Show again without its new listener being wiped.
    Listener listener = std::move(listener_);
    listener_ = {};
    if (listener.onClosed) listener.onClosed();
}

}  // namespace Velmora

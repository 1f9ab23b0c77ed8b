/*
 * Plays a timed card and reports whether the player stayed to the end. Show starts the clock and a
 * per-frame Tick, which moves the bar and the count-down and grants the reward once; Close ends
 * the ticking and reports the closing. The three widget pointers refer to nodes owned by root_, so
 * BuildCard must run before the first Show.
 */
#include "services/LocalRewardedVideoNetwork.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/UiTheme.h"

namespace Velmora {

LocalRewardedVideoNetwork::LocalRewardedVideoNetwork(std::string rootName)
    : LocalAdUnit(std::move(rootName), kCanvasOrder) {
    BuildCard();
}

void LocalRewardedVideoNetwork::BuildCard() {
    auto& screen = root_->Add<UI::Image>("Screen");
    screen.Stretch(-120, -200, -120, -200);
    screen.SetGradient(Color::Rgb(0x0d1230), Color::Rgb(0x3a2150));
    screen.SetRaycastTarget(true);  // nothing under the video can be touched while it plays

    auto& card = root_->Add<UI::Node>("Card");
    card.Place({0.5f, 0.5f}, {0, -80}, {640, 520});
    auto& halo = card.Add<UI::Image>("Halo", Color::Rgb(0xf2c45a, 0.12f));
    halo.Place({0.5f, 0}, {0, 0}, {300, 300});
    halo.SetCornerRadius(150);
    auto& crest = card.Add<UI::Image>("Crest", UiTheme::kGold);
    crest.Place({0.5f, 0}, {0, 90}, {120, 120});
    crest.SetRotation(45);
    crest.SetCornerRadius(16);
    UiTheme::Label(card, "Headline", "星見の塔で、新しい仲間が待っています", 34, UiTheme::kPaper, UI::HAlign::Center,
                   true)
        .Place({0.5f, 0}, {0, 330}, {640, 60});
    UiTheme::Label(card, "Sponsor", "ヴェルモラ広報局のお知らせ", 24, UiTheme::kMuted)
        .Place({0.5f, 0}, {0, 400}, {640, 40});

    auto& bar = root_->Add<UI::Image>("ProgressBar", Color::Rgb(0xffffff, 0.15f));
    bar.Place({0.5f, 1}, {0, -260}, {560, 16});
    bar.SetCornerRadius(8);
    auto& fill = bar.Add<UI::Image>("Fill", UiTheme::kGold);
    fill.SetAnchors({0, 0}, {0, 1});
    fill.SetPivot({0, 0.5f});
    // Starts with no width; Tick widens it from the left edge.
    fill.SetSize({0, 0});
    fill.SetCornerRadius(8);
    progress_ = &fill;

    countdown_ = &UiTheme::Label(*root_, "Countdown", "", 30, UiTheme::kPaper);
    countdown_->Place({0.5f, 1}, {0, -300}, {600, 50});

    closeButton_ = &UiTheme::SubButton(*root_, "CloseButton", "閉じる", {240, 84});
    closeButton_->Place({0.5f, 1}, {0, -120}, {240, 84});
    closeButton_->SetOnClick([this] { Close(); });
}

bool LocalRewardedVideoNetwork::Show(Listener listener) {
    const ShowStart start = BeginShow(listener.onFailedToShow);
    if (start == ShowStart::None) return false;
    // Cleared for each show, or a second video would count as earned from its start.
    earned_ = false;
    listener_ = std::move(listener);
    // A failing show starts no clock and no ticking; the base class reports it on the next frame.
    if (start == ShowStart::Failing) return true;
    auto& frames = Runtime::Current().Frames();
    shownAt_ = frames.RealTime();
    // The previous show may have left the closing label on the button.
    closeButton_->SetLabel("スキップ");
    // Runs once at once, so the card does not appear with the bar and text of the previous show.
    Tick();
    frames.EveryFrame(showOwner_, [this] { Tick(); });
    return true;
}

void LocalRewardedVideoNetwork::Tick() {
    // Real time: a video plays at the speed of the clock on the wall, whatever the game's time scale.
    const double elapsed = Runtime::Current().Frames().RealTime() - shownAt_;
    // After 3.2 seconds, rest is 11.8 and the text says 12; done is about 0.213, which makes the
    // bar about 119 wide. Both values are clamped, so a late frame neither counts below zero nor
    // overfills the bar.
    const double rest = std::max(0.0, kVideoSeconds - elapsed);
    const float done = static_cast<float>(std::min(1.0, elapsed / kVideoSeconds));
    // 560 is the width of the bar in BuildCard; the two must change together.
    progress_->SetSize({560 * done, 0});
    if (!earned_ && rest <= 0) {
        // Set before the callback, so later ticks while the card stays open cannot grant the
        // reward again.
        earned_ = true;
        countdown_->SetText("報酬を獲得しました");
        closeButton_->SetLabel("閉じる");
        if (listener_.onEarned) listener_.onEarned();
    } else if (!earned_) {
        // Rounds up, so the text does not reach 0 early. The tiny subtraction keeps a rounding
        // error just above 12 from showing as 13.
        countdown_->SetText(fmt::format("あと {} 秒", static_cast<int>(std::ceil(rest - 1e-9))));
    }
}

// Serves both skipping and closing: an early close calls onClosed alone, since onEarned comes only
// from Tick.
void LocalRewardedVideoNetwork::Close() {
    if (!IsShowing()) return;
    EndShow();
    // Emptied before the call, so onClosed may start another show with its own listener.
    Listener listener = std::move(listener_);
    listener_ = {};
    if (listener.onClosed) listener.onClosed();
}

}  // namespace Velmora

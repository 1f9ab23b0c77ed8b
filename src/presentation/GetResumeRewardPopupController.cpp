/*
 * The constructor builds two amount rows and the video button; SetUp fills in the amounts and
 * takes the button's handler. The amounts read 0 until SetUp has run.
 */
#include "presentation/GetResumeRewardPopupController.h"

#include <fmt/format.h>

#include "presentation/UiTheme.h"

namespace Velmora {
namespace {

// One line of the reward: a caption on the left, the amount on the right.
UI::Text& RewardRow(UI::Node& parent, const char* name, const char* caption, float top) {
    // Returns the amount's text, which SetUp writes to later.
    auto& row = parent.Add<UI::Node>(name);
    row.Place({0.5f, 0}, {0, top}, {480, 56});
    auto& band = row.Add<UI::Image>("Band", Color::Rgb(0x2a2238, 0.08f));
    band.Stretch();
    band.SetCornerRadius(14);
    // In the 480 wide row the caption's box runs from 24 to 240 and the amount's from 200 to 456;
    // they are aligned to opposite ends.
    UiTheme::Label(row, "Caption", caption, 28, UiTheme::kInk, UI::HAlign::Left, true).Stretch(24, 0, 240, 0);
    auto& amount = UiTheme::Label(row, "Amount", "0", 32, UiTheme::kGoldInk, UI::HAlign::Right, true);
    amount.Stretch(200, 0, 24, 0);
    return amount;
}

}  // namespace

GetResumeRewardPopupController::GetResumeRewardPopupController(std::string name)
    : PopupControllerBase(std::move(name), {620, 640}) {
    SetTitle("おかえりなさい");
    UiTheme::Label(Content(), "Message", "留守のあいだも二人は戦い続けていました。", 26, UiTheme::kInk)
        .Place({0.5f, 0}, {0, 0}, {540, 80});
    expText_ = &RewardRow(Content(), "ExpRow", "経験値", 100);
    goldText_ = &RewardRow(Content(), "GoldRow", "ゴールド", 170);

    movieButton_ = &UiTheme::MainButton(Window(), "MovieButton", "動画を見てもう一度もらう", {420, 84});
    movieButton_->Place({0.5f, 1}, {0, -136}, {420, 84});
    movieButton_->SetOnClick([this] {
        // Calling an empty std::function would throw, hence the test.
        if (onMovieButtonClicked_) onMovieButtonClicked_();
        Hide();
    });
}

void GetResumeRewardPopupController::SetUp(int exp, int gold, std::function<void()> onMovieButtonClicked) {
    expText_->SetText(fmt::format("{0}", exp));
    goldText_->SetText(fmt::format("{0}", gold));
    // Replaces the handler of an earlier reward, even with an empty one. The visibility test below
    // reads the member because the parameter has been moved from.
    onMovieButtonClicked_ = std::move(onMovieButtonClicked);
    // Without a video to offer there is only the close button.
    movieButton_->SetVisible(static_cast<bool>(onMovieButtonClicked_));
}

}  // namespace Velmora

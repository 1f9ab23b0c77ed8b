/*
 * Gives today's login gift and shows the calendar around it. SetUp builds the cells, grants the
 * gift at once, and only announces it later through the reward pop-up, so the gift does not depend
 * on the timer. It adds cells and grants on each run, so call it once per pop-up. Closing by Hide
 * or by destruction ends in RunOnClosed, which passes the news on a single time.
 */
#include "meta/LoginBonusPopupController.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "meta/LoginBonusElementButtonController.h"
#include "meta/LoginBonusManager.h"
#include "meta/RewardIcon.h"
#include "meta/RewardSparkle.h"
#include "platform/Runtime.h"
#include "platform/ui/Animator.h"
#include "presentation/HeaderManager.h"
#include "presentation/PopupManager.h"
#include "presentation/UiTheme.h"

namespace Velmora {
namespace {

constexpr float kEffectSize = 300;
// The 96 units hold the message, which spans 308 to 358, and the today mark, which rises 34 above
// the first cell to 362.
constexpr float kCalendarTop = kEffectSize + 96;
constexpr float kCellGap = 10;

// The decoration behind today's gift: slow rays turning round a warm glow.
void BuildEffect(UI::Node& effect) {
    using P = UI::AnimationTrack::Property;
    auto& glow = effect.Add<UI::Image>("Glow");
    glow.Place({0.5f, 0.5f}, {0, 0}, {240, 240});
    glow.SetGradient(Color{1.0f, 0.9f, 0.6f, 0.85f}, Color{0.98f, 0.7f, 0.35f, 0.85f});
    glow.SetCornerRadius(120);
    glow.Animations().AddState("Pulse", {1.6, {{P::Scale, 0.92f, 1.04f, Tweening::EaseType::EaseInOut}}, false, true});
    glow.Animations().Play("Pulse");
    for (int i = 0; i < 6; ++i) {
        auto& ray = effect.Add<UI::Image>(fmt::format("Ray{}", i), Color{1, 1, 1, 0.35f});
        ray.Place({0.5f, 0.5f}, {0, 0}, {14, 290});
        ray.SetCornerRadius(7);
        // Each ray is a bar through the centre and shows on both sides, so six bars at 0 to 150
        // degrees give twelve evenly spaced points.
        ray.SetRotation(30.0f * static_cast<float>(i));
        // The glow was added first, so the rays must be moved behind it.
        ray.MoveToBack();
    }
}

}  // namespace

LoginBonusPopupController::LoginBonusPopupController(std::string name)
    : PopupControllerBase(std::move(name), {700, 1180}) {
    SetTitle("ログインボーナス");
    effect_ = &Content().Add<UI::Node>("Effect");
    effect_->Place({0.5f, 0}, {0, 0}, {kEffectSize, kEffectSize});
    BuildEffect(*effect_);
    messageText_ = &UiTheme::Label(Content(), "MessageText", "", 28, UiTheme::kInk, UI::HAlign::Center, true);
    messageText_->Place({0.5f, 0}, {0, kEffectSize + 8}, {600, 50});
    calendar_ = &Content().Add<UI::Node>("Calendar");
    calendar_->SetAnchors({0, 0}, {1, 0});
    calendar_->SetPivot({0.5f, 0});
    calendar_->SetPosition({0, kCalendarTop});
    // Room for two rows: 232 * 2 + 10 = 474. With kColumns at 4 that holds today and the seven
    // days after it.
    calendar_->SetSize({0, LoginBonusElementButtonController::kSize.y * 2 + kCellGap});
}

// Covers a pop-up that is removed without Hide; after a normal close the callback is already empty
// and this does nothing.
LoginBonusPopupController::~LoginBonusPopupController() { RunOnClosed(); }

void LoginBonusPopupController::SetUp(std::function<void()> onClosed) {
    onClosed_ = std::move(onClosed);
    auto& game = CommonLibrary::GameManager::Instance();
    const int totalLoginCount = game.PlayerInfo().TotalLoginCount();
    const auto list = CommonLibrary::LoginBonusManager::GetUpcomingLoginBonusList(totalLoginCount);
    const Vec2 cell = LoginBonusElementButtonController::kSize;
    const float rowWidth = kColumns * cell.x + (kColumns - 1) * kCellGap;
    for (size_t i = 0; i < list.size(); ++i) {
        auto& element = calendar_->Add<LoginBonusElementButtonController>(fmt::format("LoginBonusElement{}", i));
        const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        // Centres the full row of four whatever the number of cells. The row is 4 * 148 + 3 * 10 =
        // 622 wide, so the columns sit at -237, -79, 79 and 237; cell 5 is column 1 of row 1, at
        // (-79, 242).
        element.Place({0.5f, 0},
                      {-rowWidth / 2 + cell.x / 2 + static_cast<float>(column) * (cell.x + kCellGap),
                       static_cast<float>(row) * (cell.y + kCellGap)},
                      cell);
        // The day shown is the running login count, not the place in the cycle: with 30 rows,
        // login 31 shows the first row's gift as day 31.
        element.SetUp(*list[i], totalLoginCount + static_cast<int>(i), i == 0);
        if (i == 0) {
            auto& today = element.Add<UI::Image>("TodayMark", UiTheme::kDangerDeep);
            today.Place({0.5f, 0}, {0, -34}, {96, 30});
            today.SetCornerRadius(15);
            UiTheme::Label(today, "Text", "今日", 20, UiTheme::kPaper, UI::HAlign::Center, true).Stretch();
            element.SetColor(Color::Rgb(0xfff0c8));
        }
    }
    messageText_->SetText(fmt::format("ログイン {0}日目！", totalLoginCount));

    CloseButton().SetVisible(false);
    if (!list.empty()) {
        const auto& gift = *list.front();
        CommonLibrary::LoginBonusManager::Grant(gift);
        RewardIcon::Add(*effect_, "TodayGift", gift.BonusType(), gift.BonusId());
        const int type = gift.BonusType(), id = gift.BonusId(), quantity = gift.Quantity();
        // The wait runs on real time, so it does not follow the game clock. The callback brings
        // back the close button hidden above, and holds copies of the gift's numbers.
        Runtime::Current().Frames().Delay(
            *this, kRewardDelay,
            [this, type, id, quantity] {
                RewardSparkle::Play(*effect_);
                PopupManager::Instance().GetRewardPopupController().SetUp(type, id, quantity);
                CloseButton().SetVisible(true);
            },
            TimeKind::Real);
    } else {
        // With no gift there is no timer to bring the button back, so it has to be shown here.
        CloseButton().SetVisible(true);
    }
    // Comes after Grant, so that the header is refreshed with the gift already counted.
    HeaderManager::Instance().Refresh();
}

void LoginBonusPopupController::Hide() {
    PopupControllerBase::Hide();
    RunOnClosed();
}

void LoginBonusPopupController::RunOnClosed() {
    if (!onClosed_) return;
    // The callback is moved out and the member cleared before the call. If the callback closes or
    // destroys this pop-up, RunOnClosed finds nothing left to run, and no member is touched after
    // the call. A moved-from std::function has no promised state, hence the explicit nullptr.
    auto onClosed = std::move(onClosed_);
    onClosed_ = nullptr;
    onClosed();
}

}  // namespace Velmora

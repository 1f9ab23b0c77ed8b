/*
 * Builds one row of the achievement list and turns a tap on it into a claimed reward. SetUp
 * creates the icon, texts and two stamps from the master row, then UpdateStamp picks the stamp and
 * background from the player's record. A tap goes through OnTapped to AchievementManager, which
 * grants the reward and refreshes the same data object that the row points to, so a second
 * UpdateStamp shows the new state. SetUp has to come before UpdateStamp, which uses the data and
 * stamp pointers without a null check.
 */
#include "meta/AchievementListButtonController.h"

#include <fmt/format.h>

#include "core/Enumerations.h"
#include "meta/AchievementManager.h"
#include "meta/RewardIcon.h"
#include "meta/TutorialManager.h"
#include "platform/ui/Animator.h"
#include "presentation/HeaderManager.h"
#include "presentation/PopupManager.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"

namespace Velmora {
namespace {

constexpr float kIconBox = 136;

// Pins the stamp to the row's top right corner. The corner radius of 22 is half the height of 44,
// so the ends are fully round.
UI::Node& Stamp(UI::Node& row, const char* name, const char* text, Color color) {
    auto& stamp = row.Add<UI::Image>(name, color);
    stamp.Place({1, 0}, {-16, 14}, {112, 44});
    stamp.SetCornerRadius(22);
    UiTheme::Label(stamp, "Text", text, 24, UiTheme::kPaper, UI::HAlign::Center, true).Stretch();
    return stamp;
}

}  // namespace

AchievementListButtonController::AchievementListButtonController(std::string name)
    : UI::Button(std::move(name), Color::Rgb(0xfffaf0)) {
    SetSize({0, kHeight});
    SetCornerRadius(20);
}

// Adds new children on each call, so a row is set up once. Only the address of the data is kept,
// so the data must outlive the row.
void AchievementListButtonController::SetUp(CommonLibrary::AchievementData& achievementData,
                                            std::function<void()> onRewardObtained) {
    data_ = &achievementData;
    onRewardObtained_ = std::move(onRewardObtained);
    const auto& m = achievementData.Master();

    auto& iconButton = Add<UI::Button>("RewardButton", Color::Rgb(0x2a2238, 0.06f));
    iconButton.Place({0, 0.5f}, {14, 0}, {kIconBox, kIconBox});
    iconButton.SetCornerRadius(22);
    auto& icon = RewardIcon::Add(iconButton, "RewardIcon", m.RewardType(), m.RewardId());
    // The row is shorter than an item's doubled icon box: every icon fits the box.
    const Vec2 natural = RewardIcon::DisplaySize(m.RewardType());
    // Shrinks tall icons and leaves small ones at their size. The target height is 136 - 16 = 120:
    // a natural height of 240 gives a scale of 0.5, while 100 would give 1.2 and is capped at 1.
    icon.SetScale(std::min(1.0f, (kIconBox - 16) / natural.y));
    const bool isItem = m.RewardType() == static_cast<int>(CommonLibrary::RewardType::Item);
    auto& quantity = UiTheme::Label(iconButton, "QuantityText", fmt::format("{0}", m.RewardQuantity()), 24,
                                    UiTheme::kInk, UI::HAlign::Right, true);
    quantity.Place({1, 1}, {-8, -4}, {120, 32});
    quantity.SetVisible(isItem);
    // The count sits over the icon's lower edge: a pale edge keeps a long one readable on the picture.
    UI::TextStyle quantityStyle = quantity.Style();
    quantityStyle.outline = UiTheme::kPaper;
    quantity.SetStyle(quantityStyle);
    // The click handler captures plain copies of the three numbers, so it depends on neither the
    // row nor the data object.
    const int type = m.RewardType(), id = m.RewardId(), count = m.RewardQuantity();
    iconButton.SetOnClick([type, id, count] { RewardIcon::ShowInfo(type, id, count); });

    UiTheme::Label(*this, "TitleText", achievementData.Title(), 30, UiTheme::kInk, UI::HAlign::Left, true)
        .Stretch(kIconBox + 30, 16, 136, kHeight - 64);
    UiTheme::Label(*this, "DescriptionText", m.Description(), 24, UiTheme::kInkSoft, UI::HAlign::Left)
        .Stretch(kIconBox + 30, 66, 20, 12);

    achievedStamp_ = &Stamp(*this, "AchievedStamp", "達成！", UiTheme::kDanger);
    // The glow: a ripple that keeps opening out of the stamp while the reward waits.
    using P = UI::AnimationTrack::Property;
    auto& glow = achievedStamp_->Add<UI::Image>("Glow", Color{1.0f, 0.82f, 0.4f, 0.7f});
    glow.Stretch();
    glow.SetCornerRadius(22);
    // The glow is added after the stamp's label, so it has to go to the back or it would cover the
    // text.
    glow.MoveToBack();
    glow_ = &glow;
    glow_->Animations().AddState("Glow", {1.2,
                                          {{P::Scale, 1.0f, 1.35f, Tweening::EaseType::EaseOut},
                                           {P::Alpha, 0.8f, 0.0f, Tweening::EaseType::Linear}},
                                          false,
                                          true});
    obtainedStamp_ = &Stamp(*this, "ObtainedStamp", "受取済", UiTheme::kInkSoft);

    SetOnClick([this] { OnTapped(); });
    UpdateStamp();
}

void AchievementListButtonController::UpdateStamp() {
    const bool claimable = data_->IsAchievedButNotObtained();
    achievedStamp_->SetVisible(claimable);
    // UpdateStamp can run again while the reward still waits; the IsPlaying test keeps a running
    // ripple from jumping back to its first frame.
    if (claimable && !glow_->Animations().IsPlaying()) glow_->Animations().Play("Glow");
    obtainedStamp_->SetVisible(data_->IsObtained());
    SetColor(data_->IsObtained() ? Color::Rgb(0xe9e4da) : claimable ? Color::Rgb(0xfff4d6) : Color::Rgb(0xfffaf0));
}

// Rows that are unreached or already claimed stop at the first test. The stamp is updated after
// ObtainReward because that call refreshes the record read here.
void AchievementListButtonController::OnTapped() {
    if (data_ == nullptr || !data_->IsAchievedButNotObtained()) return;
    const auto& m = data_->Master();
    PopupManager::Instance().GetRewardPopupController().SetUp(m.RewardType(), m.RewardId(), m.RewardQuantity());
    const bool obtained = CommonLibrary::AchievementManager::Instance().ObtainReward(*data_);
    SoundEffectManager::Instance().PlayOkButtonSound();
    UpdateStamp();
    HeaderManager::Instance().Refresh();
    // The tutorial hears only of a claim that went through, whereas the row's callback runs after
    // either result, so the list's count is brought up to date even when the claim was refused.
    if (obtained) TutorialManager::SendEvent("AchievementObtained");
    if (onRewardObtained_) onRewardObtained_();
}

}  // namespace Velmora

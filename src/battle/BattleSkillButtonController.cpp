/*
 * Builds one skill button and keeps its face in step with a cool-down held by BattleModel. The
 * constructor creates the nodes once; SetUp then ties them to a slot and its character and
 * subscribes to that slot's cool-down. From there each change of the value runs through
 * OnCoolTimeChanged, which decides whether a tap is accepted and redraws the count. Use counts and
 * reservation places are pushed in from outside.
 */
#include "battle/BattleSkillButtonController.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/BattleModel.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Animator.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"

namespace Velmora {

using CommonLibrary::BattleAttackType;
using P = UI::AnimationTrack::Property;

// The nodes belong to the parent's tree and only plain pointers to them are kept here, so the
// parent must outlive their use.
BattleSkillButtonController::BattleSkillButtonController(UI::Node& parent, std::string name,
                                                         BattleAttackType attackType, Vec2 position)
    : attackType_(attackType) {
    const bool spell = attackType == BattleAttackType::SpecialSkill;
    auto& button = parent.Add<UI::Button>(std::move(name), spell ? Color::Rgb(0x6d43b8) : Color::Rgb(0x2a64b0));
    button.Place({0.5f, 0.5f}, position, {150, 150});
    button.SetCornerRadius(20);
    button.SetLabel(spell ? "スペル" : "ショット");
    button.Label().SetFontSize(26);
    button.Label().SetPosition({0, -38});
    button_ = &button;
    // One sound per accepted tap, whether it reserves or cancels; redrawing the labels is silent.
    button.SetOnClick([this] {
        // A tap during the cool-down ends here, with neither callback nor sound. The callback is
        // looked up at each tap, so SetUp can replace it without registering the click again.
        if (!isSkillUsable_) return;
        if (onButtonClicked_) onButtonClicked_();
        SoundEffectManager::Instance().PlaySkillReservedSound();
    });
    auto& ready = button.Animations();
    ready.AddState("Ready", {0.3, {{P::Scale, 1.15f, 1, Tweening::EaseType::EaseOut}}, false});

    coolTimeGauge_ = &button.Add<UI::Gauge>("CoolTimeGauge", Color{0, 0, 0, 0.55f}, Color{0, 0, 0, 0});
    coolTimeGauge_->Place({0.5f, 0.5f}, {0, 0}, {150, 150});
    coolTimeText_ = &UiTheme::Label(button, "CoolTimeText", "", 44, UiTheme::kPaper, UI::HAlign::Center, true);
    coolTimeText_->Place({0.5f, 0.5f}, {0, 6}, {150, 60});
    lvText_ = &UiTheme::Outlined(UiTheme::Label(button, "LvText", "Lv.1", 24, UiTheme::kGold));
    lvText_->Place({0.5f, 0.5f}, {0, 46}, {150, 30});
    useCountGauge_ = &button.Add<UI::Gauge>("UseCountGauge", UiTheme::kGold);
    useCountGauge_->Place({0.5f, 0.5f}, {0, 68}, {130, 10});
    reservationText_ = &UiTheme::Label(button, "ReservationText", "", 30, UiTheme::kGold, UI::HAlign::Center, true);
    // On the button's face, where the cool-down count stands while it cools (a reserved skill never is).
    reservationText_->Place({0.5f, 0.5f}, {0, 4}, {146, 44});
    reservationText_->SetVisible(false);
    // A child laid over the label with the same text: it grows and fades out while the label
    // itself stays.
    reservationFadeText_ =
        &UiTheme::Label(*reservationText_, "ReservationFadeText", "", 30, UiTheme::kGold, UI::HAlign::Center, true);
    reservationFadeText_->Stretch();
    auto& fade = reservationFadeText_->Animations();
    fade.AddState("Reserved", {0.5, {{P::Scale, 1, 1.6f, Tweening::EaseType::EaseOut}, {P::Alpha, 1, 0}}, false});
}

// Can be called again for another character or slot. The attack type must be the shot or the spell
// card, as only these have a cool-down to subscribe to.
void BattleSkillButtonController::SetUp(int number, const BattleCharaData& charaData,
                                        std::function<void()> onButtonClicked) {
    CancelAll();
    number_ = number;
    onButtonClicked_ = std::move(onButtonClicked);
    // No real count is -1, so the first cooling value always writes its text.
    shownSeconds_ = -1;
    ShowUseCount(charaData);
    SetReservation(0);
    ObservableFloat* cool = BattleModel::Instance().GetCurrentCoolTime(number, attackType_);
    // Zero makes the next OnCoolTimeChanged look up the new character's start time, even though
    // the value has not risen.
    startCoolTime_ = 0;
    lastValue_ = cool->Value();
    cool->Subscribe(*this, [this](float value) { OnCoolTimeChanged(value); });
    // Draws the present state at once instead of waiting for the value to change.
    OnCoolTimeChanged(cool->Value());
}

// Slides the gauge from where it stands to the new share: 3 uses at level 12 give 0.25. On a
// level-up it runs to full first, then drops to empty as the new level appears, so the label
// changes only when the movement ends.
void BattleSkillButtonController::UpdateUseCount(const BattleCharaData& charaData, bool isLevelUp) {
    const auto* own = charaData.OwnData();
    if (own == nullptr) return;
    const bool spell = attackType_ == BattleAttackType::SpecialSkill;
    const int lv = spell ? own->Attack3Lv() : own->Attack2Lv();
    const int used = spell ? own->Attack3UsedCountInNowLv() : own->Attack2UsedCountInNowLv();
    const float to = isLevelUp ? 1.0f : (lv > 0 ? static_cast<float>(used) / static_cast<float>(lv) : 0.0f);
    UI::Gauge* gauge = useCountGauge_;
    UI::Text* lvText = lvText_;
    const std::string lvLabel = fmt::format("Lv.{}", lv);
    Tweening::Tween::Float(
        *useCountGauge_, gauge->Value(), to, 0.25, Tweening::EaseType::EaseOut, TimeKind::Real,
        [gauge](float v) { gauge->SetValue(v); },
        [gauge, lvText, to, isLevelUp, lvLabel] {
            gauge->SetValue(isLevelUp ? 0.0f : to);
            lvText->SetText(lvLabel);
        });
}

// The same share and label as UpdateUseCount, but set at once, for a button that has just been
// given its character. Without own data the old display stays.
void BattleSkillButtonController::ShowUseCount(const BattleCharaData& charaData) {
    const auto* own = charaData.OwnData();
    if (own == nullptr) return;
    const bool spell = attackType_ == BattleAttackType::SpecialSkill;
    const int lv = spell ? own->Attack3Lv() : own->Attack2Lv();
    const int used = spell ? own->Attack3UsedCountInNowLv() : own->Attack2UsedCountInNowLv();
    useCountGauge_->SetValue(lv > 0 ? static_cast<float>(used) / static_cast<float>(lv) : 0.0f);
    lvText_->SetText(fmt::format("Lv.{}", lv));
}

void BattleSkillButtonController::OnCoolTimeChanged(float value) {
    // A rising value means the cool-down was started anew, so its full length is read again. While
    // it falls the stored length serves: 4 left of 10 fills the gauge to 0.4.
    if (value > lastValue_ || startCoolTime_ <= 0) {
        startCoolTime_ = BattleModel::Instance().GetStartCoolTime(number_, attackType_);
    }
    lastValue_ = value;
    coolTimeGauge_->SetValue(startCoolTime_ > 0 ? value / startCoolTime_ : 0.0f);
    if (value > 0) {
        // The skill stays locked for any value above zero, so at 0.4 the text already reads 0 but
        // a tap is still refused.
        isSkillUsable_ = false;
        // Formatted only when the shown whole second changes, not on every frame.
        const int seconds = static_cast<int>(std::lround(value));
        if (seconds != shownSeconds_) {
            shownSeconds_ = seconds;
            coolTimeText_->SetText(fmt::format("{:.0f}", value));
        }
        coolTimeText_->SetVisible(true);
        return;
    }
    const bool wasUsable = isSkillUsable_;
    isSkillUsable_ = true;
    coolTimeText_->SetVisible(false);
    // Forgets the last count so that the next cool-down writes its text afresh.
    shownSeconds_ = -1;
    // Only the change from cooling to ready plays the effect; further values at or below zero stay
    // silent.
    if (!wasUsable) {
        button_->Animations().Play("Ready");
        SoundEffectManager::Instance().PlaySkillChargedSound();
    }
}

// Places count from 1, and zero or less means not reserved. Each call with a place replays the
// fading copy, even if the place is the same as before.
void BattleSkillButtonController::SetReservation(int place) {
    if (place <= 0) {
        reservationText_->SetVisible(false);
        return;
    }
    const std::string text = fmt::format("予約 {}", place);
    reservationText_->SetText(text);
    reservationFadeText_->SetText(text);
    reservationText_->SetVisible(true);
    reservationFadeText_->Animations().Play("Reserved");
}

// Separate from the cool-down, which is checked in the click handler: a disabled button goes on
// counting and redrawing.
void BattleSkillButtonController::SetEnabled(bool enabled) { button_->SetInteractable(enabled); }

}  // namespace Velmora

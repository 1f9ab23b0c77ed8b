/*
 * Fills one character row for a given expedition place: it works out whether the character can be
 * sent, tags the row if not, and marks a character the place suits. The advantage is independent
 * of availability, so a row can carry both the state tag and the mark, and the mark's position
 * depends on the tag.
 */
#include "expedition/ExpeditableCharaButtonController.h"

#include "core/GameManager.h"
#include "platform/ui/Animator.h"
#include "presentation/CharaBadge.h"
#include "presentation/UiTheme.h"

namespace Velmora {

using P = UI::AnimationTrack::Property;

ExpeditableCharaButtonController::ExpeditableCharaButtonController(UI::Node& parent, int charaId)
    : button_(&CharaBadge::AddRow(parent, charaId, kHeight)) {}

void ExpeditableCharaButtonController::SetUp(const BattleCharaData& battleChara, int placeId,
                                             std::function<void()> onButtonClicked) {
    const auto* own = battleChara.OwnData();
    const auto& player = CommonLibrary::GameManager::Instance().PlayerInfo();
    // Stays empty for a character who is free; fighting is tested first and wins over exploring.
    std::string state;
    if (player.IsSallying(battleChara.Id())) {
        state = "出撃中";
    } else if (own != nullptr && own->IsExpediting()) {
        state = "探索中";
    }
    // A character without owned data gets no tag, yet cannot be selected either.
    selectable_ = state.empty() && own != nullptr;
    if (!state.empty()) CharaBadge::SetRowUnavailable(*button_, state);
    if (battleChara.IsExpeditionPlaceAdvantage(placeId)) {
        auto& mark = button_->Add<UI::Image>("AdvantageMark", UiTheme::kGold);
        // Top right; beside the state tag of a character who cannot go, so neither covers the other.
        if (state.empty()) {
            mark.Place({1, 0}, {-16, 10}, {96, 38});
        } else {
            mark.Place({1, 0.5f}, {-180, 0}, {96, 38});
        }
        mark.SetCornerRadius(19);
        UiTheme::Label(mark, "AdvantageText", "得意", 24, UiTheme::kInk, UI::HAlign::Center, true).Stretch();
        // A golden row that settles in: this place suits the character.
        button_->Animations().AddState("Advantage", {0.6, {{P::Scale, 1.04f, 1.0f, Tweening::EaseType::EaseOut}}});
        button_->SetGradient(Color::Rgb(0xfff1c2), Color::Rgb(0xf2d58a));
        button_->Animations().Play("Advantage");
    }
    // The handler is set on unavailable rows as well. The info screen therefore checks the
    // character again before it sends anyone.
    button_->SetOnClick(std::move(onButtonClicked));
}

}  // namespace Velmora

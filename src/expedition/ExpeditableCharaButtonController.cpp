#include "expedition/ExpeditableCharaButtonController.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "platform/ui/Animator.h"
#include "presentation/CharaBadge.h"
#include "presentation/UiTheme.h"

namespace Velmora {

using P = UI::AnimationTrack::Property;

ExpeditableCharaButtonController::ExpeditableCharaButtonController(UI::Node& parent, int charaId) {
    button_ = &parent.Add<UI::Button>(fmt::format("Chara{}", charaId));
    button_->SetAnchors({0, 0}, {1, 0});
    button_->SetPivot({0.5f, 0});
    button_->SetSize({0, kHeight});
    button_->SetGradient(Color::Rgb(0xfdf6e8), Color::Rgb(0xecdfc6));
    button_->SetCornerRadius(20);
}

void ExpeditableCharaButtonController::SetUp(const BattleCharaData& battleChara, int placeId,
                                             std::function<void()> onButtonClicked) {
    const auto* own = battleChara.OwnData();
    const auto* master = battleChara.Master();
    CharaBadge::Add(*button_, "CharaIcon", battleChara.Id(), 100).Place({0, 0.5f}, {14, 0}, {100, 100});
    UiTheme::Label(*button_, "NameText", master != nullptr ? master->Name() : std::string(), 28, UiTheme::kInk,
                   UI::HAlign::Left, true)
        .Place({0, 0.5f}, {130, -20}, {360, 40});
    UiTheme::Label(*button_, "LvText", fmt::format("Lv{0}", own != nullptr ? own->Lv() : 0), 24, UiTheme::kMuted,
                   UI::HAlign::Left)
        .Place({0, 0.5f}, {130, 22}, {200, 34});

    const auto& player = CommonLibrary::GameManager::Instance().PlayerInfo();
    std::string state;
    if (player.IsSallying(battleChara.Id())) {
        state = "出撃中";
    } else if (own != nullptr && own->IsExpediting()) {
        state = "探索中";
    }
    selectable_ = state.empty() && own != nullptr;
    if (!state.empty()) {
        auto& tag = button_->Add<UI::Image>("StateTag", Color::Rgb(0x5d6685));
        tag.Place({1, 0.5f}, {-20, 0}, {150, 52});
        tag.SetCornerRadius(26);
        UiTheme::Label(tag, "StateText", state, 26, UiTheme::kPaper, UI::HAlign::Center, true).Stretch();
        button_->SetAlpha(0.5f);
        button_->SetInteractable(false);
    }
    if (battleChara.IsExpeditionPlaceAdvantage(placeId)) {
        auto& mark = button_->Add<UI::Image>("AdvantageMark", UiTheme::kGold);
        mark.Place({1, 0}, {-16, 10}, {96, 38});
        mark.SetCornerRadius(19);
        UiTheme::Label(mark, "AdvantageText", "得意", 24, UiTheme::kInk, UI::HAlign::Center, true).Stretch();
        // A golden row that settles in: this place suits the character.
        button_->Animations().AddState("Advantage", {0.6, {{P::Scale, 1.04f, 1.0f, Tweening::EaseType::EaseOut}}});
        button_->SetGradient(Color::Rgb(0xfff1c2), Color::Rgb(0xf2d58a));
        button_->Animations().Play("Advantage");
    }
    button_->SetOnClick(std::move(onButtonClicked));
}

}  // namespace Velmora

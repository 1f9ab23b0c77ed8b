#include "suppression/SuppressionBattleCharaButtonController.h"

#include <fmt/format.h>

#include "presentation/CharaBadge.h"
#include "presentation/UiTheme.h"

namespace Velmora {

SuppressionBattleCharaButtonController::SuppressionBattleCharaButtonController(UI::Node& parent, int charaId) {
    button_ = &parent.Add<UI::Button>(fmt::format("Chara{}", charaId));
    button_->SetAnchors({0, 0}, {1, 0});
    button_->SetPivot({0.5f, 0});
    button_->SetSize({0, kHeight});
    button_->SetGradient(Color::Rgb(0xfdf6e8), Color::Rgb(0xecdfc6));
    button_->SetCornerRadius(20);
}

void SuppressionBattleCharaButtonController::SetUp(const BattleCharaData& battleChara, int validSpecies,
                                                   std::function<void()> onButtonClicked) {
    const auto* own = battleChara.OwnData();
    const auto* master = battleChara.Master();
    CharaBadge::Add(*button_, "CharaIcon", battleChara.Id(), 94).Place({0, 0.5f}, {12, 0}, {94, 94});
    UiTheme::Label(*button_, "NameText", master != nullptr ? master->Name() : std::string(), 27, UiTheme::kInk,
                   UI::HAlign::Left, true)
        .Place({0, 0.5f}, {120, -18}, {330, 40});
    UiTheme::Label(*button_, "LvText", fmt::format("Lv{0}", own != nullptr ? own->Lv() : 0), 24, UiTheme::kMuted,
                   UI::HAlign::Left)
        .Place({0, 0.5f}, {120, 22}, {200, 34});

    std::string state;
    if (validSpecies != 0 && (master == nullptr || master->Species() != validSpecies)) {
        state = "出撃不可";
    } else if (own != nullptr && own->IsExpediting()) {
        state = "探索中";
    }
    selectable_ = state.empty() && own != nullptr;
    if (!state.empty()) {
        auto& tag = button_->Add<UI::Image>("StateTag", Color::Rgb(0x5d6685));
        tag.Place({1, 0.5f}, {-18, 0}, {150, 50});
        tag.SetCornerRadius(25);
        UiTheme::Label(tag, "StateText", state, 25, UiTheme::kPaper, UI::HAlign::Center, true).Stretch();
        button_->SetAlpha(0.5f);
        button_->SetInteractable(false);
    }
    slotMark_ = &button_->Add<UI::Image>("SlotMark", UiTheme::kGold);
    slotMark_->Place({1, 0.5f}, {-18, 0}, {110, 50});
    slotMark_->SetCornerRadius(25);
    UiTheme::Label(*slotMark_, "SlotText", "", 24, UiTheme::kInk, UI::HAlign::Center, true).Stretch();
    slotMark_->SetVisible(false);
    button_->SetOnClick(std::move(onButtonClicked));
}

void SuppressionBattleCharaButtonController::SetSlot(int slot) {
    if (slotMark_ == nullptr) return;
    slotMark_->SetVisible(slot > 0);
    if (auto* text = slotMark_->FindAs<UI::Text>("SlotText")) text->SetText(slot > 0 ? fmt::format("枠{0}", slot) : "");
}

}  // namespace Velmora

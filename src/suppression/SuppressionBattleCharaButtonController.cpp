/*
 * Fills one row of the member pop-up and decides whether its character can be sent. SetUp settles
 * the state once from the character's data and creates a hidden slot mark, which SetSlot then
 * shows or hides as the choice changes. SetUp therefore has to come before SetSlot.
 */
#include "suppression/SuppressionBattleCharaButtonController.h"

#include <fmt/format.h>

#include "presentation/CharaBadge.h"
#include "presentation/UiTheme.h"

namespace Velmora {

SuppressionBattleCharaButtonController::SuppressionBattleCharaButtonController(UI::Node& parent, int charaId)
    : button_(&CharaBadge::AddRow(parent, charaId, kHeight)) {}

void SuppressionBattleCharaButtonController::SetUp(const BattleCharaData& battleChara, int validSpecies,
                                                   std::function<void()> onButtonClicked) {
    const auto* own = battleChara.OwnData();
    const auto* master = battleChara.Master();
    std::string state;
    // validSpecies 0 means the boss takes any species. With a limit in force, a character without
    // a table row counts as not matching. This test comes first, so its text wins over the
    // expedition one.
    if (validSpecies != 0 && (master == nullptr || master->Species() != validSpecies)) {
        state = "出撃不可";
    } else if (own != nullptr && own->IsExpediting()) {
        state = "探索中";
    }
    // A character without an own record cannot be chosen either, though its row shows no reason.
    selectable_ = state.empty() && own != nullptr;
    if (!state.empty()) CharaBadge::SetRowUnavailable(*button_, state);
    slotMark_ = &button_->Add<UI::Image>("SlotMark", UiTheme::kGold);
    slotMark_->Place({1, 0.5f}, {-18, 0}, {110, 50});
    slotMark_->SetCornerRadius(25);
    UiTheme::Label(*slotMark_, "SlotText", "", 24, UiTheme::kInk, UI::HAlign::Center, true).Stretch();
    slotMark_->SetVisible(false);
    button_->SetOnClick(std::move(onButtonClicked));
}

void SuppressionBattleCharaButtonController::SetSlot(int slot) {
    // The mark does not exist until SetUp has run; before that the call does nothing.
    if (slotMark_ == nullptr) return;
    slotMark_->SetVisible(slot > 0);
    if (auto* text = slotMark_->FindAs<UI::Text>("SlotText")) text->SetText(slot > 0 ? fmt::format("枠{0}", slot) : "");
}

}  // namespace Velmora

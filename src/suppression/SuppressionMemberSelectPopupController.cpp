/*
 * Builds the window's widgets once; SetUp then fills the character rows, and each tap changes
 * slots_ or focused_ and calls Refresh, which redraws the slot buttons, the row marks and the
 * start button from those two fields alone. Slot numbers run 1 and 2 while the arrays count from
 * 0, hence the slot - 1 throughout. A 0 in slots_ means an empty slot. The pair leaves through
 * onYes_, after a second confirmation.
 */
#include "suppression/SuppressionMemberSelectPopupController.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "presentation/CharaBadge.h"
#include "presentation/PopupManager.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"

namespace Velmora {

SuppressionMemberSelectPopupController::SuppressionMemberSelectPopupController(std::string name)
    : PopupControllerBase(std::move(name), {690, 1160}) {
    SetTitle("討伐メンバー");
    for (int slot : {1, 2}) {
        auto& button = Content().Add<UI::Button>(fmt::format("Slot{}", slot));
        button.Place({0.5f, 0}, {slot == 1 ? -150.0f : 150.0f, 0}, {270, 200});
        button.SetCornerRadius(24);
        UiTheme::Label(button, "SlotLabel", fmt::format("枠{0}", slot), 24, UiTheme::kInk, UI::HAlign::Center, true)
            .Place({0.5f, 0}, {0, 6}, {200, 32});
        UiTheme::Label(button, "EmptyText", "未選択", 26, UiTheme::kInk).Place({0.5f, 0.5f}, {0, 16}, {200, 40});
        // The two states mirror each other between scale 1.0 and 1.05, so a slot that loses the
        // focus shrinks back over the range it grew through.
        button.Animations().AddState("Focused", {0.15, {{UI::AnimationTrack::Property::Scale, 1.0f, 1.05f}}});
        button.Animations().AddState("NotFocused", {0.15, {{UI::AnimationTrack::Property::Scale, 1.05f, 1.0f}}});
        button.SetOnClick([this, slot] { Focus(slot); });
        slotButtons_[static_cast<size_t>(slot - 1)] = &button;
    }
    list_ = &Content().Add<UI::ScrollList>("CharaList", 10.0f);
    list_->Stretch(0, 220, 0, 0);
    CloseButton().SetLabel("やめる");
    CloseButton().Place({0.5f, 1}, {-140, -32}, {240, 84});
    yesButton_ = &UiTheme::MainButton(Window(), "YesButton", "出撃", {240, 84});
    yesButton_->Place({0.5f, 1}, {140, -32}, {240, 84});
    yesButton_->SetOnClick([this] {
        if (slots_[0] == 0 || slots_[1] == 0) return;
        SoundEffectManager::Instance().PlayOkButtonSound();
        // The pair is copied into the confirmation's callback, which hands over the members picked
        // at this press and doesn't read slots_ again.
        const int chara1 = slots_[0];
        const int chara2 = slots_[1];
        PopupManager::Instance().OKCancelPopupController().SetUp("討伐", "出撃しますか？\n", [this, chara1, chara2] {
            if (onYes_) onYes_(chara1, chara2);
        });
    });
}

void SuppressionMemberSelectPopupController::SetUp(int suppressionEnemyId, OnYes onYesButtonClicked) {
    onYes_ = std::move(onYesButtonClicked);
    const auto* boss = Master::MasterDataManager::Instance().GetSuppressionEnemyMasterById(suppressionEnemyId);
    // An id without a master row gives species 0, and the list is still filled.
    const int validSpecies = boss != nullptr ? boss->ValidSpecies() : 0;
    for (auto* own : CommonLibrary::GameManager::Instance().BattleCharaOwnList()) {
        const int charaId = own->Id();
        auto row = std::make_unique<SuppressionBattleCharaButtonController>(list_->Content(), charaId);
        row->SetUp(BattleCharaData(charaId), validSpecies, [this, charaId] { OnCharaClicked(charaId); });
        rows_.emplace_back(charaId, std::move(row));
    }
    slots_ = {0, 0};
    focused_ = 1;
    Refresh();
}

void SuppressionMemberSelectPopupController::Focus(int slot) {
    focused_ = slot;
    Refresh();
}

void SuppressionMemberSelectPopupController::OnCharaClicked(int charaId) {
    const size_t focused = static_cast<size_t>(focused_ - 1);
    const size_t other = 1 - focused;
    // Keeps one character from filling both slots. With slots {3, 0} and slot 2 focused, tapping 3
    // clears slot 1 and writes slot 2, leaving {0, 3}; the check below then focuses slot 1.
    if (slots_[other] == charaId) slots_[other] = 0;
    slots_[focused] = charaId;
    // With both slots full neither branch runs, so the focus stays and the next tap replaces the
    // same slot's member.
    if (slots_[0] == 0) {
        focused_ = 1;
    } else if (slots_[1] == 0) {
        focused_ = 2;
    }
    Refresh();
}

void SuppressionMemberSelectPopupController::Refresh() {
    for (int slot : {1, 2}) {
        UI::Button& button = *slotButtons_[static_cast<size_t>(slot - 1)];
        const bool isFocused = slot == focused_;
        button.SetGradient(isFocused ? UiTheme::kGold : Color::Rgb(0xe9dcc4),
                           isFocused ? UiTheme::kGoldDeep : Color::Rgb(0xd2c3a6));
        button.Animations().Play(isFocused ? "Focused" : "NotFocused");
        // Refresh runs after every tap, so the old icon goes first; otherwise badges would pile up
        // on the button.
        if (auto* icon = button.Find("CharaIcon")) icon->Destroy();
        const int charaId = slots_[static_cast<size_t>(slot - 1)];
        if (auto* empty = button.Find("EmptyText")) empty->SetVisible(charaId == 0);
        if (charaId != 0) CharaBadge::Add(button, "CharaIcon", charaId, 140).Place({0.5f, 0.5f}, {0, 16}, {140, 140});
    }
    for (auto& [charaId, row] : rows_) {
        row->SetSlot(charaId == slots_[0] ? 1 : charaId == slots_[1] ? 2 : 0);
    }
    yesButton_->SetInteractable(slots_[0] != 0 && slots_[1] != 0);
}

}  // namespace Velmora

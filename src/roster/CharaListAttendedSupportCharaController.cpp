/*
 * Draws one support slot as either a picture or a short text, and handles taps on it. SetUp stores
 * the character id and slot index; UpdateInfo and OnTapped then look up the ownership data afresh
 * from these, so the slot keeps no copy of its open or attended state. A tap leads to one of two
 * popups, chosen by whether the slot is open, and the popup's callback redraws the slot.
 */
#include "roster/CharaListAttendedSupportCharaController.h"

#include "battle/BattleCharaData.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "presentation/PopupManager.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"
#include "roster/RosterArt.h"
#include "roster/RosterEffects.h"

namespace Velmora {

using CommonLibrary::CharaType;
using CommonLibrary::GameManager;

CharaListAttendedSupportCharaController::CharaListAttendedSupportCharaController(std::string name)
    : UI::Button(std::move(name)) {
    SetGradient(Color::Rgb(0xf4efe6), Color::Rgb(0xdcd3c3));
    SetCornerRadius(16);
    picture_ = &Add<UI::Image>("CharaImage");
    picture_->Stretch(6, 6, 6, 6);
    picture_->SetCornerRadius(12);
    // Added after the picture and laid over the same area; UpdateInfo shows one of the two and
    // hides the other.
    text_ = &UiTheme::Label(*this, "SlotText", "", 20, UiTheme::kInk, UI::HAlign::Center, true);
    text_->Stretch(2, 2, 2, 2);
    SetOnClick([this] { OnTapped(); });
}

void CharaListAttendedSupportCharaController::SetUp(int battleCharaId, int slotIndex,
                                                    std::function<void()> onSlotReleased) {
    battleCharaId_ = battleCharaId;
    slotIndex_ = slotIndex;
    onSlotReleased_ = std::move(onSlotReleased);
    UpdateInfo();
}

// Without ownership data the slot keeps its present look. Index 0 reads the first attendant, any
// other index the second.
void CharaListAttendedSupportCharaController::UpdateInfo() {
    const auto* own = GameManager::Instance().GetBattleCharaOwnDataById(battleCharaId_);
    if (own == nullptr) return;
    const bool open = slotIndex_ == 0 ? own->IsAttendant1Open() : own->IsAttendant2Open();
    const int supportId = slotIndex_ == 0 ? own->Attendant1Id() : own->Attendant2Id();
    const bool known =
        supportId > 0 && Master::MasterDataManager::Instance().GetSupportCharaMasterById(supportId) != nullptr;
    // An open slot whose id is 0, or has no master row, reads "空"; a closed slot reads "未開放"
    // whatever id it holds.
    if (!open || !known) {
        picture_->SetVisible(false);
        text_->SetVisible(true);
        text_->SetText(open ? "空" : "未開放");
        return;
    }
    text_->SetVisible(false);
    picture_->SetVisible(true);
    RosterArt::SetCharaPicture(*picture_, CharaType::SupportChara, supportId, true);
}

void CharaListAttendedSupportCharaController::OnTapped() {
    SoundEffectManager::Instance().PlayOkButtonSound();
    const auto* own = GameManager::Instance().GetBattleCharaOwnDataById(battleCharaId_);
    if (own == nullptr) return;
    const bool open = slotIndex_ == 0 ? own->IsAttendant1Open() : own->IsAttendant2Open();
    const std::weak_ptr<const void> alive = Token();
    if (open) {
        // A list rebuild can destroy this button while the popup is up, so the token is checked
        // before redrawing.
        PopupManager::Instance().SupportCharaSelectPopupController().SetUp(battleCharaId_, slotIndex_, [this, alive] {
            if (!alive.expired()) UpdateInfo();
        });
        return;
    }
    PopupManager::Instance().ReleaseSupportConfirmPopupController().SetUp(
        BattleCharaData(battleCharaId_), slotIndex_, [this, alive] {
            const BattleCharaData chara(battleCharaId_);
            if (!chara.IsDataValid()) return;
            const auto items = chara.GetReleaseSupportRequiredItemList(slotIndex_);
            chara.OwnData()->OpenAttendantSlot(slotIndex_);
            auto& game = GameManager::Instance();
            for (const auto& item : items) game.DecreaseItemQuantity(item.ItemId(), item.RequiredQuantity());
            if (alive.expired()) return;
            UpdateInfo();
            // The effect stands in front of the whole screen the slot is on.
            UI::Node* screen = this;
            while (screen->Parent() != nullptr) screen = screen->Parent();
            RosterEffects::ShowBanner(*screen, "SlotOpenEffect", "スロット開放",
                                      slotIndex_ == 0 ? "お供スロット1" : "お供スロット2", UiTheme::kSky);
            // Runs last, when the slot already shows its new state; SetUp's default leaves it
            // empty.
            if (onSlotReleased_) onSlotReleased_();
        });
}

}  // namespace Velmora

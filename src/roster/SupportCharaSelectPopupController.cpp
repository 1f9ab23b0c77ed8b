/*
 * Lets the player put support characters into the two slots of one battle character. SetUp copies
 * the slot ids from the character's record, draws the slots and builds the list; taps then go
 * through SetCharaId, which updates the copy, the record and the picture together. The focused
 * slot decides where a tapped character goes. SetCharaId calls the owner's callback but does not
 * publish, so the tap and detach paths call Publish after it. SetUp has to run before the pop-up
 * is used, since the slot checks look up the battle character by its id.
 */
#include "roster/SupportCharaSelectPopupController.h"

#include <fmt/format.h>

#include "battle/SupportCharaData.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "meta/AchievementManager.h"
#include "platform/MessageBus.h"
#include "platform/ui/Animator.h"
#include "presentation/PopupManager.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"
#include "roster/AttendedSupportCharaChangedMessage.h"
#include "roster/RosterArt.h"
#include "roster/SupportCharaSelectListButtonController.h"

namespace Velmora {

using CommonLibrary::CharaType;
using CommonLibrary::GameManager;

SupportCharaSelectPopupController::SupportCharaSelectPopupController(std::string name)
    : PopupControllerBase(std::move(name), {680, 1120}) {
    SetTitle("お供キャラ選択");
    for (int slot : {0, 1}) {
        auto& frame = RosterArt::AddSlotFrame(Content(), fmt::format("SlotFrame{}", slot + 1),
                                              {slot == 0 ? -150.0f : 150.0f, 6}, 20);
        auto& picture = frame.Add<UI::Image>("CharaImage");
        picture.Stretch(10, 10, 10, 10);
        picture.SetCornerRadius(14);
        // Stays hidden until SetCharaSpriteToSlot gets an id that has a master row.
        picture.SetVisible(false);
        auto& notOpened =
            UiTheme::Label(frame, "NotOpenedLabel", "未開放", 26, UiTheme::kMuted, UI::HAlign::Center, true);
        notOpened.Stretch();
        notOpenedLabels_[static_cast<size_t>(slot)] = &notOpened;
        UiTheme::Label(Content(), fmt::format("SlotCaption{}", slot + 1), fmt::format("スロット{}", slot + 1), 22,
                       UiTheme::kInk)
            .Place({0.5f, 0}, {slot == 0 ? -150.0f : 150.0f, 160}, {150, 28});
        // The slot number is captured by value, so each frame keeps its own index after the loop.
        frame.SetOnClick([this, slot] { SetCharaSelectionFocused(slot); });
        slotFrames_[static_cast<size_t>(slot)] = &frame;
        slotPictures_[static_cast<size_t>(slot)] = &picture;
    }
    auto& detach = UiTheme::SubButton(Content(), "DetachButton", "はずす", {180, 64});
    detach.Place({0.5f, 0}, {0, 200}, {180, 64});
    detach.SetOnClick([this] {
        SwitchSelectedSlotToEmpty();
        SoundEffectManager::Instance().PlayCancelButtonSound();
    });

    list_ = &Content().Add<UI::ScrollList>("SupportCharaList", 10.0f);
    list_->SetAnchors({0, 0}, {1, 1});
    list_->SetPivot({0.5f, 0});
    list_->SetPosition({0, 280});
    // The detach button ends at 200 + 64 = 264. The list starts at 280 and gives up the same 280
    // in height, so it fills the rest of the content.
    list_->SetSize({0, -280});
    noCharaNotice_ = &UiTheme::Label(Content(), "NoCharaNotice", "お供キャラがいません", 28, UiTheme::kInkSoft);
    noCharaNotice_->Place({0.5f, 0}, {0, 420}, {560, 60});
}

void SupportCharaSelectPopupController::SetUp(int battleCharaId, int slotIndex, std::function<void()> onInfoUpdated) {
    battleCharaId_ = battleCharaId;
    onInfoUpdated_ = std::move(onInfoUpdated);
    const auto* own = GameManager::Instance().GetBattleCharaOwnDataById(battleCharaId);
    // With no record for the character both slots count as empty, and IsSlotOpen reports them
    // closed.
    slotCharaIds_ = {own != nullptr ? own->Attendant1Id() : 0, own != nullptr ? own->Attendant2Id() : 0};
    for (int slot : {0, 1}) {
        auto& frame = *slotFrames_[static_cast<size_t>(slot)];
        const bool open = IsSlotOpen(slot);
        frame.SetInteractable(open);
        notOpenedLabels_[static_cast<size_t>(slot)]->SetVisible(!open);
        // A closed slot is drawn empty whatever id the record holds for it.
        SetCharaSpriteToSlot(slot, open ? slotCharaIds_[static_cast<size_t>(slot)] : 0);
    }
    // An index other than 1 falls back to the first slot, which keeps the value usable as an array
    // index.
    selectedSlotIndex_ = slotIndex == 1 ? 1 : 0;
    SetCharaSelectionFocused(selectedSlotIndex_);
    UpdateList();
}

bool SupportCharaSelectPopupController::IsSlotOpen(int slotIndex) const {
    const auto* own = GameManager::Instance().GetBattleCharaOwnDataById(battleCharaId_);
    if (own == nullptr) return false;
    return slotIndex == 0 ? own->IsAttendant1Open() : own->IsAttendant2Open();
}

// Ignores an index outside 0 and 1 or a closed slot, leaving the focus where it was. Otherwise
// both frames are updated, so that one of them looks focused.
void SupportCharaSelectPopupController::SetCharaSelectionFocused(int index) {
    if (index < 0 || index > 1 || !IsSlotOpen(index)) return;
    selectedSlotIndex_ = index;
    for (int slot : {0, 1}) {
        RosterArt::SetSlotFrameFocused(*slotFrames_[static_cast<size_t>(slot)], slot == index);
    }
}

// The record is written before the callback runs, so a callback that reads the record finds the
// new attendant. An id of 0 empties the slot; a character already in the slot is simply replaced.
void SupportCharaSelectPopupController::SetCharaId(bool isSelectedSlot, int supportCharaId) {
    const int slot = isSelectedSlot ? selectedSlotIndex_ : TheOtherSlotIndex();
    slotCharaIds_[static_cast<size_t>(slot)] = supportCharaId;
    if (auto* own = GameManager::Instance().GetBattleCharaOwnDataById(battleCharaId_)) {
        own->SetAttendant(slot, supportCharaId);
    }
    SetCharaSpriteToSlot(slot, supportCharaId);
    if (onInfoUpdated_) onInfoUpdated_();
}

// Rebuilds the list after the slot is cleared, so the entries are set up from the changed record.
void SupportCharaSelectPopupController::SwitchSelectedSlotToEmpty() {
    SetCharaId(true, 0);
    UpdateList();
    Publish();
}

// Needs an id above 0 with a master row; otherwise the picture is hidden and not redrawn. The
// owned look is always asked for here.
void SupportCharaSelectPopupController::SetCharaSpriteToSlot(int slotIndex, int supportCharaId) {
    auto* picture = slotPictures_[static_cast<size_t>(slotIndex)];
    const bool known = supportCharaId > 0 &&
                       Master::MasterDataManager::Instance().GetSupportCharaMasterById(supportCharaId) != nullptr;
    picture->SetVisible(known);
    if (known) RosterArt::SetCharaPicture(*picture, CharaType::SupportChara, supportCharaId, true);
}

void SupportCharaSelectPopupController::UpdateList() {
    // The vector holds plain pointers to the entries, so it is cleared together with destroying
    // them; refreshEntries would otherwise reach entries already given up.
    for (auto* button : buttons_) button->Destroy();
    buttons_.clear();
    auto& game = GameManager::Instance();
    // Owned and not evolved, in table order.
    for (const auto& row : Master::MasterDataManager::Instance().SupportCharaMaster().param) {
        auto* own = game.GetSupportCharaOwnDataById(row.Id());
        if (own == nullptr || own->IsEvolved()) continue;
        auto& button = list_->Content().Add<SupportCharaSelectListButtonController>(
            fmt::format("SupportCharaSelectButton{}", row.Id()));
        // The entry gets both the player's record and the table row, and reports a tap back with
        // its support character id.
        button.SetUp(battleCharaId_, SupportCharaData(own, &row), [this](int id) { OnListButtonClicked(id); });
        buttons_.push_back(&button);
    }
    // The notice is about owning none at all: an evolved one still counts.
    noCharaNotice_->SetVisible(game.StoredSupportCharaOwnList().empty());
}

// Goes from the first slot to the second and stops at the first match. With slot 1 just filled and
// slot 2 open and empty, the focus moves to slot 2; with no such slot it stays.
void SupportCharaSelectPopupController::FocusFirstEmptyOpenSlot() {
    for (int slot : {0, 1}) {
        if (IsSlotOpen(slot) && slotCharaIds_[static_cast<size_t>(slot)] == 0) {
            SetCharaSelectionFocused(slot);
            return;
        }
    }
}

void SupportCharaSelectPopupController::Publish() {
    MessageBus::Instance().Publish(AttendedSupportCharaChangedMessage{});
}

// Three cases follow from whom the tapped character attends: nobody puts it into the focused slot,
// this battle character takes it off again, and another one asks the player before moving it.
void SupportCharaSelectPopupController::OnListButtonClicked(int supportCharaId) {
    SoundEffectManager::Instance().PlayOkButtonSound();
    auto& game = GameManager::Instance();
    const int attending = game.GetAttendingBattleCharaIdBySupportCharaId(supportCharaId);
    // Keeps the existing entries and only has them refresh the attending icon, unlike UpdateList,
    // which builds them anew.
    auto refreshEntries = [this] {
        for (auto* button : buttons_) button->UpdateInfo();
    };
    if (attending == 0) {
        SetCharaId(true, supportCharaId);
        Publish();
        FocusFirstEmptyOpenSlot();
        CommonLibrary::AchievementManager::Instance().CheckSetSupportChara();
        refreshEntries();
        return;
    }
    if (attending == battleCharaId_) {
        // The comparison picks the slot to empty. With slots {5, 8} and the first focused, tapping
        // 5 gives true and clears the focused slot; tapping 8 gives false and clears the other
        // one.
        SetCharaId(slotCharaIds_[static_cast<size_t>(selectedSlotIndex_)] == supportCharaId, 0);
        Publish();
        refreshEntries();
        return;
    }
    // The answer can come after this pop-up is gone. The token is held weakly, so it does not keep
    // the pop-up alive, and the callback checks it before touching any member.
    const std::weak_ptr<const void> alive = Token();
    PopupManager::Instance().OKCancelPopupController().SetUp(
        "確認", "他のキャラにお供設定されています。つけかえますか？", [this, alive, supportCharaId] {
            if (alive.expired()) return;
            // The detach must come before SetCharaId: run afterwards, it would be asked to remove
            // the very character just assigned.
            GameManager::Instance().DetachSpecificAttendingSupportChara(supportCharaId);
            // The other slot of this character may have held it too.
            const auto* own = GameManager::Instance().GetBattleCharaOwnDataById(battleCharaId_);
            // The detach goes through GameManager and not through the local copy, so the ids are
            // read again before the slots are drawn.
            if (own != nullptr) slotCharaIds_ = {own->Attendant1Id(), own->Attendant2Id()};
            for (int slot : {0, 1}) SetCharaSpriteToSlot(slot, slotCharaIds_[static_cast<size_t>(slot)]);
            SetCharaId(true, supportCharaId);
            Publish();
            UpdateList();
            FocusFirstEmptyOpenSlot();
        });
}

}  // namespace Velmora

/*
 * Lets the player fill two sally slots from the list of owned battle characters. SetUp() takes the
 * current pair, builds the character buttons and focuses the first slot. A tap on a character goes
 * through OnCharaClicked(), which writes the focused slot, moves the focus to a slot still empty
 * and redraws both. The id 0 means an empty slot throughout, and the yes button hands the pair to
 * the caller's callback once neither slot is 0.
 */
#include "roster/BattleMemberSelectPopupController.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ScrollList.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"
#include "roster/RosterArt.h"

namespace Velmora {

using CommonLibrary::CharaType;
using CommonLibrary::GameManager;

namespace {
constexpr int kColumns = 4;
constexpr Vec2 kCell{128, 160};
}  // namespace

SallyBattleCharaButtonController::SallyBattleCharaButtonController(std::string name) : UI::Button(std::move(name)) {
    SetSize(kCell);
    SetGradient(Color::Rgb(0xfffaf2), Color::Rgb(0xefe5d4));
    SetCornerRadius(16);
}

// A character on an expedition still gets its button, dimmed and labelled, so the player sees why
// it cannot be picked.
void SallyBattleCharaButtonController::SetUp(const BattleCharaData& battleChara,
                                             std::function<void(int)> onButtonClicked) {
    auto& icon = Add<UI::Image>("CharaImage");
    icon.Place({0.5f, 0}, {0, 8}, {108, 108});
    icon.SetCornerRadius(54);
    RosterArt::SetCharaPicture(icon, CharaType::BattleChara, battleChara.Id(), true);
    const auto* own = battleChara.OwnData();
    const bool away = own != nullptr && own->IsExpediting();
    // Without an ownership record the level falls back to 0, so the label reads "Lv0".
    UiTheme::Label(*this, "LvText", away ? std::string("探索中") : fmt::format("Lv{}", own != nullptr ? own->Lv() : 0),
                   22, away ? UiTheme::kDanger : UiTheme::kInk, UI::HAlign::Center, true)
        .Place({0.5f, 1}, {0, -6}, {120, 30});
    if (away) {
        icon.SetAlpha(0.5f);
        SetInteractable(false);
        // Leaves before a click handler is set, so an absent character has no way into a slot
        // through its button.
        return;
    }
    // The id is copied out because the handler runs long after the battleChara reference has
    // ended.
    const int id = battleChara.Id();
    SetOnClick([id, onButtonClicked = std::move(onButtonClicked)] {
        if (onButtonClicked) onButtonClicked(id);
    });
}

BattleMemberSelectPopupController::BattleMemberSelectPopupController(std::string name)
    : PopupControllerBase(std::move(name), {680, 1060}) {
    SetTitle("出撃メンバー編成");
    for (int slot : {0, 1}) {
        auto& frame = RosterArt::AddSlotFrame(Content(), fmt::format("SlotFrame{}", slot + 1),
                                              {slot == 0 ? -130.0f : 130.0f, 4}, 75);
        auto& picture = frame.Add<UI::Image>("CharaImage");
        picture.Stretch(10, 10, 10, 10);
        picture.SetCornerRadius(65);
        UiTheme::Label(Content(), fmt::format("SlotCaption{}", slot + 1), fmt::format("出撃{}", slot + 1), 22,
                       UiTheme::kInk)
            .Place({0.5f, 0}, {slot == 0 ? -130.0f : 130.0f, 160}, {150, 28});
        // The slot number is captured by value, so each frame focuses its own slot after the loop
        // has ended.
        frame.SetOnClick([this, slot] { SetCharaSelectionFocused(slot); });
        slotFrames_[static_cast<size_t>(slot)] = &frame;
        slotPictures_[static_cast<size_t>(slot)] = &picture;
    }
    // Yes beside the close button.
    CloseButton().Place({0.5f, 1}, {-140, -32}, {240, 84});
    yesButton_ = &UiTheme::MainButton(Window(), "YesButton", "決定", {240, 84});
    yesButton_->Place({0.5f, 1}, {140, -32}, {240, 84});
    yesButton_->SetOnClick([this] {
        // The slots are read at the press, so the callback gets the latest pair, in slot order,
        // before the pop-up hides.
        if (onYes_) onYes_(slots_[0], slots_[1]);
        Hide();
        SoundEffectManager::Instance().PlayOkButtonSound();
    });
}

// Either id may be 0 for a slot that starts empty; the yes button then stays off until a tap fills
// it.
void BattleMemberSelectPopupController::SetUp(int charaId1, int charaId2,
                                              std::function<void(int, int)> onYesButtonClicked) {
    slots_ = {charaId1, charaId2};
    onYes_ = std::move(onYesButtonClicked);
    auto& list = Content().Add<UI::ScrollList>("CharaList", 10.0f);
    list.SetAnchors({0, 0}, {1, 1});
    list.SetPivot({0.5f, 0});
    list.SetPosition({0, 200});
    // The anchors span the whole content, so the size is an offset from it: the list starts 200
    // down, below the slot frames and captions, and is 200 shorter, which keeps its lower edge on
    // the content's.
    list.SetSize({0, -200});
    UI::Node* row = nullptr;
    int column = 0;
    for (CommonLibrary::BattleCharaOwnData* own : GameManager::Instance().BattleCharaOwnList()) {
        const BattleCharaData chara(own->Id());
        if (!chara.IsDataValid()) continue;
        // A row is made only when a valid character needs it, so skipped records leave neither
        // gaps nor empty rows. Six valid characters give a row of four and a row of two.
        if (row == nullptr || column == kColumns) {
            row = &list.Content().Add<UI::Node>(fmt::format("Row{}", list.Content().Children().size() + 1));
            // Four cells of 128 and three gaps of 12 make a row 548 wide.
            row->SetSize({kCell.x * kColumns + 12 * (kColumns - 1), kCell.y});
            column = 0;
        }
        auto& button = row->Add<SallyBattleCharaButtonController>(fmt::format("SallyCharaButton{}", own->Id()));
        button.Place({0, 0}, {static_cast<float>(column) * (kCell.x + 12), 0}, kCell);
        button.SetUp(chara, [this](int id) { OnCharaClicked(id); });
        ++column;
    }
    SetCharaSelectionFocused(0);
    UpdateSlots();
}

// Sets which slot the next character tap writes. An index other than 0 or 1 is ignored, which
// keeps selectedSlotIndex_ usable as an array index and TheOtherSlotIndex() within 0 and 1.
void BattleMemberSelectPopupController::SetCharaSelectionFocused(int index) {
    if (index < 0 || index > 1) return;
    selectedSlotIndex_ = index;
    for (int slot : {0, 1}) {
        RosterArt::SetSlotFrameFocused(*slotFrames_[static_cast<size_t>(slot)], slot == index);
    }
}

void BattleMemberSelectPopupController::OnCharaClicked(int charaId) {
    // A tap moves a character rather than doubling it. With slots {5, 7} and the first focused,
    // tapping 7 empties the second slot and gives {7, 0}, and the focus then goes to the second.
    // Without this step one character would fill both slots.
    if (slots_[static_cast<size_t>(TheOtherSlotIndex())] == charaId)
        slots_[static_cast<size_t>(TheOtherSlotIndex())] = 0;
    slots_[static_cast<size_t>(selectedSlotIndex_)] = charaId;
    // With both slots filled the focus stays, so further taps keep replacing the same slot.
    if (slots_[0] == 0) {
        SetCharaSelectionFocused(0);
    } else if (slots_[1] == 0) {
        SetCharaSelectionFocused(1);
    }
    UpdateSlots();
}

void BattleMemberSelectPopupController::UpdateSlots() {
    for (int slot : {0, 1}) {
        auto* picture = slotPictures_[static_cast<size_t>(slot)];
        const int id = slots_[static_cast<size_t>(slot)];
        picture->SetVisible(id != 0);
        // An empty slot's picture is hidden above and not loaded, as 0 is no character's id here.
        if (id != 0) RosterArt::SetCharaPicture(*picture, CharaType::BattleChara, id, true);
    }
    yesButton_->SetInteractable(IsTwoSelected());
}

}  // namespace Velmora

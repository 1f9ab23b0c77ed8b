#pragma once
// Chooses the support characters that attend one battle character. Every tap writes at once into the
// battle character's record; there is no confirmation step.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "presentation/PopupControllerBase.h"

namespace Velmora {

class SupportCharaSelectListButtonController;

class SupportCharaSelectPopupController : public PopupControllerBase {
public:
    explicit SupportCharaSelectPopupController(std::string name);

    void SetUp(int battleCharaId, int slotIndex, std::function<void()> onInfoUpdated);
    void SetCharaSelectionFocused(int index);
    // Writes into the focused slot, or into the other one when isSelectedSlot is false.
    void SetCharaId(bool isSelectedSlot, int supportCharaId);
    void SwitchSelectedSlotToEmpty();
    void UpdateList();
    void SetCharaSpriteToSlot(int slotIndex, int supportCharaId);

    int SelectedSlotIndex() const { return selectedSlotIndex_; }
    int TheOtherSlotIndex() const { return 1 - selectedSlotIndex_; }
    int SlotCharaId(int slotIndex) const { return slotCharaIds_[static_cast<size_t>(slotIndex)]; }

private:
    bool IsSlotOpen(int slotIndex) const;
    void OnListButtonClicked(int supportCharaId);
    void FocusFirstEmptyOpenSlot();
    void Publish();

    int battleCharaId_ = 0;
    int selectedSlotIndex_ = 0;
    std::array<int, 2> slotCharaIds_{};
    std::array<UI::Button*, 2> slotFrames_{};
    std::array<UI::Image*, 2> slotPictures_{};
    std::array<UI::Text*, 2> notOpenedLabels_{};
    UI::ScrollList* list_;
    UI::Text* noCharaNotice_;
    std::vector<SupportCharaSelectListButtonController*> buttons_;
    std::function<void()> onInfoUpdated_;
};

}  // namespace Velmora

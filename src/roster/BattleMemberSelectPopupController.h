#pragma once
// Chooses both sally members at once: two slot frames and every owned battle character. Yes works
// once both slots hold a character.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleCharaData.h"
#include "platform/ui/Button.h"
#include "presentation/PopupControllerBase.h"

namespace Velmora {

// One character of the member selection: its picture and "Lv{0}", or "探索中" while it is away.
class SallyBattleCharaButtonController : public UI::Button {
public:
    explicit SallyBattleCharaButtonController(std::string name);
    void SetUp(const BattleCharaData& battleChara, std::function<void(int)> onButtonClicked);
};

class BattleMemberSelectPopupController : public PopupControllerBase {
public:
    explicit BattleMemberSelectPopupController(std::string name);

    void SetUp(int charaId1, int charaId2, std::function<void(int, int)> onYesButtonClicked);
    void SetCharaSelectionFocused(int index);

    bool IsTwoSelected() const { return slots_[0] != 0 && slots_[1] != 0; }
    int SelectedSlotIndex() const { return selectedSlotIndex_; }
    int TheOtherSlotIndex() const { return 1 - selectedSlotIndex_; }
    UI::Button& YesButton() { return *yesButton_; }

private:
    void OnCharaClicked(int charaId);
    void UpdateSlots();

    std::array<int, 2> slots_{};
    int selectedSlotIndex_ = 0;
    std::array<UI::Button*, 2> slotFrames_{};
    std::array<UI::Image*, 2> slotPictures_{};
    UI::Button* yesButton_;
    std::function<void(int, int)> onYes_;
};

}  // namespace Velmora

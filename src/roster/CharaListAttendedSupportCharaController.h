#pragma once
// One support slot of a battle character, on its list button and on the detail screen: "未開放" while
// closed, "空" while open and empty, else the attending support character's picture. Tapping an open
// slot opens the support selection for it; tapping a closed one offers to open it.
#include <functional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Velmora {

class CharaListAttendedSupportCharaController : public UI::Button {
public:
    explicit CharaListAttendedSupportCharaController(std::string name);

    // onSlotReleased runs after the slot was opened here.
    void SetUp(int battleCharaId, int slotIndex, std::function<void()> onSlotReleased = {});
    void UpdateInfo();

    int SlotIndex() const { return slotIndex_; }

private:
    void OnTapped();

    int battleCharaId_ = 0;
    int slotIndex_ = 0;
    std::function<void()> onSlotReleased_;
    UI::Image* picture_;
    UI::Text* text_;
};

}  // namespace Velmora

#pragma once
// The two members for a suppression fight, chosen for it alone: two slots (slot 1 focused at the
// start) and every owned character. Tapping a slot focuses it; tapping a character puts it in the
// focused slot (taking it out of the other one), then the focus goes to an empty slot. "出撃" asks
// once more and calls back with the pair.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ScrollList.h"
#include "presentation/PopupControllerBase.h"
#include "suppression/SuppressionBattleCharaButtonController.h"

namespace Velmora {

class SuppressionMemberSelectPopupController : public PopupControllerBase {
public:
    static constexpr const char* kName = "SuppressionMemberSelectPopupController";
    using OnYes = std::function<void(int charaId1, int charaId2)>;

    explicit SuppressionMemberSelectPopupController(std::string name);
    void SetUp(int suppressionEnemyId, OnYes onYesButtonClicked);

    int SlotCharaId(int slot) const { return slots_[static_cast<size_t>(slot - 1)]; }
    int FocusedSlot() const { return focused_; }
    UI::Button& YesButton() { return *yesButton_; }

private:
    void OnCharaClicked(int charaId);
    void Focus(int slot);
    void Refresh();

    std::array<int, 2> slots_{0, 0};
    int focused_ = 1;
    std::array<UI::Button*, 2> slotButtons_{};
    UI::ScrollList* list_;
    std::vector<std::pair<int, std::unique_ptr<SuppressionBattleCharaButtonController>>> rows_;
    UI::Button* yesButton_;
    OnYes onYes_;
};

}  // namespace Velmora

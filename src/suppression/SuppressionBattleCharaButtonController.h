#pragma once
// One character in the suppression member pop-up: badge, name and "Lv{0}". A character of another
// species than the boss allows shows "出撃不可", one away on an expedition "探索中"; both are faded and
// cannot be chosen. Fighting in the normal battle does not matter here.
#include <functional>

#include "battle/BattleCharaData.h"
#include "platform/ui/Button.h"

namespace Velmora {

class SuppressionBattleCharaButtonController {
public:
    static constexpr float kHeight = 112;

    // The row node is named "Chara{id}".
    SuppressionBattleCharaButtonController(UI::Node& parent, int charaId);

    void SetUp(const BattleCharaData& battleChara, int validSpecies, std::function<void()> onButtonClicked);
    // Marks the row as sitting in slot 1 or 2 (0: in neither).
    void SetSlot(int slot);

    bool IsSelectable() const { return selectable_; }
    UI::Button& Button() { return *button_; }

private:
    UI::Button* button_;
    UI::Image* slotMark_ = nullptr;
    bool selectable_ = false;
};

}  // namespace Velmora

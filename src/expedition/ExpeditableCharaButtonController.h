#pragma once
// One character on the place screen's list: badge, name and level; a character who is fighting
// ("出撃中") or away elsewhere ("探索中") is drawn faded and cannot be chosen; one with the advantage
// at this place glows ("Advantage").
#include <functional>

#include "battle/BattleCharaData.h"
#include "platform/ui/Button.h"

namespace Velmora {

class ExpeditableCharaButtonController {
public:
    static constexpr float kHeight = 118;

    // The row node is named "Chara{id}".
    ExpeditableCharaButtonController(UI::Node& parent, int charaId);

    void SetUp(const BattleCharaData& battleChara, int placeId, std::function<void()> onButtonClicked);

    UI::Button& Button() { return *button_; }
    bool IsSelectable() const { return selectable_; }

private:
    UI::Button* button_;
    bool selectable_ = false;
};

}  // namespace Velmora

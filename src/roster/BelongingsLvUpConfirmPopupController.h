#pragma once
// The belongings (所持品強化) confirmation: the belongings level out of 99 and the items it takes.
#include <functional>
#include <string>

#include "battle/BattleCharaData.h"
#include "roster/GrowthConfirmPopupController.h"

namespace Velmora {

class BelongingsLvUpConfirmPopupController : public GrowthConfirmPopupController {
public:
    explicit BelongingsLvUpConfirmPopupController(std::string name);
    void SetUp(const BattleCharaData& charaData, std::function<void()> onYesButtonClicked);
};

}  // namespace Velmora

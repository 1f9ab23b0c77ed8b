#pragma once
// Opening a support slot of a battle character: the slot's three items from the character's table row.
#include <functional>
#include <string>

#include "battle/BattleCharaData.h"
#include "roster/GrowthConfirmPopupController.h"

namespace Velmora {

class ReleaseSupportConfirmPopupController : public GrowthConfirmPopupController {
public:
    explicit ReleaseSupportConfirmPopupController(std::string name);
    void SetUp(const BattleCharaData& charaData, int slotIndex, std::function<void()> onYesButtonClicked);
};

}  // namespace Velmora

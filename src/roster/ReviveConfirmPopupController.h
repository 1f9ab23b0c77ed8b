#pragma once
// The revive (転生) confirmation: one revive item and 300 seal items, for a character at level 150 with
// every seal released that has not revived yet.
#include <functional>
#include <string>

#include "battle/BattleCharaData.h"
#include "roster/GrowthConfirmPopupController.h"

namespace Velmora {

class ReviveConfirmPopupController : public GrowthConfirmPopupController {
public:
    explicit ReviveConfirmPopupController(std::string name);
    void SetUp(const BattleCharaData& charaData, std::function<void()> onYesButtonClicked);
};

}  // namespace Velmora

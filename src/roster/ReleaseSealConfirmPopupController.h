#pragma once
// The seal release (封印解除) confirmation: the release count out of 15 and the seal items it takes.
#include <functional>
#include <string>

#include "battle/BattleCharaData.h"
#include "roster/GrowthConfirmPopupController.h"

namespace Velmora {

class ReleaseSealConfirmPopupController : public GrowthConfirmPopupController {
public:
    explicit ReleaseSealConfirmPopupController(std::string name);
    void SetUp(const BattleCharaData& charaData, std::function<void()> onYesButtonClicked);
};

}  // namespace Velmora

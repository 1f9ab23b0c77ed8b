#pragma once
// The awakening (覚醒) confirmation: the second effect it opens and the item it takes.
#include <functional>
#include <string>

#include "battle/SupportCharaData.h"
#include "roster/GrowthConfirmPopupController.h"

namespace Velmora {

class AwakeningConfirmPopupController : public GrowthConfirmPopupController {
public:
    explicit AwakeningConfirmPopupController(std::string name);
    void SetUp(const SupportCharaData& charaData, std::function<void()> onYesButtonClicked);
};

}  // namespace Velmora

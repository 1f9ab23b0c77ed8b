#pragma once
// The evolution (進化) confirmation: 300 evolution items and 500 of the battle character's seal items,
// for an awakened support character that can evolve.
#include <functional>
#include <string>

#include "battle/SupportCharaData.h"
#include "roster/GrowthConfirmPopupController.h"

namespace Velmora {

class EvolutionConfirmPopupController : public GrowthConfirmPopupController {
public:
    explicit EvolutionConfirmPopupController(std::string name);
    // Yes does not hide the pop-up by itself: the evolution may first ask to detach the character.
    void SetUp(const SupportCharaData& supportCharaData, std::function<void()> onYesButtonClicked);
};

}  // namespace Velmora

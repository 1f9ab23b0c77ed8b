#pragma once
// The protection jewels' confirmation: the character's ladder of ten levels with their effects and
// released marks, and the six items of the next level (none at the top, where the max label shows).
#include <functional>
#include <string>

#include "battle/BattleCharaData.h"
#include "master/ProtectionJewelMaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "roster/GrowthConfirmPopupController.h"

namespace Velmora {

// One level of the ladder: "Lv{0}", its effect, and a mark once released.
class ProtectionJewelListItemController : public UI::Image {
public:
    explicit ProtectionJewelListItemController(std::string name);
    void SetUp(const Master::ProtectionJewelMaster::Param& master, int currentLevel);
};

class ProtectionJewelConfirmPopupController : public GrowthConfirmPopupController {
public:
    explicit ProtectionJewelConfirmPopupController(std::string name);
    void SetUp(const BattleCharaData& charaData, std::function<void()> onYesButtonClicked);

private:
    UI::Node* ladder_;
    UI::Text* maxLabel_;
};

}  // namespace Velmora

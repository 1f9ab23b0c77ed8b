#pragma once
// The reward pop-up: what the player has just received (an achievement's reward, the login bonus of
// the day): its icon, its name and the quantity, with a short sparkle.
#include <string>

#include "presentation/PopupControllerBase.h"

namespace Velmora {

class GetRewardPopupController : public PopupControllerBase {
public:
    static constexpr const char* kName = "GetRewardPopupController";

    explicit GetRewardPopupController(std::string name = kName);

    // rewardType: 1 item, 2 battle character, 3 support character, 4 music track.
    void SetUp(int rewardType, int rewardId, int quantity);

    UI::Text& NameText() { return *nameText_; }
    UI::Text& QuantityText() { return *quantityText_; }

private:
    UI::Image* iconFrame_;
    UI::Text* nameText_;
    UI::Text* quantityText_;
};

}  // namespace Velmora

#pragma once
// What a reward is, opened by tapping a reward's icon in the achievement list or the login calendar:
// the icon, the name, the quantity (items) and the description.
#include <string>

#include "presentation/PopupControllerBase.h"

namespace Velmora {

class RewardInfoPopupController : public PopupControllerBase {
public:
    static constexpr const char* kName = "RewardInfoPopupController";

    explicit RewardInfoPopupController(std::string name = kName);

    // The quantity line shows for items only.
    void SetUp(int rewardType, int rewardId, int quantity);

    UI::Text& NameText() { return *nameText_; }
    UI::Text& QuantityText() { return *quantityText_; }
    UI::Text& DescriptionText() { return *descriptionText_; }

private:
    UI::Image* iconFrame_;
    UI::Text* nameText_;
    UI::Text* quantityText_;
    UI::Text* descriptionText_;
};

}  // namespace Velmora

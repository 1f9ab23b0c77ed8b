#pragma once
// What a character or music reward is, opened by tapping its icon in the achievement list or the
// login calendar: the icon, the name and the description (items have their own information pop-up).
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

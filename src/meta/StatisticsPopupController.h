#pragma once
// The statistics pop-up of the settings: the player's lifetime figures in four sections (battle,
// earnings, adventures, play), a row each, label on the left and figure on the right.
#include <string>

#include "presentation/PopupControllerBase.h"

namespace Velmora {

class StatisticsPopupController : public PopupControllerBase {
public:
    explicit StatisticsPopupController(std::string name);
    // Shows the figures as they stand now.
    void SetUp();

private:
    UI::Node* list_;
};

}  // namespace Velmora

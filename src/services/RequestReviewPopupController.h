#pragma once
// The review request: a short word from the game and a button to the store page.
#include "presentation/PopupControllerBase.h"

namespace Velmora {

class RequestReviewPopupController : public PopupControllerBase {
public:
    explicit RequestReviewPopupController(std::string name);

    void SetUp();

    UI::Button& ReviewButton() { return *reviewButton_; }

private:
    UI::Text* message_;
    UI::Button* reviewButton_;
};

}  // namespace Velmora

#pragma once
// Using one battle item: its name, picture, count (red when none is left) and description, and a use
// button that works only while the player holds one.
#include <functional>

#include "platform/RenderFrame.h"
#include "presentation/PopupControllerBase.h"
#include "roster/ItemData.h"

namespace Velmora {

class BattleUseItemConfirmPopupController : public PopupControllerBase {
public:
    explicit BattleUseItemConfirmPopupController(std::string name);

    void SetUp(const ItemData& itemData, std::function<void(int itemId)> onUseButtonClicked);

    UI::Button& UseButton() { return *useButton_; }
    UI::Text& QuantityText() { return *quantityText_; }

private:
    UI::Image* icon_;
    UI::Text* quantityText_;
    UI::Text* descriptionText_;
    UI::Button* useButton_;
    int itemId_ = 0;
    std::function<void(int)> onUse_;
};

}  // namespace Velmora

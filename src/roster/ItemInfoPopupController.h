#pragma once
// An item's information: its name as the title, its picture, a count and the description, broken
// into lines by the Japanese rules. Callers pass the owned count; the shop and exchange pass the
// product's quantity.
#include <string>

#include "platform/RenderFrame.h"
#include "presentation/PopupControllerBase.h"

namespace Velmora {

class ItemInfoPopupController : public PopupControllerBase {
public:
    explicit ItemInfoPopupController(std::string name);

    // The item's picture comes from the content catalogue.
    void SetUp(std::string name, int itemId, int quantity, std::string description);

    // The description under an item's picture, top-aligned and broken into lines; the battle-item
    // pop-up lays its description out the same way.
    static UI::Text& DescriptionLabel(UI::Node& content);

    UI::Image& Icon() { return *icon_; }
    UI::Text& QuantityText() { return *quantityText_; }
    UI::Text& DescriptionText() { return *descriptionText_; }

private:
    UI::Image* icon_;
    UI::Text* quantityText_;
    UI::Text* descriptionText_;
};

}  // namespace Velmora

#pragma once
// One item icon, the way every screen shows items: the item's picture with its count below. Three
// set-ups: an owned stack ("x{0}"), a cost ("{0}/{1}", owned over required, the owned number red when
// short) and the picture alone. A tap runs the caller's callback, at most once per 0.5 s.
#include <functional>
#include <string>

#include "platform/RenderFrame.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Velmora {

class ItemIconButtonController : public UI::Button {
public:
    static constexpr float kWidth = 116;
    static constexpr float kHeight = 146;
    // Below the icon where the item's name is shown (two lines of it).
    static constexpr float kNameHeight = 52;

    explicit ItemIconButtonController(std::string name);

    // The item's picture comes from the content catalogue.
    void SetUpAsOwnedItem(int itemId, int quantity, std::function<void()> onCompleted);
    void SetUpAsRequiredItem(int itemId, int requiredQuantity, int ownedQuantity, std::function<void()> onCompleted);
    void SetUpAsNoQuantity(int itemId, std::function<void()> onCompleted);

    // "x{0}".
    static std::string OwnedQuantityText(int quantity);
    // "{0}/{1}" of owned and required, the owned number as "<color=red>{0}</color>" when short.
    static std::string RequiredQuantityText(int requiredQuantity, int ownedQuantity);

    UI::Image& Icon() { return *icon_; }
    UI::Text& QuantityText() { return *quantityText_; }
    // The item's name under its icon (the item screen, where icons stand without their pop-ups' words).
    void ShowName(const std::string& name);
    std::string Describe() const override { return "ItemIcon"; }

private:
    void SetUp(int itemId, std::string quantityText, std::function<void()> onCompleted);

    UI::Image* icon_;
    UI::Image* quantityTag_;
    UI::Text* quantityText_;
    UI::Text* nameText_ = nullptr;
};

}  // namespace Velmora

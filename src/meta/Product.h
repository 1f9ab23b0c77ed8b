#pragma once
// A product of the shop or the exchange (an item stack, a battle character or a support character):
// how it looks on a button, how its information opens, and how it is handed to the player.
#include <string>

#include "core/Enumerations.h"
#include "platform/RenderFrame.h"

namespace Velmora::UI {
class Image;
}

namespace Velmora {

struct Product {
    CommonLibrary::ProductType Type = CommonLibrary::ProductType::Item;
    int Id = 0;
    int Quantity = 0;

    // The item's name, or the character's short name.
    std::string Name() const;
    // Puts the item's icon, or the character's portrait, on the image when it has loaded.
    void ShowIcon(UI::Image& image) const;
    // The item information pop-up with the product's quantity, or the character information pop-up.
    void ShowInfo() const;
    // An item stack is added (gold, experience and crystals included); a character joins or breaks a
    // limit, whatever the quantity says.
    void Grant() const;
};

}  // namespace Velmora

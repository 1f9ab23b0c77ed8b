#pragma once
// The gain label over a collected bonus pickup: one line, gold (in the big number form), crystals or
// an item with its icon. It rises, fades and removes itself.
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Velmora {

class GetExtraBonusUIController {
public:
    explicit GetExtraBonusUIController(UI::Node& parent);
    UI::Node& Root() { return *root_; }

    void SetUpAsGetGold(int gold);
    void SetUpAsGetCrystal(int crystal);
    void SetUpAsGetItem(int itemId, int amount);

private:
    struct Line {
        UI::Node* group;
        UI::Text* value;
    };
    void Play();

    UI::Image* root_;
    Line gold_{};
    Line crystal_{};
    Line item_{};
    UI::Image* itemIcon_ = nullptr;
};

}  // namespace Velmora

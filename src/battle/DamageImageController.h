#pragma once
// A floating damage number: its digits, the advantage ("Weak") or resist ("Resist") look, and the
// critical mark 0.1 s after it appears. Removed when its "Show" animation ends.
#include "battle/BattleDamageData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Velmora {

class DamageImageController {
public:
    static constexpr int kDigitSlots = 10;

    DamageImageController(UI::Node& parent, const BattleDamageData& damage, float spread);
    UI::Node& Root() { return *root_; }

private:
    UI::Node* root_;
};

}  // namespace Velmora

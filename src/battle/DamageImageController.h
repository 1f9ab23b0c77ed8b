#pragma once
// A floating damage number: its digits, the advantage ("Weak") or resist ("Resist") look, and the
// critical mark 0.1 s after it appears, both under the digits. It rises kRise units while it fades and
// is removed when its "Show" animation ends.
#include "battle/BattleDamageData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Velmora {

class DamageImageController {
public:
    static constexpr int kDigitSlots = 10;
    static constexpr float kRise = 50;
    // From the centre of the digits to their top.
    static constexpr float kDigitsHalfHeight = 30;

    DamageImageController(UI::Node& parent, const BattleDamageData& damage, float spread);
    UI::Node& Root() { return *root_; }

private:
    UI::Node* root_;
};

}  // namespace Velmora

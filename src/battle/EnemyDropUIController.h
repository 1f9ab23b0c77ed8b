#pragma once
// The drop label shown as an enemy falls: experience, gold, crystals for a boss, and the
// experience-up mark during the experience-up time. Removed when its "Show" animation ends.
#include "platform/ui/Image.h"

namespace Velmora {

class EnemyDropUIController {
public:
    EnemyDropUIController(UI::Node& parent, int exp, int gold, int crystal, bool isExpUp);
    UI::Node& Root() { return *root_; }

private:
    UI::Image* root_;
};

}  // namespace Velmora

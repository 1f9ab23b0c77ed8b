#pragma once
// Who can be summoned now: one portrait per entry of the current pool, in table order, with the
// entry's odds; a tap shows the character's information.
#include "presentation/PopupControllerBase.h"

namespace Velmora {

class GachaGettableCharaListPopupController : public PopupControllerBase {
public:
    explicit GachaGettableCharaListPopupController(std::string name);

    void SetUp();

    // The odds as the list writes them: "3.45%".
    static std::string OddsText(int weight, int64_t totalWeight);
};

}  // namespace Velmora

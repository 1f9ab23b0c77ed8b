#pragma once
// The ten results of a ten-fold summon, in draw order, each with its mark; a tap on one shows the
// character's information.
#include <vector>

#include "presentation/PopupControllerBase.h"
#include "summon/GachaProcessor.h"

namespace Velmora {

class GachaConsecutiveResultPopupController : public PopupControllerBase {
public:
    explicit GachaConsecutiveResultPopupController(std::string name);

    void SetUp(const std::vector<GachaResult>& gachaResultList);
};

}  // namespace Velmora

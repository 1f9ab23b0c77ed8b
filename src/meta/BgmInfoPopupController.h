#pragma once
// A track's name and description, for a music reward (the achievement list, the reward pop-up).
#include <string>

#include "meta/BgmManager.h"
#include "platform/ui/Text.h"
#include "presentation/PopupControllerBase.h"

namespace Velmora {

class BgmInfoPopupController : public PopupControllerBase {
public:
    explicit BgmInfoPopupController(std::string name);
    void SetUp(const CommonLibrary::BgmData& bgmData);

private:
    UI::Text* nameText_;
    UI::Text* descriptionText_;
};

}  // namespace Velmora

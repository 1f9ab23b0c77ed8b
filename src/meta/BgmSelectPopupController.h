#pragma once
// The music list from the header's music button: the random entry first, then every track; choosing one
// plays it at once and remembers it as the battle music.
#include <string>
#include <vector>

#include "platform/ui/ScrollList.h"
#include "presentation/PopupControllerBase.h"

namespace Velmora {

class BgmListButtonController;

class BgmSelectPopupController : public PopupControllerBase {
public:
    explicit BgmSelectPopupController(std::string name);
    void SetUp();
    void PlayBgm(int id);

private:
    UI::ScrollList* list_;
    std::vector<BgmListButtonController*> entries_;
};

}  // namespace Velmora

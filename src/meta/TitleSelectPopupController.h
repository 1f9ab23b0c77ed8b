#pragma once
// The title-screen variants from the title's settings button: each with its name and its music; choosing
// one stores it and closes the list, and the title screen follows.
#include <string>

#include "platform/ui/ScrollList.h"
#include "presentation/PopupControllerBase.h"

namespace Velmora {

class TitleSelectPopupController : public PopupControllerBase {
public:
    explicit TitleSelectPopupController(std::string name);
    void SetUp();

private:
    UI::ScrollList* list_;
};

}  // namespace Velmora

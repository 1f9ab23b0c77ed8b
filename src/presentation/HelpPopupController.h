#pragma once
// The help pop-up: the built-in help text in a scroll list.
#include <string>

#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "presentation/PopupControllerBase.h"

namespace Velmora {

class HelpPopupController : public PopupControllerBase {
public:
    explicit HelpPopupController(std::string name);
    void SetUp();
    UI::Text& Body() { return *body_; }

private:
    UI::ScrollList* list_;
    UI::Text* body_;
};

}  // namespace Velmora

#pragma once
// The credits pop-up of the settings: the makers and every library, font and sound font the game uses,
// with their licences, in a scrolling list; a button opens the credits page of the game's web site.
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "presentation/PopupControllerBase.h"

namespace Velmora {

class CreditsPopupController : public PopupControllerBase {
public:
    explicit CreditsPopupController(std::string name);
    void SetUp();
    UI::Text& Body() { return *body_; }

private:
    UI::ScrollList* list_;
    UI::Text* body_;
    UI::Button* webButton_;
};

}  // namespace Velmora

#pragma once
// The message pop-up: a title, a message and one button that closes it.
#include <string>

#include "presentation/PopupControllerBase.h"

namespace Velmora {

class OKPopupController : public PopupControllerBase {
public:
    explicit OKPopupController(std::string name);

    void SetUp(std::string title, std::string message);
    UI::Text& Message() { return *message_; }

private:
    UI::Text* message_;
};

}  // namespace Velmora

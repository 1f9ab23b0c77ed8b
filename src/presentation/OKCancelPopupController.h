#pragma once
// The confirmation pop-up: a title, a message, an OK button that runs the caller's action and a
// cancel button (the close button). Both ignore clicks less than 0.5 s apart.
#include <functional>
#include <string>

#include "presentation/PopupControllerBase.h"

namespace Velmora {

class OKCancelPopupController : public PopupControllerBase {
public:
    explicit OKCancelPopupController(std::string name);

    void SetUp(std::string title, std::string message, std::function<void()> onOKButtonClicked,
               bool hideAutomatically = true);
    // Sets the two captions first.
    void SetUp(std::string title, std::string message, std::string okString, std::string cancelString,
               std::function<void()> onOKButtonClicked, bool hideAutomatically = true);

    UI::Button& OKButton() { return *okButton_; }
    UI::Text& Message() { return *message_; }

private:
    UI::Text* message_;
    UI::Button* okButton_;
    std::function<void()> onOK_;
    bool hideAutomatically_ = true;
};

}  // namespace Velmora

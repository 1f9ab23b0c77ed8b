#pragma once
// The base of every pop-up: a dimmed blocker over everything below, a window, a title and a close
// button. A pop-up is open while it is in the pop-up layer; Hide() plays "Hide" and removes it when
// the animation ends, so it still counts as open while it fades.
#include <string>

#include "platform/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace Velmora {

class PopupControllerBase : public UI::Node {
public:
    PopupControllerBase(std::string name, Vec2 windowSize);

    virtual void Hide();
    bool IsHiding() const { return hiding_; }

    UI::Button& CloseButton() { return *closeButton_; }
    UI::Image& Window() { return *window_; }
    UI::Text& Title() { return *title_; }
    void SetTitle(std::string title) { title_->SetText(std::move(title)); }

    std::string Describe() const override { return hiding_ ? "Popup hiding" : "Popup"; }

protected:
    // The area of the window below the title and above the buttons.
    UI::Node& Content() { return *content_; }

private:
    UI::Image* window_;
    UI::Text* title_;
    UI::Node* content_;
    UI::Button* closeButton_;
    bool hiding_ = false;
};

}  // namespace Velmora

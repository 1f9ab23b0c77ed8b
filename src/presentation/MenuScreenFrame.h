#pragma once
// The frame every menu screen over the battle shares: a dim cover that keeps taps off the battle
// below, a panel under the header with the screen's title band, and a close button at the bottom.
// The screen builds its own content inside Body().
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace Velmora {

class MenuScreenFrame {
public:
    // Leaves room above for the header's tallest bar.
    static constexpr float kTop = 138;

    MenuScreenFrame(UI::Node& root, std::string title, std::string closeButtonName);

    UI::Image& Panel() { return *panel_; }
    UI::Node& Body() { return *body_; }
    UI::Text& Title() { return *title_; }
    UI::Button& CloseButton() { return *close_; }

private:
    UI::Image* panel_;
    UI::Node* body_;
    UI::Text* title_;
    UI::Button* close_;
};

}  // namespace Velmora

#pragma once
// One place on the expedition list: its picture and name, and the icon of the character who is
// there with how far along the expedition is.
#include <functional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Velmora {

class ExpeditionPlaceListButtonController {
public:
    static constexpr float kHeight = 190;

    // The button node is named "Place{id}".
    ExpeditionPlaceListButtonController(UI::Node& parent, int placeId);

    void SetUp(int placeId, const std::string& placeName, std::function<void()> onButtonClicked);
    // Reads who is on the place now.
    void UpdateOnExpeditionInfo();

    int PlaceId() const { return placeId_; }
    UI::Button& Button() { return *button_; }

private:
    int placeId_;
    UI::Button* button_;
    UI::Text* nameText_;
    UI::Node* charaHolder_;
    UI::Text* statusText_;
};

}  // namespace Velmora

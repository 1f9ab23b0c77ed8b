#pragma once
// One boss on the suppression list: its picture, name and recommended level, and while it cools down
// the time left before it can be fought again.
#include <functional>

#include "master/SuppressionEnemyMaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Velmora {

class SuppressionEnemyListButtonController {
public:
    static constexpr float kHeight = 170;

    // The button node is named "Boss{id}".
    SuppressionEnemyListButtonController(UI::Node& parent, int suppressionEnemyId);

    void SetUp(const Master::SuppressionEnemyMaster::Param& master, std::function<void()> onButtonClicked);
    void UpdateCooltime();

    UI::Button& Button() { return *button_; }

private:
    int suppressionEnemyId_;
    UI::Button* button_;
    UI::Image* emblem_;
    UI::Text* nameText_;
    UI::Text* recommendLvText_;
    UI::Node* cooltimeGroup_;
    UI::Text* cooltimeText_;
};

}  // namespace Velmora

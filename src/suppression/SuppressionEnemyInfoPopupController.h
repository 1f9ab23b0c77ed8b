#pragma once
// A suppression boss's information: species and element, recommended level, time limit, cool time,
// gimmicks, description and the rewards it can pay. While the boss cools down the remaining time
// shows and the challenge button is off.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/ScrollList.h"
#include "presentation/PopupControllerBase.h"
#include "roster/ItemGrid.h"

namespace Velmora {

class SuppressionEnemyInfoPopupController : public PopupControllerBase {
public:
    static constexpr const char* kName = "SuppressionEnemyInfoPopupController";

    explicit SuppressionEnemyInfoPopupController(std::string name);
    void SetUp(int suppressionEnemyId, std::function<void()> onYesButtonClicked);

    UI::Button& YesButton() { return *yesButton_; }

private:
    UI::Text& Row(const char* name, const char* label, float top);
    void UpdateCooltime();

    int suppressionEnemyId_ = 0;
    UI::Text* speciesText_;
    UI::Text* recommendLvText_;
    UI::Text* timeLimitText_;
    UI::Text* coolTimeText_;
    UI::Text* gimmick1Text_;
    UI::Text* gimmick2Text_;
    UI::Text* descriptionText_;
    UI::Node* restTimeGroup_;
    UI::Text* restTimeText_;
    UI::ScrollList* rewardList_;
    std::unique_ptr<ItemGrid> rewardGrid_;
    UI::Button* yesButton_;
    std::function<void()> onYes_;
};

}  // namespace Velmora

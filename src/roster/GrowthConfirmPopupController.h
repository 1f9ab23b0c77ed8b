#pragma once
// The shared shape of the growth confirmations (seal release, belongings, protection jewels, revive,
// opening a support slot, awakening, evolution): a caption, a line of detail, the required items as
// cost icons on a dark strip, and Yes beside the close button. Yes starts enabled; a set-up only ever
// disables it when a precondition fails. Yes runs the caller's action and hides the pop-up.
#include <functional>
#include <string>
#include <vector>

#include "battle/RequiredItemData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/PopupControllerBase.h"

namespace Velmora {

class GrowthConfirmPopupController : public PopupControllerBase {
public:
    GrowthConfirmPopupController(std::string name, Vec2 windowSize);

    UI::Button& YesButton() { return *yesButton_; }
    UI::Text& InfoText() { return *infoText_; }
    UI::Text& DetailText() { return *detailText_; }
    // The cost icons' strip, placed by each pop-up.
    UI::Image& RequiredItems() { return *requiredItems_; }

protected:
    // onYes runs on Yes; withOkSound: whether Yes plays the OK sound; hideOnYes: whether Yes hides the
    // pop-up (else the action does, when it is done).
    void SetUpYes(std::function<void()> onYes, bool withOkSound = true, bool hideOnYes = true);
    // One cost icon per line, "{0}/{1}" with a short count in red; a tap shows the item's information.
    // Returns whether every line is held in full.
    bool ShowRequiredItems(const std::vector<CommonLibrary::RequiredItemData>& items);
    void DisableYes() { yesButton_->SetInteractable(false); }
    // Fills the pop-up in: the caption, the line of detail and the cost icons. Yes stays enabled only
    // when every item is held in full and the step is `allowed` now.
    void ShowStep(std::string info, std::string detail, const std::vector<CommonLibrary::RequiredItemData>& items,
                  bool allowed);

private:
    UI::Button* yesButton_;
    UI::Text* infoText_;
    UI::Text* detailText_;
    UI::Image* requiredItems_;
    std::function<void()> onYes_;
    bool withOkSound_ = true;
    bool hideOnYes_ = true;
};

}  // namespace Velmora

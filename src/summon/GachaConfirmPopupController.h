#pragma once
// The confirmations of the single and the ten-fold summon: the crystals they take against the
// crystals owned ("{0}/{1}", the owned number red when short); Yes works only when there are enough.
#include <functional>
#include <string>

#include "presentation/PopupControllerBase.h"

namespace Velmora {

class GachaConfirmPopupController : public PopupControllerBase {
public:
    explicit GachaConfirmPopupController(std::string name);

    void SetUp(int ownedCrystalQuantity, int requiredCrystalQuantity, std::function<void()> onYesButtonClicked);

    UI::Button& YesButton() { return *yesButton_; }
    UI::Text& CrystalText() { return *crystalText_; }

protected:
    virtual std::string TitleText() const { return "召喚"; }
    virtual std::string MessageText() const { return "1回召喚しますか？"; }

private:
    UI::Text* message_;
    UI::Text* crystalText_;
    UI::Button* yesButton_;
    std::function<void()> onYes_;
};

// The ten-fold one: the same look, ten draws.
class GachaConsecutiveConfirmPopupController : public GachaConfirmPopupController {
public:
    using GachaConfirmPopupController::GachaConfirmPopupController;

protected:
    std::string TitleText() const override { return "10連召喚"; }
    std::string MessageText() const override { return "10回続けて召喚しますか？"; }
};

}  // namespace Velmora

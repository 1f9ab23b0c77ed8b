#pragma once
// The login bonus: today's gift, given as the pop-up opens, and the calendar of the days to come.
// The close button appears once the gift's reward pop-up has come up (1.5 s in).
#include <functional>
#include <string>

#include "presentation/PopupControllerBase.h"

namespace Velmora {

class LoginBonusPopupController : public PopupControllerBase {
public:
    static constexpr const char* kName = "LoginBonusPopupController";
    static constexpr double kRewardDelay = 1.5;
    static constexpr int kColumns = 4;

    explicit LoginBonusPopupController(std::string name = kName);
    ~LoginBonusPopupController() override;

    // onClosed runs once, when the pop-up closes (or is taken away with the others).
    void SetUp(std::function<void()> onClosed);
    void Hide() override;

    UI::Node& Calendar() { return *calendar_; }

private:
    void RunOnClosed();

    UI::Node* effect_;
    UI::Node* calendar_;
    UI::Text* messageText_;
    std::function<void()> onClosed_;
};

}  // namespace Velmora

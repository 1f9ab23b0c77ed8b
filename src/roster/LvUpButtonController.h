#pragma once
// The level-up control of a character's list button. It acts on pointer-down, not on clicks: a press
// levels up once at once, and a finger kept on it levels up again 1.5 s later and every 0.5 s after
// that, until experience runs short or the finger slides 30 units away. Presses are thinned to one per
// 0.25 s, and only a press with exactly one finger on the screen counts.
#include <functional>
#include <string>

#include "platform/FrameRuntime.h"
#include "platform/Math.h"
#include "platform/Owner.h"
#include "platform/ui/Button.h"

namespace Velmora {

class LvUpButtonController : public UI::Button {
public:
    static constexpr double kPressWindow = 0.25;
    static constexpr double kRepeatDelay = 1.5;
    static constexpr double kRepeatWindow = 0.5;
    static constexpr float kSlideLimit = 30;

    explicit LvUpButtonController(std::string name);

    // isValid: whether a level up is possible now (the control is enabled exactly then);
    // doLevelUp: one level up, with its own checks and messages.
    void SetUp(std::function<bool()> isValid, std::function<void()> doLevelUp);
    // Shows the cost and enables the control while a level up is possible.
    void UpdateInfo(const std::string& costText);
    bool IsRepeating() const { return repeating_; }

    void OnPointerDown(const UI::PointerData& data) override;
    void OnClick(const UI::PointerData&) override {}

private:
    void StartRepeat();
    void RepeatFrame();
    void StopRepeat();

    std::function<bool()> isValid_;
    std::function<void()> doLevelUp_;
    ThrottleFirst pressThrottle_{kPressWindow};
    ThrottleFirst repeatThrottle_{kRepeatWindow};
    Vec2 pressPosition_;
    bool repeating_ = false;
    // The pending start and the running repeat; cancelled by a new press.
    Owner repeat_;
};

}  // namespace Velmora

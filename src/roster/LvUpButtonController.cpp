/*
 * Turns a press into one level up and a held press into a series. OnPointerDown levels up and
 * schedules StartRepeat, which runs RepeatFrame every frame; the repeat throttle thins those
 * frames to one attempt per window. The delay and the frame callback both belong to repeat_, so
 * StopRepeat ends whichever is active.
 */
#include "roster/LvUpButtonController.h"

#include "platform/Runtime.h"
#include "platform/ui/PointerInput.h"
#include "presentation/UiTheme.h"

namespace Velmora {

namespace {
double Now() { return Runtime::Current().Frames().RealTime(); }
}  // namespace

LvUpButtonController::LvUpButtonController(std::string name) : UI::Button(std::move(name)) {
    SetGradient(Color::Rgb(0x8ee08a), Color::Rgb(0x3f9a52));
    UI::TextStyle style;
    style.size = 24;
    style.bold = true;
    style.color = Color::Rgb(0xffffff);
    style.outline = Color::Rgb(0x245a30);
    style.wrap = false;
    Label().SetStyle(style);
}

void LvUpButtonController::SetUp(std::function<bool()> isValid, std::function<void()> doLevelUp) {
    isValid_ = std::move(isValid);
    doLevelUp_ = std::move(doLevelUp);
    // Experience can change while the list is open (rewards, the header's items): follow it.
    Runtime::Current().Frames().Watch<bool>(
        *this, [this] { return isValid_ && isValid_(); }, [this](const bool& valid) { SetInteractable(valid); });
}

// Sets the enabled state at once instead of leaving it to the watch. Without an isValid the
// control stays disabled.
void LvUpButtonController::UpdateInfo(const std::string& costText) {
    SetLabel(costText);
    SetInteractable(isValid_ && isValid_());
}

void LvUpButtonController::OnPointerDown(const UI::PointerData& data) {
    UI::Button::OnPointerDown(data);
    // The throttle comes first, so a press refused by the next line has already used up its
    // window. Both refusals return before StopRepeat and leave a running repeat alone.
    if (!pressThrottle_.Pass(Now())) return;
    if (UI::PointerInput::Instance().TouchCount() != 1 || !InteractableInHierarchy()) return;
    if (doLevelUp_) doLevelUp_();
    StopRepeat();
    pressPosition_ = data.position;
    Runtime::Current().Frames().Delay(
        repeat_, kRepeatDelay, [this] { StartRepeat(); }, TimeKind::Real);
}

void LvUpButtonController::StartRepeat() {
    repeating_ = true;
    // A fresh throttle lets the first RepeatFrame through immediately, so level ups come at 0,
    // 1.5, 2.0 and 2.5 s.
    repeatThrottle_ = ThrottleFirst(kRepeatWindow);
    RepeatFrame();
    // The first RepeatFrame may already have stopped the repeat; registering the frame callback
    // regardless would revive it.
    if (repeating_) Runtime::Current().Frames().EveryFrame(repeat_, [this] { RepeatFrame(); });
}

void LvUpButtonController::RepeatFrame() {
    if (!repeatThrottle_.Pass(Now())) return;
    const auto& input = UI::PointerInput::Instance();
    if (input.TouchCount() != 1) return;  // this window is skipped; the next one looks again
    const Vec2 d = input.GetTouch(0).position - pressPosition_;
    // Compares squares to avoid a root: a slide of (18, 24) gives 900 and stops. The distance is
    // taken from the press position, so slow drifting adds up.
    if (d.x * d.x + d.y * d.y >= kSlideLimit * kSlideLimit) {
        StopRepeat();
        return;
    }
    if (!isValid_ || !isValid_()) {
        StopRepeat();
        return;
    }
    if (doLevelUp_) doLevelUp_();
}

void LvUpButtonController::StopRepeat() {
    repeat_.CancelAll();
    repeating_ = false;
}

}  // namespace Velmora

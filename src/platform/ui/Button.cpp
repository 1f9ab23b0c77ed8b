#include "platform/ui/Button.h"

#include "platform/Runtime.h"

namespace Velmora::UI {
namespace {
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
// Most of the colour drained, the lightness kept: a button that cannot be pressed looks grey, and its
// label reads as well as it did.
Color Drained(Color c) {
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    constexpr float kKept = 0.2f;
    return {grey + (c.r - grey) * kKept, grey + (c.g - grey) * kKept, grey + (c.b - grey) * kKept, c.a};
}
}  // namespace

Button::Button(std::string name, Color color) : Image(std::move(name), color) { SetRaycastTarget(true); }

Text& Button::Label() {
    if (label_ == nullptr) {
        label_ = &Add<Text>("Label");
        label_->Stretch(8, 4, 8, 4);
    }
    return *label_;
}

bool Button::TryClick() {
    if (!InteractableInHierarchy() || !VisibleInHierarchy()) return false;
    // Asked last, so a tap on a disabled or hidden button never reaches the gate.
    if (!gate_.Pass(Runtime::Current().Frames().RealTime())) return false;
    if (onClick_) onClick_();
    // A listener may stop listening (or add another) while it runs: they are called from a copy.
    std::erase_if(clickListeners_, [](const ClickListener& l) { return l.owner.expired(); });
    const std::vector<ClickListener> listeners = clickListeners_;
    for (const auto& l : listeners) {
        // Checked again because an earlier listener in this loop may have released the owner.
        if (!l.owner.expired() && l.listener) l.listener();
    }
    return true;
}

void Button::AddClickListener(std::weak_ptr<const void> owner, std::function<void()> listener) {
    clickListeners_.push_back({std::move(owner), std::move(listener)});
}

void Button::OnPointerDown(const PointerData&) {
    pressed_ = true;
    holdFired_ = false;
}

void Button::OnPointerUp(const PointerData&) { pressed_ = false; }

void Button::OnClick(const PointerData&) {
    if (holdFired_) return;
    TryClick();
}

void Button::OnHold(const PointerData&, double heldSeconds) {
    if (!onHold_ || holdFired_ || heldSeconds + 1e-7 < holdSeconds_) return;
    // Refused without setting the flag, so a later call during the same press can still fire.
    if (!InteractableInHierarchy()) return;
    holdFired_ = true;
    onHold_();
}

void Button::Draw(DrawContext& context, const LayoutBox& box) {
    if (!InteractableInHierarchy()) {
        DrawFill(context, box, Drained(TopColor()), Drained(BottomColor()));
        return;
    }
    const float k = pressed_ ? 0.8f : 1.0f;
    DrawFill(context, box, Shade(TopColor(), k), Shade(BottomColor(), k));
}

std::string Button::DisplayText() const { return label_ != nullptr ? label_->PlainText() : std::string{}; }

}  // namespace Velmora::UI

#pragma once
// A button: an image that reacts to taps. Every button ignores a click that comes less than its click
// gate (0.5 s; the title's start button 1 s) of real time after its previous accepted click. A held
// press can fire a hold handler once instead of the click.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/FrameRuntime.h"
#include "platform/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Velmora::UI {

class Button : public Image {
public:
    static constexpr double kClickGate = 0.5;

    explicit Button(std::string name, Color color = {1, 1, 1, 1});

    void SetOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }
    // Someone else watching the button (the tutorial waiting for its click): runs after the button's
    // own click on every accepted click, until `owner` goes away.
    void AddClickListener(std::weak_ptr<const void> owner, std::function<void()> listener);
    void SetClickGate(double seconds) { gate_ = ThrottleFirst(seconds); }
    // Fires once when the press is held for `seconds`; the release then clicks nothing.
    void SetOnHold(double seconds, std::function<void()> onHold) {
        holdSeconds_ = seconds;
        onHold_ = std::move(onHold);
    }
    // A caption: a text child named "Label", created on first use.
    Text& Label();
    void SetLabel(std::string text) { Label().SetText(std::move(text)); }
    bool IsPressed() const { return pressed_; }
    // The key that taps this button while nothing covers it (the stage's EndFrame).
    void SetShortcut(ShortcutKey key) { shortcut_ = key; }
    std::optional<ShortcutKey> Shortcut() const { return shortcut_; }
    // Runs the click as a tap would (gate and interactable state included); true when it was accepted.
    bool TryClick();

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerData&) override;
    void OnPointerUp(const PointerData&) override;
    void OnClick(const PointerData&) override;
    void OnHold(const PointerData&, double heldSeconds) override;
    void Draw(DrawContext& context, const LayoutBox& box) override;
    std::string DisplayText() const override;
    std::string Describe() const override { return "Button"; }

private:
    struct ClickListener {
        std::weak_ptr<const void> owner;
        std::function<void()> listener;
    };
    std::function<void()> onClick_;
    std::vector<ClickListener> clickListeners_;
    std::function<void()> onHold_;
    double holdSeconds_ = 0;
    bool holdFired_ = false;
    bool pressed_ = false;
    std::optional<ShortcutKey> shortcut_;
    ThrottleFirst gate_{kClickGate};
    Text* label_ = nullptr;
};

}  // namespace Velmora::UI

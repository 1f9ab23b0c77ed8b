#pragma once
// An on/off switch. In a group only one member is on at a time.
#include <functional>
#include <memory>

#include "platform/ui/Node.h"
#include "platform/ui/ToggleGroup.h"

namespace Velmora::UI {

class Toggle : public Node {
public:
    explicit Toggle(std::string name, bool isOn = false);
    ~Toggle() override;

    bool IsOn() const { return isOn_; }
    // Sets the state; onValueChanged runs when it changed and `notify` is true.
    void SetIsOn(bool isOn, bool notify = true);
    void SetOnValueChanged(std::function<void(bool)> onChanged) { onChanged_ = std::move(onChanged); }
    void SetGroup(std::shared_ptr<ToggleGroup> group);
    void SetColors(Color on, Color off) {
        onColor_ = on;
        offColor_ = off;
    }

    bool HandlesPointer() const override { return true; }
    void OnClick(const PointerData&) override;
    void Draw(DrawContext& context, const LayoutBox& box) override;
    std::string Describe() const override { return isOn_ ? "Toggle on" : "Toggle off"; }

private:
    bool isOn_;
    std::function<void(bool)> onChanged_;
    std::shared_ptr<ToggleGroup> group_;
    Color onColor_ = Color::Rgb(0x4fb3ff);
    Color offColor_ = Color::Rgb(0x59607a);
};

}  // namespace Velmora::UI

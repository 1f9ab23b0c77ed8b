#pragma once
// A horizontal slider between a minimum and a maximum; a press or a drag moves the value to the pointer.
#include <functional>

#include "platform/ui/Node.h"

namespace Velmora::UI {

class Slider : public Node {
public:
    explicit Slider(std::string name, float min = 0, float max = 1, float value = 0);

    float Value() const { return value_; }
    float Min() const { return min_; }
    float Max() const { return max_; }
    // Clamps to the range; onValueChanged runs when the value changed and `notify` is true.
    void SetValue(float value, bool notify = true);
    void SetOnValueChanged(std::function<void(float)> onChanged) { onChanged_ = std::move(onChanged); }
    // The value the slider takes for a pointer at this x (design units).
    float ValueAt(float worldX) const;

    bool HandlesPointer() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerData& e) override;
    void OnDrag(const PointerData& e) override;
    void Draw(DrawContext& context, const LayoutBox& box) override;
    std::string Describe() const override;

private:
    float min_;
    float max_;
    float value_;
    std::function<void(float)> onChanged_;
};

}  // namespace Velmora::UI

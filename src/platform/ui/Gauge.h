#pragma once
// A horizontal gauge: a track and a fill whose width follows a value in 0..1.
#include "platform/ui/Node.h"

namespace Velmora::UI {

class Gauge : public Node {
public:
    explicit Gauge(std::string name, Color fill = Color::Rgb(0x5ad07a), Color track = Color::Rgb(0x1c2233, 0.85f))
        : Node(std::move(name)), fill_(fill), track_(track) {}

    void SetValue(float value);
    float Value() const { return value_; }
    void SetColors(Color fill, Color track) {
        fill_ = fill;
        track_ = track;
    }
    void SetCornerRadius(float radius) { cornerRadius_ = radius; }

    void Draw(DrawContext& context, const LayoutBox& box) override;
    std::string Describe() const override;

private:
    float value_ = 0;
    Color fill_;
    Color track_;
    float cornerRadius_ = 6;
};

}  // namespace Velmora::UI

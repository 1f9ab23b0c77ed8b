#pragma once
// A vertical scroll list: it clips its "Content" child, stacks the content's children from the top
// with a spacing, and scrolls by dragging. Taps on entries still reach them; a drag that starts on an
// entry scrolls instead of clicking it.
#include "platform/ui/Node.h"

namespace Velmora::UI {

class ScrollList : public Node {
public:
    explicit ScrollList(std::string name, float spacing = 12);

    Node& Content() { return *content_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    void SetPadding(float padding) { padding_ = padding; }
    // Offset of the content from its top, 0..MaxScroll().
    float ScrollOffset() const { return offset_; }
    void SetScrollOffset(float offset);
    float ContentHeight() const { return contentHeight_; }
    float MaxScroll() const;

    bool HandlesDrag() const override { return true; }
    void OnDrag(const PointerData& e) override;
    bool OnWheel(float notches) override;
    // How far one notch of the mouse wheel moves the content, in design units.
    static constexpr float kWheelStep = 90;
    void Arrange() override;
    std::string Describe() const override;

private:
    ArrangingNode arranging_{this};
    Node* content_;
    float spacing_;
    float padding_ = 0;
    float offset_ = 0;
    float contentHeight_ = 0;
};

}  // namespace Velmora::UI

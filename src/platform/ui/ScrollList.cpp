/*
 * Stacks the visible children of a content node and shifts that node up by the scroll offset.
 * Dragging changes only the offset, which the next Arrange applies, while the wheel also moves the
 * content at once.
 */
#include "platform/ui/ScrollList.h"

#include <fmt/format.h>

#include <algorithm>

namespace Velmora::UI {

ScrollList::ScrollList(std::string name, float spacing) : Node(std::move(name)), spacing_(spacing) {
    SetClipChildren(true);
    SetRaycastTarget(true);
    content_ = &Add<Node>("Content");
    content_->SetAnchors({0, 0}, {1, 0});
    content_->SetPivot({0.5f, 0});
}

float ScrollList::MaxScroll() const { return std::max(0.0f, contentHeight_ - Box().size.y); }

void ScrollList::SetScrollOffset(float offset) {
    const float viewHeight = Box().size.y;
    // The height comes from the last Arrange; before the first one it is 0 and every offset clamps
    // to 0.
    offset_ = std::clamp(offset, 0.0f, std::max(0.0f, contentHeight_ - viewHeight));
}

void ScrollList::OnDrag(const PointerData& e) {
    const float scale = Box().scale;
    SetScrollOffset(offset_ - e.delta.y / (scale > 0 ? scale : 1));
}

bool ScrollList::OnWheel(float notches) {
    // A list with nothing to scroll lets an enclosing list have the wheel.
    if (MaxScroll() <= 0) return false;
    SetScrollOffset(offset_ + notches * kWheelStep);
    content_->SetPosition({0, -offset_});
    return true;
}

void ScrollList::Arrange() {
    float y = padding_;
    for (const auto& child : content_->Children()) {
        if (child->IsDestroyed() || !child->Visible()) continue;
        child->SetAnchors({0, 0}, {1, 0});
        child->SetPivot({0.5f, 0});
        child->SetPosition({0, y});
        child->SetSize({-2 * padding_, child->Size().y});
        y += child->Size().y + spacing_;
    }
    // Takes back the spacing after the last entry. Two entries 50 high with spacing 12 and padding
    // 10 end at y 134, giving 132.
    contentHeight_ = std::max(0.0f, y - spacing_ + padding_);
    content_->SetSize({0, contentHeight_});
    // Clamps again, since the content may have become shorter.
    SetScrollOffset(offset_);
    content_->SetPosition({0, -offset_});
}

std::string ScrollList::Describe() const { return fmt::format("ScrollList offset {:.0f}", offset_); }

}  // namespace Velmora::UI

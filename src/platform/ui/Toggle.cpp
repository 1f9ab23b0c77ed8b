/*
 * Holds an on/off state that clicks and code both change through SetIsOn, which tells the group
 * and then the callback; Draw paints the switch from that state on each call.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/DrawContext.h"

namespace Velmora::UI {

Toggle::Toggle(std::string name, bool isOn) : Node(std::move(name)), isOn_(isOn) { SetRaycastTarget(true); }

Toggle::~Toggle() {
    if (group_) group_->Unregister(*this);
}

void Toggle::SetGroup(std::shared_ptr<ToggleGroup> group) {
    if (group_) group_->Unregister(*this);
    group_ = std::move(group);
    if (group_) group_->Register(*this);
}

void Toggle::SetIsOn(bool isOn, bool notify) {
    if (isOn == isOn_) return;
    isOn_ = isOn;
    // The state is already set when the group hears of it, before the callback and even when
    // notify is false; an unchanged value reaches neither.
    if (isOn_ && group_) group_->NotifyOn(*this);
    if (notify && onChanged_) onChanged_(isOn_);
}

void Toggle::OnClick(const PointerData&) {
    if (!InteractableInHierarchy()) return;
    if (isOn_ && group_) return;  // a group always keeps one member on
    SetIsOn(!isOn_);
}

void Toggle::Draw(DrawContext& context, const LayoutBox& box) {
    // A rounded switch at the right end of the node's box, the knob on the side of the state.
    const Rect r = box.WorldRect();
    // In a 300 by 80 box at scale 1, h is 56 and w 100.8, so the track starts 199.2 from the left;
    // the knob, 48 wide, sits at 203.2 when off and 248 when on.
    const float h = std::min(r.h, 56 * box.scale);
    const float w = h * 1.8f;
    Render::Quad track;
    track.rect = {r.x + r.w - w, r.y + (r.h - h) / 2, w, h};
    const Color c = isOn_ ? onColor_ : offColor_;
    track.top = track.bottom = InteractableInHierarchy() ? c : Color{c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a};
    track.cornerRadius = h / 2;
    context.AddQuad(track);
    Render::Quad knob;
    const float k = h - 8 * box.scale;
    knob.rect = {isOn_ ? track.rect.x + w - k - 4 * box.scale : track.rect.x + 4 * box.scale,
                 track.rect.y + 4 * box.scale, k, k};
    knob.top = Color::Rgb(0xffffff);
    knob.bottom = Color::Rgb(0xdfe4ee);
    knob.cornerRadius = k / 2;
    context.AddQuad(knob);
}

}  // namespace Velmora::UI

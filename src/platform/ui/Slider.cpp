/*
 * Maps a pointer's x to a value in the range and draws the track, the filled part and the handle
 * from that value. Input and drawing use the same inset of half a handle, so the handle's centre
 * lands under the pointer.
 */
#include "platform/ui/Slider.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/ui/DrawContext.h"

namespace Velmora::UI {
namespace {
constexpr float kHandle = 44;  // handle diameter; the track runs between the handle's centres
}

Slider::Slider(std::string name, float min, float max, float value)
    : Node(std::move(name)), min_(min), max_(max), value_(std::clamp(value, min, max)) {
    SetRaycastTarget(true);
}

void Slider::SetValue(float value, bool notify) {
    value = std::clamp(value, min_, max_);
    // Comparing after the clamp keeps a drag beyond either end from repeating the callback.
    if (value == value_) return;
    value_ = value;
    if (notify && onChanged_) onChanged_(value_);
}

float Slider::ValueAt(float worldX) const {
    const LayoutBox box = Box();
    const Rect r = box.WorldRect();
    const float inset = kHandle / 2 * box.scale;
    const float span = r.w - 2 * inset;
    // A slider no wider than its handle has no track to divide by.
    if (span <= 0) return min_;
    // With a width of 244 at scale 1 the inset is 22 and the span 200, so a pointer 122 from the
    // left edge gives 0.5, which is 5 in a range of 0 to 10.
    const float t = std::clamp((worldX - r.x - inset) / span, 0.0f, 1.0f);
    return min_ + (max_ - min_) * t;
}

void Slider::OnPointerDown(const PointerData& e) {
    if (InteractableInHierarchy()) SetValue(ValueAt(e.position.x));
}

void Slider::OnDrag(const PointerData& e) {
    if (InteractableInHierarchy()) SetValue(ValueAt(e.position.x));
}

void Slider::Draw(DrawContext& context, const LayoutBox& box) {
    const Rect r = box.WorldRect();
    const float inset = kHandle / 2 * box.scale;
    const float trackH = 12 * box.scale;
    // An empty range would divide by zero; the handle then rests at the left end.
    const float t = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    Render::Quad track;
    track.rect = {r.x + inset, r.y + (r.h - trackH) / 2, r.w - 2 * inset, trackH};
    track.top = track.bottom = Color::Rgb(0x30364a);
    track.cornerRadius = trackH / 2;
    context.AddQuad(track);
    Render::Quad fill = track;
    fill.rect.w = track.rect.w * t;
    fill.top = Color::Rgb(0x7fd0ff);
    fill.bottom = Color::Rgb(0x3d9be0);
    context.AddQuad(fill);
    Render::Quad handle;
    const float d = kHandle * box.scale;
    // Centred on the end of the fill and added last, so it covers that edge.
    handle.rect = {track.rect.x + track.rect.w * t - d / 2, r.y + (r.h - d) / 2, d, d};
    handle.top = Color::Rgb(0xffffff);
    handle.bottom = Color::Rgb(0xd5dbe8);
    handle.cornerRadius = d / 2;
    context.AddQuad(handle);
}

std::string Slider::Describe() const { return fmt::format("Slider {:.3f}", value_); }

}  // namespace Velmora::UI

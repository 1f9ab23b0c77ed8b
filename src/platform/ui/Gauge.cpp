/*
 * Draws the track at full width, then a copy of it narrowed to the value, which SetValue keeps
 * within 0..1.
 */
#include "platform/ui/Gauge.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/ui/DrawContext.h"

namespace Velmora::UI {

void Gauge::SetValue(float value) { value_ = std::clamp(value, 0.0f, 1.0f); }

void Gauge::Draw(DrawContext& context, const LayoutBox& box) {
    Render::Quad track;
    track.rect = box.WorldRect();
    track.top = track.bottom = track_;
    track.cornerRadius = cornerRadius_ * box.scale;
    context.AddQuad(track);
    if (value_ <= 0) return;
    Render::Quad fill = track;
    // A value of 0.25 turns a 200 wide track into a 50 wide fill at the same x.
    fill.rect.w *= value_;
    fill.top = fill_;
    fill.bottom = {fill_.r * 0.8f, fill_.g * 0.8f, fill_.b * 0.8f, fill_.a};
    context.AddQuad(fill);
}

std::string Gauge::Describe() const { return fmt::format("Gauge {:.3f}", value_); }

}  // namespace Velmora::UI

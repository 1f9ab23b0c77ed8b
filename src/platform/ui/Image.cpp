/*
 * Builds one quad from the stored look; the colours are passed in, so a caller can shade them
 * without changing the stored ones.
 */
#include "platform/ui/Image.h"

#include "platform/ui/DrawContext.h"

namespace Velmora::UI {

void Image::DrawFill(DrawContext& context, const LayoutBox& box, Color top, Color bottom) const {
    Render::Quad quad;
    quad.rect = box.WorldRect();
    quad.top = top;
    quad.bottom = bottom;
    // Scaled by the layout box's own factor.
    quad.cornerRadius = cornerRadius_ * box.scale;
    quad.texture = texture_;
    quad.uv = uv_;
    quad.rotationDegrees = rotation_;
    context.AddQuad(quad);
}

void Image::Draw(DrawContext& context, const LayoutBox& box) { DrawFill(context, box, top_, bottom_); }

}  // namespace Velmora::UI

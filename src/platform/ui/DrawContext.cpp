/*
 * Appends draw items to the frame's list, fading colours by the inherited opacity and dropping
 * invisible ones. Clip changes enter the same list, so they keep their place among the quads and
 * text.
 */
#include "platform/ui/DrawContext.h"

namespace Velmora::UI {

void DrawContext::AddQuad(const Render::Quad& quad) {
    Render::DrawItem item;
    item.kind = Render::DrawItem::Kind::Quad;
    item.quad = quad;
    item.quad.top = Fade(quad.top);
    item.quad.bottom = Fade(quad.bottom);
    // Dropped only when both ends are transparent; a gradient fading to nothing still draws.
    if (item.quad.top.a <= 0 && item.quad.bottom.a <= 0) return;
    items_.push_back(std::move(item));
}

void DrawContext::AddText(Render::TextRun run) {
    run.color = Fade(run.color);
    run.outline = Fade(run.outline);
    if (run.color.a <= 0 || run.utf8.empty()) return;
    Render::DrawItem item;
    item.kind = Render::DrawItem::Kind::Text;
    item.text = std::move(run);
    items_.push_back(std::move(item));
}

void DrawContext::PushClip(Rect rect) {
    Render::DrawItem item;
    item.kind = Render::DrawItem::Kind::PushClip;
    item.quad.rect = rect;
    items_.push_back(std::move(item));
}

void DrawContext::PopClip() {
    Render::DrawItem item;
    item.kind = Render::DrawItem::Kind::PopClip;
    items_.push_back(std::move(item));
}

}  // namespace Velmora::UI

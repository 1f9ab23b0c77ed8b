#pragma once
// What a node draws into: the frame's 2D list (painter's order), the fonts it lays text out with and
// the opacity inherited from its ancestors.
#include <vector>

#include "platform/RenderFrame.h"

namespace Velmora::UI {

class DrawContext {
public:
    DrawContext(std::vector<Render::DrawItem>& items, Render::FontMetrics& fonts) : items_(items), fonts_(fonts) {}
    Render::FontMetrics& Fonts() { return fonts_; }
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    Color Fade(Color c) const { return {c.r, c.g, c.b, c.a * alpha_}; }
    void AddQuad(const Render::Quad& quad);
    void AddText(Render::TextRun run);
    void PushClip(Rect rect);
    void PopClip();
    size_t Count() const { return items_.size(); }

private:
    std::vector<Render::DrawItem>& items_;
    Render::FontMetrics& fonts_;
    float alpha_ = 1;
};

}  // namespace Velmora::UI
